#pragma once
// The shapes of leaf commands. A typical command is its texts, its default
// template, its flags and one store call:
//
//   return cli::DescribeCommand(
//       {.use = "pause <clusterName>",
//        .shortText = "Pause a running Tessera cluster in Cirra.",
//        .args = require::ExactArgs(1),
//        .argName = "clusterName",
//        .argDescription = "Name of the cluster to pause."},
//       "Pausing cluster '{{.Name}}'.\n",
//       [](store::ClusterPauser& store, cli::DescribeCommandOpts& opts) {
//         return store.PauseCluster(opts.ConfigProjectID(), opts.name);
//       });
//
// The store call takes the narrow store interface and the option record; the
// builder reads both types from it. The pre-run step checks the scope's
// identifier, builds the store through the store factory and does the
// shape's own set-up; the run step copies the first positional argument into
// the record's `name` (when it has one) and hands the call's answer to the
// shape. A command with flags of its own derives its record from the shape's
// and passes it in, so that it can bind the flags:
//
//   auto opts = std::make_shared<RegionsOpts>();  // : cli::DescribeCommandOpts
//   auto cmd = cli::DescribeCommand(opts, texts, tmpl,
//       [](store::CloudProviderRegionsLister& store, RegionsOpts& opts) { ... });
//   cmd->Flags().StringVar(&opts->tier, "tier", "", "...");
//
// A record may also define `Status Validate()`, the command's own checks: the
// pre-run step runs it after the store and the output set-up, before the
// question of a delete. Checks that must refuse a command line before any
// store is built go in `Status ValidateBeforeStore()`, run right after the
// scope's identifier check; CheckFirst puts a check before even that. A command with more logic than that keeps its own
// record with Run() and assembles it from the pieces below.

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "internal/cli/delete_opts.h"
#include "internal/cli/global_opts.h"
#include "internal/cli/list_opts.h"
#include "internal/cli/new_command.h"
#include "internal/cli/output_opts.h"
#include "internal/cli/store_factory.h"
#include "internal/cli/watch_opts.h"
#include "internal/cmdline/command.h"

