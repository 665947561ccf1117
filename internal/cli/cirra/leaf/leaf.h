#pragma once
// Shared pieces of the cirra leaf commands: the command's texts and argument
// annotations, the common flags, the store step and the usual pre-run chain
// (project identifier, store, output set-up). Each command keeps its own
// option record, texts, template and run step; these pieces only assemble it.

#include <memory>
#include <string>
#include <vector>

#include "internal/cli/delete_opts.h"
#include "internal/cli/global_opts.h"
#include "internal/cli/list_opts.h"
#include "internal/cli/output_opts.h"
#include "internal/cmdline/command.h"
#include "internal/store/store.h"

namespace tessocli::cirra::leaf {

struct Texts {
  std::string use;  // "describe <clusterName>"
  std::vector<std::string> aliases;
  std::string shortText;
  cmdline::PositionalArgs args;
  std::string argName;         // annotation "args"
  std::string argDescription;  // annotation "<argName>Desc"
};

std::unique_ptr<cmdline::Command> NewCommand(const Texts& texts);

// --projectId
void AddProjectIDFlag(cmdline::Command& cmd, cli::GlobalOpts& opts);
// --output/-o
void AddOutputFlag(cmdline::Command& cmd, cli::OutputOpts& opts);
// --page and --limit
void AddListFlags(cmdline::Command& cmd, cli::ListOpts& opts);
// --force, confirming a deletion
void AddForceFlag(cmdline::Command& cmd, cli::DeleteOpts& opts);

// The store of the active profile (its authenticated preset) bound to ctx.
Result<std::shared_ptr<store::Store>> NewStore(const Context& ctx);

// The store step: builds the store and keeps it as the command's interface.
template <class Interface>
cli::cmdOpt InitStore(std::shared_ptr<Interface>& slot, const Context& ctx) {
  return [&slot, ctx]() -> Status {
    auto made = NewStore(ctx);
    if (!made) return Fail(made.error());
    slot = std::move(*made);
    return Ok();
  };
}

// The usual chain of a command that prints: project identifier, store,
// output set-up with the command's default template.
template <class Opts>
Status PreRunWithOutput(Opts& opts, cmdline::Command& cmd, const std::string& tmpl) {
  return opts.PreRunE({[&opts] { return opts.ValidateProjectID(); },
                       InitStore(opts.store, cmd.Context()),
                       opts.InitOutput(cmd.OutOrStdout(), tmpl)});
}

// The chain of a command that prints nothing of its own.
template <class Opts>
Status PreRunWithoutOutput(Opts& opts, cmdline::Command& cmd) {
  return opts.PreRunE(
      {[&opts] { return opts.ValidateProjectID(); }, InitStore(opts.store, cmd.Context())});
}

// The common frame of a command that prints: the pre-run chain with the
// output set-up for tmpl, and a run step that copies the first positional
// argument into opts->name (when the record has one) before opts->Run().
template <class Opts>
std::unique_ptr<cmdline::Command> PrintingCommand(std::shared_ptr<Opts> opts, const Texts& texts,
                                                  std::string tmpl) {
  auto cmd = NewCommand(texts);
  cmd->PreRunE = [opts, tmpl = std::move(tmpl)](cmdline::Command& c, const cmdline::ArgList&) {
    return PreRunWithOutput(*opts, c, tmpl);
  };
  cmd->RunE = [opts](cmdline::Command&, const cmdline::ArgList& args) {
    if constexpr (requires { opts->name = args[0]; }) {
      if (!args.empty()) opts->name = args[0];
    }
    return opts->Run();
  };
  AddProjectIDFlag(*cmd, *opts);
  return cmd;
}

// A command that prints one result made from its first positional argument
// (when it has one) by opts->Run(): describe, pause, start and the like. Opts
// has GlobalOpts and OutputOpts, a `store`, Run() and, when it takes an
// argument, a `name`.
template <class Opts>
std::unique_ptr<cmdline::Command> OutputCommand(std::shared_ptr<Opts> opts, const Texts& texts,
                                                std::string tmpl) {
  auto cmd = PrintingCommand(opts, texts, std::move(tmpl));
  AddOutputFlag(*cmd, *opts);
  return cmd;
}

// A list command: paging flags, no positional argument; opts->Run() prints
// what the store answered. Opts has GlobalOpts, OutputOpts, ListOpts, a
// `store` and Run().
template <class Opts>
std::unique_ptr<cmdline::Command> ListCommand(std::shared_ptr<Opts> opts, const Texts& texts,
                                              std::string tmpl) {
  auto cmd = PrintingCommand(opts, texts, std::move(tmpl));
  AddListFlags(*cmd, *opts);
  AddOutputFlag(*cmd, *opts);
  return cmd;
}

// A watch command: like OutputCommand, but the result is the template text
// printed once the wait is over, so it offers no --output flag.
template <class Opts>
std::unique_ptr<cmdline::Command> WatchCommand(std::shared_ptr<Opts> opts, const Texts& texts,
                                               std::string tmpl) {
  return PrintingCommand(opts, texts, std::move(tmpl));
}

// A delete command: after the project check and the store, the first
// argument becomes the entry and the question is asked unless --force was
// given. Opts has GlobalOpts, a `store`, `deleteOpts` (a cli::DeleteOpts made
// with the command's texts) and Run(), which calls deleteOpts->Delete.
template <class Opts>
std::unique_ptr<cmdline::Command> DeleteCommand(std::shared_ptr<Opts> opts, const Texts& texts) {
  auto cmd = NewCommand(texts);
  cmd->PreRunE = [opts](cmdline::Command& c, const cmdline::ArgList& args) -> Status {
    if (auto ready = PreRunWithoutOutput(*opts, c); !ready) return ready;
    opts->deleteOpts->Entry = args.at(0);
    return opts->deleteOpts->Prompt();
  };
  cmd->RunE = [opts](cmdline::Command&, const cmdline::ArgList&) { return opts->Run(); };
  AddForceFlag(*cmd, *opts->deleteOpts);
  AddProjectIDFlag(*cmd, *opts);
  return cmd;
}

// A group command: Use and Short, aliases from its name and the extras.
std::unique_ptr<cmdline::Command> NewGroup(const std::string& name, const std::string& shortText,
                                           const std::vector<std::string>& extraAliases = {});

}  // namespace tessocli::cirra::leaf
