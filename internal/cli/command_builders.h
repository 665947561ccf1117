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
// builder reads both types from it. The first positional argument goes into
// the record's `name` (when it has one) before anything else; the pre-run
// steps then run in the order listed, the first error ending the command; the
// run step hands the call's answer to the shape. A command with flags of its
// own derives its record from the shape's and passes it in, so that it can
// bind the flags:
//
//   auto opts = std::make_shared<RegionsOpts>();  // : cli::DescribeCommandOpts
//   auto cmd = cli::DescribeCommand(opts, texts, tmpl,
//       [](store::CloudProviderRegionsLister& store, RegionsOpts& opts) { ... });
//   cmd->Flags().StringVar(&opts->tier, "tier", "", "...");
//
// The pre-run steps. Each command has one ordered list of them, and the
// order is the order in which the user hears of errors. A shape without a
// list runs its usual chain, named by a one-word shorthand:
//
//   Printing   CheckScope, Store, Output          describe, list, watch
//   Deleting   CheckScope, Store, Entry, Confirm  delete
//   Patching   CheckScope, Store                  automation edits
//
// A command with steps of its own lists them all, between the template and
// the store call; a shorthand may stand in the list for its steps:
//
//   auto cmd = cli::DescribeCommand(opts, texts, tmpl,
//       {cli::Prepare(&CreateOpts::TakeRoleArgs), cli::Input, cli::Printing,
//        cli::Check(&CreateOpts::Validate)},
//       [](store::DatabaseUserCreator& store, CreateOpts& opts) { ... });
//
// The steps:
//   CheckScope          the scope's identifier (--projectId, --orgId or none)
//   Store               builds the command's store; Store(&Fn) the one of
//                       the options `store::Option Fn()` gives (a preset)
//   Output              the output with the shape's template; Output("...")
//                       with one of its own; Output(&Opts::Fn) with the one
//                       `std::string Fn() const` gives
//   Check(&Opts::Fn)    a check of the record, `Status Fn()` (const or not)
//   Prepare(&Opts::Fn)  set-up from the command line or the command's
//                       streams, `Status Fn(cmdline::Command&,
//                       const cmdline::ArgList&)`: further positional
//                       arguments, flags marked required (checked by the
//                       library after the last step), an output stream
//   Input               the command's input stream, for a later question
//   Entry               the first positional argument becomes the entry to
//                       delete; Entry(&Opts::Fn) the text `std::string Fn()`
//                       gives
//   Confirm             the question of a delete, unless --force;
//                       Confirm("... %s") with a question of its own
//   Streams             the streams of a question the run step asks
//   DefaultOut(&Opts::Fn)
//                       a download's file when --out is not given, the name
//                       `std::string Fn() const` gives
// A member of another name or signature does not compile, so no step can be
// skipped by a typo; nor does a list without a step that makes the store
// (Store, Store(&Fn) or a shorthand holding it) where the run step calls one,
// nor a list without a step that sets up the output (Output in any form, or
// Printing) where the run step prints: the list of a printing shape
// (describe, list, watch), of a ProfileCommand, and of any command whose
// record holds the output options (cli::OutputOpts).
// A command whose run step is not one of the shapes' is a StoreCommand, its
// list and run(store, opts); one with no store that prints what it reads from
// the configuration is a ProfileCommand, its template, list and run(opts);
// AutomationPatchCommand (automation_patch.h) is the shape of an automation
// edit.

#include <concepts>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "internal/cli/delete_opts.h"
#include "internal/cli/global_opts.h"
#include "internal/cli/list_opts.h"
#include "internal/cli/new_command.h"
#include "internal/cli/output_opts.h"
#include "internal/cli/store_factory.h"
#include "internal/cli/watch_opts.h"
#include "internal/cmdline/command.h"
// The store whole, not only declared: a command that takes store::Store
// itself, to call it or to pass it on to a helper, then compiles up to its
// shape, where store::Narrow refuses it naming the rule.
#include "internal/store/store.h"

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

// A command that writes plain sentences, without an output format.
struct PlainOutput {
  std::ostream* out = nullptr;  // the command's output stream

  // The pre-run step Prepare(&PlainOutput::TakeOutput).
  Status TakeOutput(cmdline::Command& c, const cmdline::ArgList&) {
    out = &c.OutOrStdout();
    return Ok();
  }
};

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
Status ValidateScope(Scope scope, GlobalOpts& opts);

