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
// The record may define, besides `name` (the first positional argument):
//   Status Prepare(cmdline::Command&, const cmdline::ArgList&)
//       pre-run set-up after the project check and the store (a question, the
//       input stream, the positional arguments);
//   Result<bool> BeforePatch(std::ostream& out)
//       the run step's first action; false ends the command without an
//       error and without a request (a declined confirmation).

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

namespace builder {

template <class Opts>
Status PatchPreparation(Opts& opts, cmdline::Command& cmd, const cmdline::ArgList& args) {
  if constexpr (requires { { opts.Prepare(cmd, args) } -> std::same_as<Status>; }) {
    return opts.Prepare(cmd, args);
  } else {
    return Ok();
  }
}

template <class Opts>
Result<bool> BeforePatch(Opts& opts, std::ostream& out) {
  if constexpr (requires { { opts.BeforePatch(out) } -> std::same_as<Result<bool>>; }) {
    return opts.BeforePatch(out);
  } else {
    return true;
  }
}

}  // namespace builder

// edit(opts, document) between the read and the write of the project's
// document (--projectId, else the profile's); the notice goes to the
// process's standard output.
template <class Opts, class Edit>
std::unique_ptr<cmdline::Command> AutomationPatchCommand(std::shared_ptr<Opts> opts, const Texts& texts, Edit edit) {
  return builder::Assemble<store::AutomationPatcher>(
      opts, texts,
      [opts](cmdline::Command& c, const cmdline::ArgList& args) { return builder::PatchPreparation(*opts, c, args); },
      [opts, edit = std::move(edit)](store::AutomationPatcher& store) -> Status {
        auto proceed = builder::BeforePatch(*opts, std::cout);
        if (!proceed) return Fail(proceed.error());
        if (!*proceed) return Ok();
        return PatchAutomation(store, opts->ConfigProjectID(), std::cout,
                               [&](corvmgr::AutomationConfig& config) { return edit(*opts, config); });
      });
}

// The edits that take the host named by the command's one positional
// argument, exactly as typed (agent entries of monitoring and backup).
using HostEdit = Status (*)(corvmgr::AutomationConfig&, std::string_view host);
std::unique_ptr<cmdline::Command> HostEditCommand(const Texts& texts, HostEdit edit);

}  // namespace tessocli::cli
