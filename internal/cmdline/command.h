#pragma once
// The command tree: commands with texts, flags, argument rules and steps, and
// the one-run execute order that the program relies on:
//
//   find the command -> deprecation note -> parse flags -> --help -> --version
//   -> no run step: help -> initialisation hooks -> argument rule
//   -> nearest persistent pre-run -> pre-run -> required flags -> run
//   -> post-run -> nearest persistent post-run.
//
// Any error ends the run; Execute prints "Error: <message>" on the error
// stream (unless errors are silenced), with the message's control characters
// other than newline and tab shown escaped, and returns it.
//
// Typical leaf:
//
//   auto cmd = std::make_unique<cmdline::Command>();
//   cmd->Use = "describe <name>";
//   cmd->Short = "Describe one thing.";
//   cmd->Args = require::ExactArgs(1);
//   cmd->PreRunE = [opts](cmdline::Command& c, const auto&) -> Status { ... };
//   cmd->RunE = [opts](cmdline::Command& c, const std::vector<std::string>& args) -> Status {
//     opts->name = args[0];
//     return opts->Run();
//   };
//   cmd->Flags().StringVar(&opts->projectID, "projectId", "", "Project ID.");

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "internal/cmdline/flags.h"
#include "internal/context/context.h"
#include "internal/errors/error.h"

namespace tessocli::cmdline {

class Command;

using ArgList = std::vector<std::string>;
// A step that can fail: argument rules, pre-run and run steps.
using StepE = std::function<Status(Command&, const ArgList&)>;
// A step that cannot fail.
using Step = std::function<void(Command&, const ArgList&)>;
// A positional-argument rule (see internal/cli/require).
using PositionalArgs = StepE;

class Command {
 public:
  Command();
  explicit Command(std::string use);
  ~Command();
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  // Texts. Use is "name [args...]": its first word is the command's name.
  std::string Use;
  std::vector<std::string> Aliases;
  std::string Short;
  std::string Long;
  std::string Example;
  std::map<std::string, std::string> Annotations;

  // Set only on a command that answers --version/-v (the root).
  std::string Version;
  // Non-empty: "Command %q is deprecated, %s" is printed before the command
  // runs, and help lists leave it out.
  std::string Deprecated;
  bool Hidden = false;
  // Accepted positional arguments, for completion and the valid-argument
  // rules; an entry counts up to its first tab (the rest describes it).
  std::vector<std::string> ValidArgs;
  // The positional-argument rule; unset accepts any arguments.
  PositionalArgs Args;

  // Only the nearest persistent step (walking up from the executed command)
  // runs; the form with an error wins over the plain one on the same command.
  StepE PersistentPreRunE;
  Step PersistentPreRun;
  StepE PreRunE;
  Step PreRun;
  StepE RunE;
  Step Run;
  Step PostRun;
  Step PersistentPostRun;

  // All words after the command's path reach the run step untouched.
  bool DisableFlagParsing = false;

  // Silencing on the executed command or on the root applies to the run.
  bool SilenceUsage = false;
  bool SilenceErrors = false;

  // The text --version prints; empty: "<name> version <Version>\n".
  void SetVersionTemplate(std::string text) { version_template_ = std::move(text); }
  std::string VersionText() const;

  // Adds a child and returns it. Children keep the order in which they were added.
  Command& AddCommand(std::unique_ptr<Command> child);
  Command* Parent() const { return parent_; }
  Command& Root();
  const std::vector<std::unique_ptr<Command>>& Commands() const { return children_; }

  std::string Name() const;
  bool HasAlias(std::string_view name) const;
  // Names from the root down to this command, separated by blanks.
  std::string CommandPath() const;
  // The parent's path, a blank and Use, with " [flags]" when the command has
  // flags and Use does not mention them already.
  std::string UseLine() const;

  bool Runnable() const { return bool(RunE) || bool(Run); }
  bool HasSubCommands() const { return !children_.empty(); }
  // Not deprecated, not hidden, and runnable, without children yet, or with
  // an available child.
  bool IsAvailableCommand() const;
  bool HasAvailableSubCommands() const;