namespace tessocli::cli {

// ---- the records of the shapes ---------------------------------------------

// A command that prints one result: describe, pause, start, create-like.
struct DescribeCommandOpts : GlobalOpts, OutputOpts {
  std::string name;  // the first positional argument
};

// A list command: --page and --limit.
struct ListCommandOpts : GlobalOpts, OutputOpts, ListOpts {};

// A command that polls until its call answers true, then prints its template.
struct WatchCommandOpts : GlobalOpts, WatchOpts {
  std::string name;  // the first positional argument
};

// A command that deletes the entry named by its first positional argument
// once confirmed (--force or the answer to the question).
struct DeleteCommandOpts : GlobalOpts, DeleteOpts {};

// ---- the pieces --------------------------------------------------------------

// --projectId
void AddProjectIDFlag(cmdline::Command& cmd, GlobalOpts& opts);
// --orgId
void AddOrgIDFlag(cmdline::Command& cmd, GlobalOpts& opts);
// The scope's flag: --projectId, --orgId or none.
void AddScopeFlag(cmdline::Command& cmd, GlobalOpts& opts, Scope scope);
// --output/-o
void AddOutputFlag(cmdline::Command& cmd, OutputOpts& opts);
// --page and --limit
void AddListFlags(cmdline::Command& cmd, ListOpts& opts);
// --force, confirming a deletion
void AddForceFlag(cmdline::Command& cmd, DeleteOpts& opts);

// The scope's identifier check: ValidateProjectID, ValidateOrgID or none.
Status CheckScope(Scope scope, GlobalOpts& opts);

// Runs check, then the command's own pre-run chain: for the checks that come
// before the identifier, the store and the output, so that a refused command
// line builds nothing.
void CheckFirst(cmdline::Command& cmd, cmdline::StepE check);

// The usual chain of a project command that prints: project identifier,
// store, output set-up with the command's default template.
template <class Opts>
Status PreRunWithOutput(Opts& opts, cmdline::Command& cmd, const std::string& tmpl) {
  return opts.PreRunE({[&opts] { return opts.ValidateProjectID(); }, InitStore(opts.store, cmd.Context()),
                       opts.InitOutput(cmd.OutOrStdout(), tmpl)});
}

// The chain of a project command that prints nothing of its own.
template <class Opts>
Status PreRunWithoutOutput(Opts& opts, cmdline::Command& cmd) {
  return opts.PreRunE({[&opts] { return opts.ValidateProjectID(); }, InitStore(opts.store, cmd.Context())});
}

// ---- the frame the shapes share ---------------------------------------------

namespace builder {

// The narrow store interface and the option record a store call takes.
template <class Call>
struct StoreCall : StoreCall<decltype(&Call::operator())> {};
template <class Lambda, class R, class Interface, class Opts>
struct StoreCall<R (Lambda::*)(Interface&, Opts&) const> {
  using Store = Interface;
  using Record = Opts;
};

// The record's own checks, when it has a `Status Validate()`.
template <class Opts>
Status RecordChecks(Opts& opts) {
  if constexpr (requires { { opts.Validate() } -> std::same_as<Status>; }) {
    return opts.Validate();
  } else {
    return Ok();
  }
}

// The record's checks that come before the store, when it has a
// `Status ValidateBeforeStore()`.
template <class Opts>
Status ChecksBeforeStore(Opts& opts) {
  if constexpr (requires { { opts.ValidateBeforeStore() } -> std::same_as<Status>; }) {
    return opts.ValidateBeforeStore();
  } else {
    return Ok();
  }
}

// The command of a store call. Pre-run: the first positional argument into
// opts->name (when the record has one), the scope check, the record's checks
// before the store, the store, then prepare(command, args). Run: run(store).
template <class Interface, class Opts, class Prepare, class Run>
std::unique_ptr<cmdline::Command> Assemble(std::shared_ptr<Opts> opts, const Texts& texts, Prepare prepare,
                                           Run run) {
  auto cmd = NewCommand(texts);
  auto store = std::make_shared<std::shared_ptr<Interface>>();
  cmd->PreRunE = [opts, store, prepare = std::move(prepare), scope = texts.scope](
                     cmdline::Command& c, const cmdline::ArgList& args) -> Status {
    if constexpr (requires { opts->name = args[0]; }) {
      if (!args.empty()) opts->name = args[0];
    }
    if (auto ready = opts->PreRunE({[&] { return CheckScope(scope, *opts); },
                                    [&] { return ChecksBeforeStore(*opts); }, InitStore(*store, c.Context())});
        !ready) {
      return ready;
    }
    return prepare(c, args);
  };
  cmd->RunE = [store, run = std::move(run)](cmdline::Command&, const cmdline::ArgList&) { return run(**store); };
  AddScopeFlag(*cmd, *opts, texts.scope);
  return cmd;
}

// The set-up of a shape that prints tmpl: the output, then the record's checks.
template <class Opts>
auto OutputSetUp(std::shared_ptr<Opts> opts, std::string tmpl) {
  return [opts, tmpl = std::move(tmpl)](cmdline::Command& c, const cmdline::ArgList&) {
    return opts->PreRunE({opts->InitOutput(c.OutOrStdout(), tmpl), [&] { return RecordChecks(*opts); }});
  };
}

// The set-up of a delete: the first positional argument becomes the entry,
// the record's checks run, then the question is asked unless --force.
template <class Opts>
auto Confirmation(std::shared_ptr<Opts> opts) {
  return [opts](cmdline::Command& c, const cmdline::ArgList& args) {
    opts->SetStreams(c.InOrStdin(), c.OutOrStdout());
    opts->Entry = args.at(0);
    if (auto valid = RecordChecks(*opts); !valid) return valid;
    return opts->Prompt();
  };
}

// The printing shapes: the output set-up with tmpl, then the call's answer
// printed; a call that answers nothing prints tmpl alone. Without --output the
// answer prints in the profile's output setting.
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> PrintingInProfileOutput(std::shared_ptr<Opts> opts, const Texts& texts,
                                                          std::string tmpl, Call call) {
  using Interface = typename StoreCall<Call>::Store;
  return Assemble<Interface>(
      opts, texts, OutputSetUp(opts, std::move(tmpl)),
      [opts, call = std::move(call)](Interface& store) -> Status {
        auto answer = call(store, *opts);
        if (!answer) return Fail(answer.error());
        if constexpr (std::is_void_v<typename decltype(answer)::value_type>) {
          return opts->PrintNothing();
        } else {
          return opts->Print(*answer);
        }
      });
}
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> Printing(std::shared_ptr<Opts> opts, const Texts& texts, std::string tmpl,
                                           Call call) {
  auto cmd = PrintingInProfileOutput(opts, texts, std::move(tmpl), std::move(call));
  AddOutputFlag(*cmd, *opts);
  return cmd;
}

}  // namespace builder

// ---- the shapes ----------------------------------------------------------------

// Prints the one result of call(store, opts); when the call answers nothing
// (a Status), the template alone is printed ("null" as JSON).
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> DescribeCommand(std::shared_ptr<Opts> opts, const Texts& texts,
                                                  std::string tmpl, Call call) {
  return builder::Printing(std::move(opts), texts, std::move(tmpl), std::move(call));
}
template <class Call>
std::unique_ptr<cmdline::Command> DescribeCommand(const Texts& texts, std::string tmpl, Call call) {
  using Opts = typename builder::StoreCall<Call>::Record;
  return DescribeCommand(std::make_shared<Opts>(), texts, std::move(tmpl), std::move(call));
}

// Prints the page (or list) that call(store, opts) answers; opts.NewListOptions()
// carries --page and --limit.
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> ListCommand(std::shared_ptr<Opts> opts, const Texts& texts, std::string tmpl,
                                              Call call) {
  auto cmd = builder::Printing(opts, texts, std::move(tmpl), std::move(call));
  AddListFlags(*cmd, *opts);
  return cmd;
}
template <class Call>
std::unique_ptr<cmdline::Command> ListCommand(const Texts& texts, std::string tmpl, Call call) {
  using Opts = typename builder::StoreCall<Call>::Record;
  return ListCommand(std::make_shared<Opts>(), texts, std::move(tmpl), std::move(call));
}

// Polls call(store, opts), a Result<bool>, until it answers true, then prints
// tmpl. The wait ends in a fixed text, so the command offers no --output.
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> WatchCommand(std::shared_ptr<Opts> opts, const Texts& texts, std::string tmpl,
                                               Call call) {
  using Interface = typename builder::StoreCall<Call>::Store;
  return builder::Assemble<Interface>(
      opts, texts, builder::OutputSetUp(opts, std::move(tmpl)),
      [opts, call = std::move(call)](Interface& store) -> Status {
        if (auto watched = opts->Watch([&] { return call(store, *opts); }); !watched) return watched;
        return opts->PrintNothing();
      });
}
template <class Call>
std::unique_ptr<cmdline::Command> WatchCommand(const Texts& texts, std::string tmpl, Call call) {
  using Opts = typename builder::StoreCall<Call>::Record;
  return WatchCommand(std::make_shared<Opts>(), texts, std::move(tmpl), std::move(call));
}

// Deletes opts.Entry, the first positional argument, with call(store, opts)
// once confirmed: --force, else the question is asked in the pre-run step.
// successMsg has one "%s" for the entry; see DeleteOpts for both texts.
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> DeleteCommand(std::shared_ptr<Opts> opts, const Texts& texts,
                                                std::string successMsg, std::string failMsg, Call call) {
  using Interface = typename builder::StoreCall<Call>::Store;
  static_cast<DeleteOpts&>(*opts) = DeleteOpts::NewDeleteOpts(std::move(successMsg), std::move(failMsg));
  auto cmd = builder::Assemble<Interface>(
      opts, texts, builder::Confirmation(opts),
      [opts, call = std::move(call)](Interface& store) -> Status {
        return opts->Delete([&](const std::string&) { return call(store, *opts); });
      });
  AddForceFlag(*cmd, *opts);
  return cmd;
}
template <class Call>
std::unique_ptr<cmdline::Command> DeleteCommand(const Texts& texts, std::string successMsg, std::string failMsg,
                                                Call call) {
  using Opts = typename builder::StoreCall<Call>::Record;
  return DeleteCommand(std::make_shared<Opts>(), texts, std::move(successMsg), std::move(failMsg),
                       std::move(call));
}

}  // namespace tessocli::cli
