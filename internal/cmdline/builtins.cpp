// The library's own commands: help, completion and the hidden completion
// request that the shell scripts call.

#include <ostream>

#include <fmt/format.h>

#include "internal/cmdline/command.h"
#include "internal/cmdline/detail.h"
#include "internal/errors/gofmt.h"

namespace tessocli::cmdline {

namespace {

// Bits of the last line of a completion answer (":<bits>").
enum Directive : int {
  kDirectiveDefault = 0,  // fall back to file names when nothing is offered
  kDirectiveError = 1,
  kDirectiveNoSpace = 2,
  kDirectiveNoFileComp = 4,
  kDirectiveFilterFileExt = 8,  // the candidates are file extensions
  kDirectiveFilterDirs = 16,
};

// One completion answer: each candidate is written as its own line, then ':' and the directive
// number on a last line.
struct Completion {
  std::vector<std::string> candidates;  // "value" or "value\tdescription"
  int directive = kDirectiveDefault;
};

// The shell scripts read every output line as a candidate, so a description
// keeps only its first line.
std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

// A description whose first line is empty yields the bare value, so no trailing tab reaches the
// shell; e.g. ("--file", "A file.\nSee ...") gives "--file\tA file.".
std::string Entry(std::string_view value, std::string_view description) {
  description = FirstLine(description);
  if (description.empty()) return std::string(value);
  return fmt::format("{}\t{}", value, description);
}

// An extension annotation offers its extensions with directive 8; an empty list gives an empty
// default answer (directive 0), so the shell may offer any file. A dirname annotation asks for
// directories only, and any other flag gets the default.
Completion CompleteFlagValue(const Flag& flag) {
  if (auto ext = flag.Annotations.find(kFilenameExtAnnotation); ext != flag.Annotations.end()) {
    if (ext->second.empty()) return {};
    return {ext->second, kDirectiveFilterFileExt};
  }
  if (flag.Annotations.contains(kDirnameAnnotation)) return {{}, kDirectiveFilterDirs};
  return {};
}

// Offers "--name" for each visible flag whose long form starts with the typed text, and "-x" for
// its shorthand unless the text already starts with "--"; e.g. "-" matches both "--profile" and
// "-P". Directive 4 keeps file names out.
Completion CompleteFlagNames(Command& command, std::string_view typed) {
  Completion result{{}, kDirectiveNoFileComp};
  auto offer = [&](const Flag* flag) {
    if (flag->Hidden) return;
    std::string name = fmt::format("--{}", flag->Name);
    if (name.starts_with(typed)) result.candidates.push_back(Entry(name, flag->Usage));
    if (!flag->Shorthand.empty() && !typed.starts_with("--")) {
      std::string shorthand = fmt::format("-{}", flag->Shorthand);
      if (shorthand.starts_with(typed)) result.candidates.push_back(Entry(shorthand, flag->Usage));
    }
  };
  // Local flags come first; InheritedFlags already drops names the command defines itself, so a
  // name is not offered twice.
  for (const Flag* flag : command.LocalFlags()) offer(flag);
  for (const Flag* flag : command.InheritedFlags()) offer(flag);
  return result;
}

// Child names are offered only while FirstNonFlagWord finds no plain word among the remaining
// words; valid arguments are offered in either case.
Completion CompleteWords(Command& command, const ArgList& rest, std::string_view typed) {
  Completion result;
  if (!FirstNonFlagWord(command, rest)) {
    for (const auto& child : command.Commands()) {
      // Hidden, deprecated and otherwise unavailable children are skipped, except a child named
      // help.
      if (!child->IsAvailableCommand() && child->Name() != "help") continue;
      if (child->Name().starts_with(typed)) {
        result.candidates.push_back(Entry(child->Name(), child->Short));
      }
    }
  }
  for (const auto& valid : command.ValidArgs) {
    // A valid argument is matched on its text before the tab but written with its description cut
    // at the first line break; e.g. "automated\tAutomated restore\nfrom a snapshot" becomes
    // "automated\tAutomated restore".
    std::string_view value = std::string_view(valid).substr(0, valid.find('\t'));
    if (value.starts_with(typed)) result.candidates.push_back(std::string(FirstLine(valid)));
  }
  // Directive 4 is set when anything was offered or the command has subcommands or valid
  // arguments; otherwise it stays 0 and the shell may complete file names.
  if (!result.candidates.empty() || command.HasAvailableSubCommands() || !command.ValidArgs.empty()) {
    result.directive = kDirectiveNoFileComp;
  }
  return result;
}

// The words typed so far, the last one being completed.
Completion Complete(Command& root, ArgList words) {
  // The last word is the one being completed (empty after a blank); the words before it are
  // resolved by FindCommand into a command and the words it did not consume.
  std::string typed = words.empty() ? "" : words.back();
  if (!words.empty()) words.pop_back();
  Found found = FindCommand(root, std::move(words));
  Command& command = *found.command;

  // For "--name=partial" the flag name is the text between "--" and the first '='; e.g. "--file="
  // looks up "file". An unknown name answers with only the error directive.
  if (typed.starts_with("--") && typed.find('=') != std::string::npos) {
    Flag* flag = command.LookupFlag(std::string_view(typed).substr(2, typed.find('=') - 2));
    return flag != nullptr ? CompleteFlagValue(*flag) : Completion{{}, kDirectiveError};
  }
  // A plain word right after a flag that takes its value as the next word completes that flag's
  // value; e.g. "--file" then "" offers json and yaml with directive 8.
  if (!found.rest.empty() && !typed.starts_with("-")) {
    const std::string& last = found.rest.back();
    if (last.size() > 1 && last[0] == '-' && TakesSeparateValue(command, last)) {
      Flag* flag = last.starts_with("--") ? command.LookupFlag(std::string_view(last).substr(2))
                                          : LookupShorthand(command, std::string_view(last).substr(1));
      if (flag != nullptr) return CompleteFlagValue(*flag);
    }
  }
  if (typed.starts_with("-")) return CompleteFlagNames(command, typed);
  // "help <path>" completes the path as if it were typed without "help".
  if (command.Parent() == &root && command.Name() == "help") {
    Found topic = FindCommand(root, found.rest);
    return CompleteWords(*topic.command, topic.rest, typed);
  }
  return CompleteWords(command, found.rest, typed);
}

// Any positional word fails, with the command's quoted path in the message.
StepE NoArguments() {
  return [](Command& command, const ArgList& args) -> Status {
    if (args.empty()) return Ok();
    return Fail(Errorf("{} accepts no arguments", errors::Quote(command.CommandPath())));
  };
}

struct Shell {
  std::string_view name;
  std::string (*script)(std::string_view program);
  std::string_view how_to_load;  // "{0}" is the program name
};

// Each how_to_load is formatted at run time with the program name as argument 0, so every "{0}"
// becomes that name.
constexpr Shell kShells[] = {
    {"bash", BashCompletionScript,
     "To load completions in your current shell session:\n\n\tsource <({0} completion bash)\n"},
    {"zsh", ZshCompletionScript,
     "To load completions in your current shell session:\n\n\tsource <({0} completion zsh)\n\n"
     "To load completions for every new session, save the output as a file named \"_{0}\"\n"
     "in a directory of your fpath."},
    {"fish", FishCompletionScript,
     "To load completions in your current shell session:\n\n\t{0} completion fish | source\n\n"
     "To load completions for every new session:\n\n"
     "\t{0} completion fish > ~/.config/fish/completions/{0}.fish\n"},
    {"powershell", PowerShellCompletionScript,
     "To load completions in your current shell session:\n\n"
     "\t{0} completion powershell | Out-String | Invoke-Expression\n\n"
     "To load completions for every new session, add the output of the above command\n"
     "to your powershell profile.\n"},
};

}  // namespace

std::unique_ptr<Command> NewHelpCommand(std::string_view program) {
  auto help = std::make_unique<Command>("help [command]");
  help->Short = "Help about any command";
  help->Long = fmt::format(
      "Help provides help for any command in the application.\n"
      "Simply type {} help [path to command] for full details.",
      program);
  // The topic is looked up like a run; if a plain word is left unmatched, a note and the root's
  // usage go to the error stream and the command still succeeds. The topic otherwise gets its
  // default flags first, so its flag list includes --help.
  help->RunE = [](Command& self, const ArgList& args) -> Status {
    Found found = FindCommand(self.Root(), args);
    if (auto unknown = FirstNonFlagWord(*found.command, found.rest)) {
      self.ErrOrStderr() << fmt::format("Unknown help topic {}\n", errors::List(args));
      self.ErrOrStderr() << self.Root().UsageText();
      return Ok();
    }
    found.command->InitDefaultFlags();
    found.command->Help();
    return Ok();
  };
  return help;
}

std::unique_ptr<Command> NewCompletionCommand(std::string_view program) {
  auto completion = std::make_unique<Command>("completion");
  completion->Short = "Generate the autocompletion script for the specified shell";
  completion->Long = fmt::format(
      "Generate the autocompletion script for {} for the specified shell.\n"
      "See each sub-command's help for details on how to use the generated script.",
      program);
  for (const Shell& shell : kShells) {
    auto child = std::make_unique<Command>(std::string(shell.name));
    child->Short = fmt::format("Generate the autocompletion script for {}", shell.name);
    child->Long = fmt::format(
        "Generate the autocompletion script for the {} shell.\n\n{}", shell.name,
        fmt::format(fmt::runtime(shell.how_to_load), program));
    child->Args = NoArguments();
    auto script = shell.script;
    // Only the script function is captured; the script is produced from the root's name at run
    // time, not from `program`.
    child->RunE = [script](Command& self, const ArgList&) -> Status {
      self.OutOrStdout() << script(self.Root().Name()) << std::flush;
      return Ok();
    };
    completion->AddCommand(std::move(child));
  }
  return completion;
}

std::unique_ptr<Command> NewCompleteCommand() {
  auto complete = std::make_unique<Command>(fmt::format("{} [command-line]", kCompleteCommandName));
  complete->Short = "Request shell completion choices for the specified command-line";
  complete->Hidden = true;
  // Every word, flags included, reaches Complete untouched; being hidden keeps this command out of
  // help lists and completion answers.
  complete->DisableFlagParsing = true;
  complete->RunE = [](Command& self, const ArgList& args) -> Status {
    Completion result = Complete(self.Root(), args);
    std::ostream& out = self.OutOrStdout();
    for (const auto& candidate : result.candidates) out << candidate << '\n';
    // The directive goes last, e.g. ":4", since the shell scripts read each earlier line as a
    // candidate.
    out << ':' << result.directive << '\n' << std::flush;
    return Ok();
  };
  return complete;
}

}  // namespace tessocli::cmdline