// ---- the pre-run steps -------------------------------------------------------

// Keeps a made store as the command's store, seen as its narrow interface;
// an error in the making is returned.
using StoreKeeper = std::function<Status(Result<std::shared_ptr<store::Store>>)>;

// What a pre-run step works on: the record, the command line, and what the
// shape knows (its scope, its template, where its store goes).
template <class Opts>
struct PreRunContext {
  Opts& opts;
  cmdline::Command& cmd;
  const cmdline::ArgList& args;
  Scope scope;
  const std::string& tmpl;
  const StoreKeeper& keepStore;
};

template <class Opts>
using PreRunStep = std::function<Status(PreRunContext<Opts>&)>;

namespace builder {
// Whether a step makes the command's store; specialised below for Store,
// Store(&Fn) and the chains that hold one.
template <class Step>
inline constexpr bool kMakesStore = false;
// Whether a step sets up the output; specialised below for Output, its two
// other forms and the chains that hold one.
template <class Step>
inline constexpr bool kSetsUpOutput = false;
}  // namespace builder

// What a shape's run step needs the pre-run steps to have made.
enum class Needs {
  kStore,           // the run step calls the store
  kStoreAndOutput,  // and prints through the output set up for it
  kOutput,          // the run step prints through the output and has no store
};

// A command's pre-run steps, run in the order listed; the first error ends
// the chain unchanged. The list is read at compile time: a run step that
// calls the store needs a step that makes it (Store, Store(&Fn), Printing,
// Deleting, Patching), and one that prints needs a step that sets up its
// output (Output in one of its forms, or Printing), else it would print the
// bare record to the process's standard output. A list short of either does
// not compile. A record that holds the output options (cli::OutputOpts) is
// printed through them, so a store command's list needs the output step too.
template <class Opts, Needs kNeeds = Needs::kStore>
class PreRun {
 public:
  template <class... Steps>
    requires(!std::same_as<Steps, PreRun> && ...)
  PreRun(Steps... steps) : steps_{PreRunStep<Opts>(std::move(steps))...} {
    static_assert(kNeeds == Needs::kOutput || (builder::kMakesStore<Steps> || ...),
                  "the pre-run steps make no store for the run step: list cli::Store, "
                  "cli::Store(&Fn) or a chain that holds it (Printing, Deleting, Patching)");
    static_assert(kNeeds != Needs::kStoreAndOutput || (builder::kSetsUpOutput<Steps> || ...),
                  "the pre-run steps of a printing command set up no output for the run step: list "
                  "cli::Output, cli::Output(\"...\"), cli::Output(&Opts::Fn) or the chain cli::Printing");
    static_assert(kNeeds != Needs::kOutput || (builder::kSetsUpOutput<Steps> || ...),
                  "the pre-run steps of a profile command set up no output for the run step: list "
                  "cli::Output, cli::Output(\"...\") or cli::Output(&Opts::Fn) (it has no store, so no "
                  "chain that makes one)");
    static_assert(kNeeds != Needs::kStore || !std::derived_from<Opts, OutputOpts> ||
                      (builder::kSetsUpOutput<Steps> || ...),
                  "the pre-run steps of a command whose record holds the output options (cli::OutputOpts) "
                  "set up no output for the run step: list cli::Output, cli::Output(\"...\") or "
                  "cli::Output(&Opts::Fn)");
    static_assert(kNeeds != Needs::kOutput || !(builder::kMakesStore<Steps> || ...),
                  "the pre-run steps make a store for a command that has none: list cli::Output, "
                  "not cli::Store or cli::Printing");
  }

  Status Run(PreRunContext<Opts>& ctx) const {
    for (const auto& step : steps_) {
      if (auto done = step(ctx); !done) return done;
    }
    return Ok();
  }

 private:
  std::vector<PreRunStep<Opts>> steps_;
};

// The steps of a shape that prints the answer of its store call.
template <class Opts>
using PrintingPreRun = PreRun<Opts, Needs::kStoreAndOutput>;

