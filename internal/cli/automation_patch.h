#pragma once
// The read-edit-write of a management-server project's automation
// configuration document that every command changing a deployment follows:
// read the whole document, edit it in memory, write it back whole, and point
// the user at the deployment page. A failed edit writes nothing; a failed
// write prints nothing.
//
// A command whose run step is one such edit:
//
//   auto opts = std::make_shared<EnableOpts>();  // : cli::GlobalOpts, with `name`
//   return cli::AutomationPatchCommand(opts,
//       {.use = "enable <hostname>", .shortText = "...", .args = require::ExactArgs(1)},
//       [](EnableOpts& opts, corvmgr::AutomationConfig& config) {
//         return atmcfg::EnableMonitoring(config, opts.name);
//       });
//
// The record's `name` holds the first positional argument. The pre-run steps
// are cli::Patching (the project check, the store) unless the command lists
// its own (see command_builders.h), such as a question or the input stream:
//
//   cli::AutomationPatchCommand(opts, texts, {cli::Patching, cli::Prepare(&DeleteOpts::Ask)},
//                               &DeleteOpts::Proceed, edit);
//
// A command may name a member `Result<bool> Fn(std::ostream& out)` as the run
// step's first action; false ends the command without an error and without
// a request (a declined confirmation).

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "internal/cli/command_builders.h"
#include "internal/cli/watch_opts.h"
#include "internal/errors/error.h"
#include "internal/store/automation.h"

namespace tessocli::cli {

using AutomationEdit = std::function<Status(corvmgr::AutomationConfig&)>;

// GetAutomationConfig(project), edit, UpdateAutomationConfig(project), then
// DeploymentStatus with the profile's management-server URL on out (the
// process's standard output in the program).
Status PatchAutomation(store::AutomationPatcher& store, const std::string& project, std::ostream& out,
                       const AutomationEdit& edit);

// One poll of the agents' progress after a change: done once every process
// status has reached the status's goal version (at once when none is listed).
Watcher DeploymentWatcher(store::AutomationStatusGetter& store, std::string project);

// A run step's first action: whether to go on, false ending the command
// without an error; it may write to out.
template <class Opts>
using Proceed = Result<bool> (Opts::*)(std::ostream& out);

// edit(opts, document) between the read and the write of the project's
// document (--projectId, else the profile's), once proceed (when named)
// answered true; the notice goes to the process's standard output.
template <class Opts, class Self, class Edit>
std::unique_ptr<cmdline::Command> AutomationPatchCommand(std::shared_ptr<Opts> opts, const Texts& texts,
                                                         PreRun<Opts> steps, Proceed<Self> proceed, Edit edit) {
  return StoreCommand(opts, texts, std::move(steps),
                      [proceed, edit = std::move(edit)](store::AutomationPatcher& store, Opts& opts) -> Status {
                        if (proceed) {
                          auto goOn = (opts.*proceed)(std::cout);
                          if (!goOn) return Fail(goOn.error());
                          if (!*goOn) return Ok();
                        }
                        return PatchAutomation(store, opts.ConfigProjectID(), std::cout,
                                               [&](corvmgr::AutomationConfig& config) { return edit(opts, config); });
                      });
}
template <class Opts, class Edit>
std::unique_ptr<cmdline::Command> AutomationPatchCommand(std::shared_ptr<Opts> opts, const Texts& texts,
                                                         PreRun<Opts> steps, Edit edit) {
  return AutomationPatchCommand(std::move(opts), texts, std::move(steps), Proceed<Opts>{}, std::move(edit));
}
template <class Opts, class Edit>
std::unique_ptr<cmdline::Command> AutomationPatchCommand(std::shared_ptr<Opts> opts, const Texts& texts, Edit edit) {
  return AutomationPatchCommand(std::move(opts), texts, {Patching}, std::move(edit));
}

// The edits that take the host named by the command's one positional
// argument, exactly as typed (agent entries of monitoring and backup).
using HostEdit = Status (*)(corvmgr::AutomationConfig&, std::string_view host);
std::unique_ptr<cmdline::Command> HostEditCommand(const Texts& texts, HostEdit edit);

}  // namespace tessocli::cli