  // Local flags of this command.
  FlagSet& Flags() { return flags_; }
  // Flags this command passes to every command below it.
  FlagSet& PersistentFlags() { return persistent_flags_; }
  // Local, own persistent and inherited persistent flags.
  Flag* LookupFlag(std::string_view name);
  // Flags of this command (own local and persistent), hidden ones included.
  std::vector<const Flag*> LocalFlags();
  // Persistent flags of the ancestors that this command does not shadow.
  std::vector<const Flag*> InheritedFlags();

  // The flag must be given, checked after the pre-run steps; may be called
  // from a pre-run step. A boolean given with either value counts.
  Status MarkFlagRequired(std::string_view name);
  // Completion of the flag's value offers files with these extensions.
  Status MarkFlagFilename(std::string_view name, std::vector<std::string> extensions = {});

  // Streams; unset ones fall back to the parent's, then to the process's.
  std::ostream& OutOrStdout() const;
  std::ostream& ErrOrStderr() const;
  std::istream& InOrStdin() const;
  void SetOut(std::ostream* out) { out_ = out; }
  void SetErr(std::ostream* err) { err_ = err; }
  void SetIn(std::istream* in) { in_ = in; }

  // The context of the run; the executed command inherits the root's.
  tessocli::Context Context() const;
  void SetContext(tessocli::Context ctx);

  // The words to parse instead of the process's (tests).
  void SetArgs(std::vector<std::string> args) { args_ = std::move(args); }

  struct Executed {
    Command* command;  // the command that ran or failed (nullptr before one was found)
    Status status;
  };
  // Runs the tree from the root with the words given by SetArgs.
  Status Execute();
  Executed ExecuteC();

  // Help: Long (else Short), then the usage text.
  std::string HelpText();
  std::string UsageText();
  void Help();

  // Names of available children close to the typed word.
  std::vector<std::string> SuggestionsFor(std::string_view typed) const;
  // "\n\nDid you mean this?\n\t<name>\n..." or "".
  std::string SuggestionText(std::string_view typed) const;

  // The first-level child named (or aliased) word, or nullptr.
  Command* FindChild(std::string_view word) const;

  // Adds --help/-h, and --version/-v on a command with a version, unless
  // defined already; Execute does it for the commands on the run's path.
  void InitDefaultFlags();

 private:
  Command* parent_ = nullptr;
  std::vector<std::unique_ptr<Command>> children_;
  FlagSet flags_;
  FlagSet persistent_flags_;
  std::string version_template_;
  std::ostream* out_ = nullptr;
  std::ostream* err_ = nullptr;
  std::istream* in_ = nullptr;
  std::optional<tessocli::Context> ctx_;
  std::optional<std::vector<std::string>> args_;
  bool help_flag_ = false;
  bool version_flag_ = false;
};

// The flag definitions that the flag sets of root and every command below it
// refused (see FlagSet), each followed by its command's path:
// `flag redefined: provider (command "tessocli cirra clusters create")`.
// Execute aborts with them before it reads a word: such a tree was built
// wrongly, and no run of it can be trusted.
std::vector<std::string> RefusedFlagDefinitions(Command& root);

// Process-wide initialisation hooks, run by every execution after the help and
// version checks and before the argument rule.
void OnInitialize(std::function<void()> hook);
// Drops every hook (tests that register their own).
void ResetInitializers();

// The names close to a typed word: at most two edits away (ignoring letter
// case) or starting with it.
std::vector<std::string> CloseNames(const std::vector<std::string_view>& names,
                                    std::string_view typed);
// "\n\nDid you mean this?\n\t<name>\n..." for the names, or "" for none.
std::string SuggestionList(const std::vector<std::string>& names);

// Help lists children in the order they were added unless sorting is on.
void EnableCommandSorting(bool on);

}  // namespace tessocli::cmdline