namespace builder {

struct CheckScopeStep {
  template <class Opts>
  Status operator()(PreRunContext<Opts>& ctx) const {
    return ValidateScope(ctx.scope, ctx.opts);
  }
};

// What a command's own store is made of: the options (a preset, most often)
// read when its pre-run runs, so that they see the profile of its flags.
using StoreOptions = store::Option (*)();

struct StoreMadeByStep {
  StoreOptions options;

  template <class Opts>
  Status operator()(PreRunContext<Opts>& ctx) const {
    return ctx.keepStore(WholeStore::Make(options(), ctx.cmd.Context()));
  }
};

struct StoreStep {
  template <class Opts>
  Status operator()(PreRunContext<Opts>& ctx) const {
    return ctx.keepStore(WholeStore::Current(ctx.cmd.Context()));
  }
  StoreMadeByStep operator()(StoreOptions options) const { return {options}; }
};

// Output("..."): the output with a template of the command's own.
struct OutputWithTemplateStep {
  std::string tmpl;

  template <class Opts>
  Status operator()(PreRunContext<Opts>& ctx) const {
    return ctx.opts.InitOutput(ctx.cmd.OutOrStdout(), tmpl)();
  }
};

// Output(&Opts::Fn): the output with the template the record gives.
template <class Self>
struct OutputWithTemplateOfStep {
  std::string (Self::*tmpl)() const;

  template <class Opts>
  Status operator()(PreRunContext<Opts>& ctx) const {
    return ctx.opts.InitOutput(ctx.cmd.OutOrStdout(), (ctx.opts.*tmpl)())();
  }
};

struct OutputStep {
  template <class Opts>
  Status operator()(PreRunContext<Opts>& ctx) const {
    return ctx.opts.InitOutput(ctx.cmd.OutOrStdout(), ctx.tmpl)();
  }
  OutputWithTemplateStep operator()(std::string tmpl) const { return {std::move(tmpl)}; }
  template <class Self>
  OutputWithTemplateOfStep<Self> operator()(std::string (Self::*tmpl)() const) const {
    return {tmpl};
  }
};

struct EntryStep {
  template <class Opts>
  Status operator()(PreRunContext<Opts>& ctx) const {
    ctx.opts.Entry = ctx.args.at(0);
    return Ok();
  }
  template <class Self>
  auto operator()(std::string (Self::*entry)()) const {
    return [entry](auto& ctx) {
      ctx.opts.Entry = (ctx.opts.*entry)();
      return Ok();
    };
  }
  template <class Self>
  auto operator()(std::string (Self::*entry)() const) const {
    return [entry](auto& ctx) {
      ctx.opts.Entry = (ctx.opts.*entry)();
      return Ok();
    };
  }
};

struct InputStep {
  template <class Opts>
  Status operator()(PreRunContext<Opts>& ctx) const {
    ctx.opts.InReader = &ctx.cmd.InOrStdin();
    return Ok();
  }
};

struct StreamsStep {
  template <class Opts>
  Status operator()(PreRunContext<Opts>& ctx) const {
    ctx.opts.SetStreams(ctx.cmd.InOrStdin(), ctx.cmd.OutOrStdout());
    return Ok();
  }
};

struct ConfirmStep {
  template <class Opts>
  Status operator()(PreRunContext<Opts>& ctx) const {
    ctx.opts.SetStreams(ctx.cmd.InOrStdin(), ctx.cmd.OutOrStdout());
    return ctx.opts.Prompt();
  }
  auto operator()(std::string question) const {
    return [question = std::move(question)](auto& ctx) {
      ctx.opts.SetStreams(ctx.cmd.InOrStdin(), ctx.cmd.OutOrStdout());
      return ctx.opts.PromptWithMessage(question);
    };
  }
};

// Steps run one after the other as one step: the shorthands.
template <class... Steps>
struct Chain {
  std::tuple<Steps...> steps;

  template <class Opts>
  Status operator()(PreRunContext<Opts>& ctx) const {
    Status status = Ok();
    std::apply([&](const auto&... step) { (void)((status = step(ctx), static_cast<bool>(status)) && ...); },
               steps);
    return status;
  }
};

template <>
inline constexpr bool kMakesStore<StoreStep> = true;
template <>
inline constexpr bool kMakesStore<StoreMadeByStep> = true;
template <class... Steps>
inline constexpr bool kMakesStore<Chain<Steps...>> = (kMakesStore<Steps> || ...);

template <>
inline constexpr bool kSetsUpOutput<OutputStep> = true;
template <>
inline constexpr bool kSetsUpOutput<OutputWithTemplateStep> = true;
template <class Self>
inline constexpr bool kSetsUpOutput<OutputWithTemplateOfStep<Self>> = true;
template <class... Steps>
inline constexpr bool kSetsUpOutput<Chain<Steps...>> = (kSetsUpOutput<Steps> || ...);

}  // namespace builder

// The scope's identifier check: --projectId, --orgId or none, by the texts.
inline constexpr builder::CheckScopeStep CheckScope{};
// Builds the command's store: the profile's, from the store factory;
// Store(&Fn) the one of the options `store::Option Fn()` gives, for a command
// that stands on another.
inline constexpr builder::StoreStep Store{};
// The output set-up: the shape's template; Output("...") a template of its
// own; Output(&Opts::Fn) the template `std::string Fn() const` returns.
inline constexpr builder::OutputStep Output{};
// The entry to delete: the first positional argument; Entry(&Opts::Fn) the
// text `std::string Fn()` returns.
inline constexpr builder::EntryStep Entry{};
// The question of a delete, unless --force; Confirm("... %s") with a
// question of its own ("%s" the entry).
inline constexpr builder::ConfirmStep Confirm{};
// The streams of a question that the run step asks (Confirm sets them too).
inline constexpr builder::StreamsStep Streams{};
// The command's input stream, where answers to questions are read from.
inline constexpr builder::InputStep Input{};

// The usual chains.
inline constexpr builder::Chain<builder::CheckScopeStep, builder::StoreStep, builder::OutputStep> Printing{};
inline constexpr builder::Chain<builder::CheckScopeStep, builder::StoreStep, builder::EntryStep,
                                builder::ConfirmStep>
    Deleting{};
inline constexpr builder::Chain<builder::CheckScopeStep, builder::StoreStep> Patching{};

// A check of the record: `Status Fn()`, const or not.
template <class Self>
auto Check(Status (Self::*check)()) {
  return [check](auto& ctx) { return (ctx.opts.*check)(); };
}
template <class Self>
auto Check(Status (Self::*check)() const) {
  return [check](auto& ctx) { return (ctx.opts.*check)(); };
}

// A download's file when --out is not given: the name `std::string Fn() const`
// gives.
template <class Self>
auto DefaultOut(std::string (Self::*name)() const) {
  return [name](auto& ctx) {
    if (ctx.opts.Out.empty()) ctx.opts.Out = (ctx.opts.*name)();
    return Ok();
  };
}

// Set-up of the record that reads the command line or the command's streams:
// `Status Fn(cmdline::Command&, const cmdline::ArgList&)`, const or not.
template <class Self>
auto Prepare(Status (Self::*prepare)(cmdline::Command&, const cmdline::ArgList&)) {
  return [prepare](auto& ctx) { return (ctx.opts.*prepare)(ctx.cmd, ctx.args); };
}
template <class Self>
auto Prepare(Status (Self::*prepare)(cmdline::Command&, const cmdline::ArgList&) const) {
  return [prepare](auto& ctx) { return (ctx.opts.*prepare)(ctx.cmd, ctx.args); };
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
template <class Call>
using RecordOf = typename StoreCall<Call>::Record;

// A command's pre-run: the first positional argument into opts.name (when
// the record has one), then the steps with tmpl as the shape's template.
template <class Opts, Needs kNeeds>
Status RunPreRun(Opts& opts, const PreRun<Opts, kNeeds>& steps, cmdline::Command& c, const cmdline::ArgList& args,
                 Scope scope, const std::string& tmpl, const StoreKeeper& keepStore) {
  if constexpr (requires { opts.name = args[0]; }) {
    if (!args.empty()) opts.name = args[0];
  }
  PreRunContext<Opts> ctx{opts, c, args, scope, tmpl, keepStore};
  return steps.Run(ctx);
}

// The command of a store call. Pre-run: RunPreRun, the store kept as
// Interface. Run: run(store).
template <class Interface, class Opts, Needs kNeeds, class Run>
std::unique_ptr<cmdline::Command> Assemble(std::shared_ptr<Opts> opts, const Texts& texts, std::string tmpl,
                                           PreRun<Opts, kNeeds> steps, Run run) {
  auto cmd = NewCommand(texts);
  auto store = std::make_shared<std::shared_ptr<Interface>>();
  cmd->PreRunE = [opts, store, steps = std::move(steps), scope = texts.scope, tmpl = std::move(tmpl)](
                     cmdline::Command& c, const cmdline::ArgList& args) -> Status {
    const StoreKeeper keepStore = [&](Result<std::shared_ptr<store::Store>> made) -> Status {
      if (!made) return Fail(made.error());
      *store = store::Narrow<Interface>(std::move(*made));
      return Ok();
    };
    return RunPreRun(*opts, steps, c, args, scope, tmpl, keepStore);
  };
  cmd->RunE = [store, run = std::move(run)](cmdline::Command&, const cmdline::ArgList&) { return run(**store); };
  AddScopeFlag(*cmd, *opts, texts.scope);
  return cmd;
}

// The printing shapes: the steps, then the call's answer printed; a call
// that answers nothing prints tmpl alone. Without --output the answer prints
// in the profile's output setting.
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> PrintingInProfileOutput(std::shared_ptr<Opts> opts, const Texts& texts,
                                                          std::string tmpl, PrintingPreRun<Opts> steps, Call call) {
  using Interface = typename StoreCall<Call>::Store;
  return Assemble<Interface>(
      opts, texts, std::move(tmpl), std::move(steps),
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
                                           PrintingPreRun<Opts> steps, Call call) {
  auto cmd = PrintingInProfileOutput(opts, texts, std::move(tmpl), std::move(steps), std::move(call));
  AddOutputFlag(*cmd, *opts);
  return cmd;
}

}  // namespace builder

// ---- the shapes ----------------------------------------------------------------

// A command whose run step is its own: the steps, then run(store, opts), a
// Status. It has the scope's flag and no other.
template <class Opts, class Run>
std::unique_ptr<cmdline::Command> StoreCommand(std::shared_ptr<Opts> opts, const Texts& texts, PreRun<Opts> steps,
                                               Run run) {
  using Interface = typename builder::StoreCall<Run>::Store;
  return builder::Assemble<Interface>(opts, texts, "", std::move(steps),
                                      [opts, run = std::move(run)](Interface& store) { return run(store, *opts); });
}

// A command with no store that prints what run(opts), a Status, reads from
// the configuration (config describe, config list): the steps, which set up
// the output (Output with tmpl, by default), then run(opts). It has --output
// and no scope's flag (texts.scope is not read).
template <class Opts, class Run>
std::unique_ptr<cmdline::Command> ProfileCommand(std::shared_ptr<Opts> opts, const Texts& texts, std::string tmpl,
                                                 PreRun<Opts, Needs::kOutput> steps, Run run) {
  auto cmd = NewCommand(texts);
  cmd->PreRunE = [opts, steps = std::move(steps), tmpl = std::move(tmpl)](cmdline::Command& c,
                                                                        const cmdline::ArgList& args) {
    return builder::RunPreRun(*opts, steps, c, args, Scope::kNone, tmpl, StoreKeeper{});
  };
  cmd->RunE = [opts, run = std::move(run)](cmdline::Command&, const cmdline::ArgList&) { return run(*opts); };
  AddOutputFlag(*cmd, *opts);
  return cmd;
}
template <class Opts, class Run>
std::unique_ptr<cmdline::Command> ProfileCommand(std::shared_ptr<Opts> opts, const Texts& texts, std::string tmpl,
                                                 Run run) {
  return ProfileCommand(std::move(opts), texts, std::move(tmpl), {Output}, std::move(run));
}

// Prints the one result of call(store, opts); when the call answers nothing
// (a Status), the template alone is printed ("null" as JSON).
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> DescribeCommand(std::shared_ptr<Opts> opts, const Texts& texts,
                                                  std::string tmpl, PrintingPreRun<Opts> steps, Call call) {
  return builder::Printing(std::move(opts), texts, std::move(tmpl), std::move(steps), std::move(call));
}
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> DescribeCommand(std::shared_ptr<Opts> opts, const Texts& texts,
                                                  std::string tmpl, Call call) {
  return DescribeCommand(std::move(opts), texts, std::move(tmpl), {Printing}, std::move(call));
}
template <class Call>
std::unique_ptr<cmdline::Command> DescribeCommand(const Texts& texts, std::string tmpl, Call call) {
  return DescribeCommand(std::make_shared<builder::RecordOf<Call>>(), texts, std::move(tmpl), std::move(call));
}

// DescribeCommand without --output: the answer prints in the profile's
// output setting.
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> DescribeCommandInProfileOutput(std::shared_ptr<Opts> opts, const Texts& texts,
                                                                 std::string tmpl, Call call) {
  return builder::PrintingInProfileOutput(std::move(opts), texts, std::move(tmpl), {Printing}, std::move(call));
}

// Prints the page (or list) that call(store, opts) answers; opts.NewListOptions()
// carries --page and --limit.
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> ListCommand(std::shared_ptr<Opts> opts, const Texts& texts, std::string tmpl,
                                              PrintingPreRun<Opts> steps, Call call) {
  auto cmd = builder::Printing(opts, texts, std::move(tmpl), std::move(steps), std::move(call));
  AddListFlags(*cmd, *opts);
  return cmd;
}
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> ListCommand(std::shared_ptr<Opts> opts, const Texts& texts, std::string tmpl,
                                              Call call) {
  return ListCommand(std::move(opts), texts, std::move(tmpl), {Printing}, std::move(call));
}
template <class Call>
std::unique_ptr<cmdline::Command> ListCommand(const Texts& texts, std::string tmpl, Call call) {
  return ListCommand(std::make_shared<builder::RecordOf<Call>>(), texts, std::move(tmpl), std::move(call));
}

// Polls call(store, opts), a Result<bool>, until it answers true, then prints
// tmpl. The wait ends in a fixed text, so the command offers no --output.
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> WatchCommand(std::shared_ptr<Opts> opts, const Texts& texts, std::string tmpl,
                                               PrintingPreRun<Opts> steps, Call call) {
  using Interface = typename builder::StoreCall<Call>::Store;
  return builder::Assemble<Interface>(
      opts, texts, std::move(tmpl), std::move(steps),
      [opts, call = std::move(call)](Interface& store) -> Status {
        if (auto watched = opts->Watch([&] { return call(store, *opts); }); !watched) return watched;
        return opts->PrintNothing();
      });
}
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> WatchCommand(std::shared_ptr<Opts> opts, const Texts& texts, std::string tmpl,
                                               Call call) {
  return WatchCommand(std::move(opts), texts, std::move(tmpl), {Printing}, std::move(call));
}
template <class Call>
std::unique_ptr<cmdline::Command> WatchCommand(const Texts& texts, std::string tmpl, Call call) {
  return WatchCommand(std::make_shared<builder::RecordOf<Call>>(), texts, std::move(tmpl), std::move(call));
}

// Deletes opts.Entry with call(store, opts) once confirmed: --force, else the
// question is asked in the pre-run step (Deleting: the entry is the first
// positional argument). successMsg has one "%s" for the entry; see DeleteOpts
// for both texts.
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> DeleteCommand(std::shared_ptr<Opts> opts, const Texts& texts,
                                                std::string successMsg, std::string failMsg, PreRun<Opts> steps,
                                                Call call) {
  using Interface = typename builder::StoreCall<Call>::Store;
  static_cast<DeleteOpts&>(*opts) = DeleteOpts::NewDeleteOpts(std::move(successMsg), std::move(failMsg));
  auto cmd = builder::Assemble<Interface>(
      opts, texts, "", std::move(steps),
      [opts, call = std::move(call)](Interface& store) -> Status {
        return opts->Delete([&](const std::string&) { return call(store, *opts); });
      });
  AddForceFlag(*cmd, *opts);
  return cmd;
}
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> DeleteCommand(std::shared_ptr<Opts> opts, const Texts& texts,
                                                std::string successMsg, std::string failMsg, Call call) {
  return DeleteCommand(std::move(opts), texts, std::move(successMsg), std::move(failMsg), {Deleting},
                       std::move(call));
}
template <class Call>
std::unique_ptr<cmdline::Command> DeleteCommand(const Texts& texts, std::string successMsg, std::string failMsg,
                                                Call call) {
  return DeleteCommand(std::make_shared<builder::RecordOf<Call>>(), texts, std::move(successMsg),
                       std::move(failMsg), std::move(call));
}

}  // namespace tessocli::cli
