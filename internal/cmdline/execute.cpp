// One run of a command tree: finding the command, parsing its flags and
// calling its steps in the fixed order described in command.h.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include <fmt/format.h>

#include "internal/cmdline/command.h"
#include "internal/cmdline/detail.h"
#include "internal/errors/gofmt.h"
#include "internal/termsafe/termsafe.h"

namespace tessocli::cmdline {

namespace {

// Hooks added by OnInitialize live in a function-local static, so the list exists at first use;
// RunSteps runs all of them, in the order added, after flag parsing and before the Args check.
std::vector<std::function<void()>>& Initializers() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

bool& SortingFlag() {
  static bool sorting = false;
  return sorting;
}

// Returned by a run that ends in help: printed, then success.
const Error& HelpRequested() {
  // One static instance, so every help exit fails with the same error, which ExecuteC recognizes
  // with Is.
  static const Error help("help requested");
  return help;
}

// A flag defined twice is a fault of the program, not of the run: no word
// of it is read, and the message says which flag of which command.
void AbortOnRefusedFlags(Command& root) {
  // Every refused definition is printed, one per line, before the abort, so all of them show in a
  // single run.
  const std::vector<std::string> refused = RefusedFlagDefinitions(root);
  if (refused.empty()) return;
  for (const std::string& line : refused) std::fprintf(stderr, "%s\n", line.c_str());
  std::abort();
}

// A lone "-" is not a flag word and stays a positional argument.
bool IsFlagWord(std::string_view word) { return word.size() > 1 && word[0] == '-'; }

// The flags of the command with the help flag counted as a boolean even on
// commands whose help flag is not made yet.
bool IsBoolean(const Flag* flag) { return flag != nullptr && !flag->NoOptDefVal.empty(); }

// "Error: <message>" and a line end. A message may carry a server's text (an
// API error's detail), so its control characters are shown escaped.
std::string ErrorLine(const Error& error) {
  return fmt::format("Error: {}\n", termsafe::EscapeControls(error.Message()));
}

std::string ShortQuote(char c) { return fmt::format("'{}'", c); }

// For the flag "output" with shorthand "o" this gives "-o, --output"; without a shorthand,
// "--output".
std::string FlagDisplayName(const Flag& flag) {
  if (flag.Shorthand.empty()) return fmt::format("--{}", flag.Name);
  return fmt::format("-{}, --{}", flag.Shorthand, flag.Name);
}

// Parses one command's flags out of its words, setting each flag's value and Changed mark as it
// goes and writing deprecation warnings to the given stream; the first failure ends the parse.
class FlagParser {
 public:
  FlagParser(Command& command, std::ostream& warnings) : command_(command), warnings_(warnings) {}

  // The positional arguments, or the first parse error.
  Result<ArgList> Parse(const ArgList& words) {
    ArgList positional;
    // i is advanced before the word is handled, so it already points at the next word, which
    // ParseLong and ParseShorts may take as a value by advancing it again. For ["a", "--out", "f",
    // "b"] with a string flag out, the positional arguments are ["a", "b"].
    for (size_t i = 0; i < words.size();) {
      const std::string& word = words[i++];
      // Every word after "--" is positional, even one that looks like a flag.
      if (word == "--") {
        positional.insert(positional.end(), words.begin() + long(i), words.end());
        break;
      }
      if (!IsFlagWord(word)) {
        positional.push_back(word);
        continue;
      }
      Status parsed = word[1] == '-' ? ParseLong(word, words, i) : ParseShorts(word, words, i);
      if (!parsed) return Fail(parsed.error());
    }
    return positional;
  }

 private:
  // Takes "--name=value", else a boolean's NoOptDefVal, else the next word. "---x" and "--=x" are
  // rejected, and a bare "--" never reaches here. A boolean written "--verbose false" takes its
  // default, and "false" stays a positional word.
  Status ParseLong(const std::string& word, const ArgList& words, size_t& next) {
    std::string_view body = std::string_view(word).substr(2);
    if (body.empty() || body[0] == '-' || body[0] == '=') {
      return Fail(Errorf("bad flag syntax: {}", word));
    }
    size_t eq = body.find('=');
    std::string_view name = body.substr(0, eq);
    Flag* flag = command_.LookupFlag(name);
    if (flag == nullptr) return Fail(Errorf("unknown flag: --{}", name));
    std::string value;
    if (eq != std::string_view::npos) {
      value = std::string(body.substr(eq + 1));
    } else if (!flag->NoOptDefVal.empty()) {
      value = flag->NoOptDefVal;
    } else if (next < words.size()) {
      value = words[next++];
    } else {
      return Fail(Errorf("flag needs an argument: {}", word));
    }
    return Apply(*flag, value);
  }

  // "-abc": each letter is a flag until one takes the rest of the word (or
  // the next word) as its value.
  Status ParseShorts(const std::string& word, const ArgList& words, size_t& next) {
    std::string_view shorts = std::string_view(word).substr(1);
    while (!shorts.empty()) {
      char letter = shorts[0];
      Flag* flag = LookupShorthand(command_, shorts.substr(0, 1));
      if (flag == nullptr) {
        // The message shows the letters left from this one on, so "-vx" with an unknown x reports
        // 'x' in -x.
        return Fail(Errorf("unknown shorthand flag: {} in -{}", ShortQuote(letter), shorts));
      }
      std::string value;
      std::string_view rest = shorts.substr(1);
      // Only "=" followed by text counts as an assignment: for "-o=" the rest "=" has length 1, so
      // the branch below takes "=" itself as the value.
      if (rest.size() > 1 && rest[0] == '=') {
        value = std::string(rest.substr(1));
        rest = {};
      } else if (!flag->NoOptDefVal.empty()) {
        value = flag->NoOptDefVal;
      } else if (!rest.empty()) {
        value = std::string(rest);
        rest = {};
      } else if (next < words.size()) {
        value = words[next++];
      } else {
        return Fail(Errorf("flag needs an argument: {} in -{}", ShortQuote(letter), shorts));
      }
      if (auto applied = Apply(*flag, value); !applied) return applied;
      shorts = rest;
    }
    return Ok();
  }

  // Changed is set only after the value accepts the text, and a deprecated flag warns once for
  // each time it is given.
  Status Apply(Flag& flag, const std::string& value) {
    if (auto set = flag.Value->Set(value); !set) {
      return Fail(Errorf("invalid argument {} for {} flag: {}", errors::Quote(value),
                         errors::Quote(FlagDisplayName(flag)), set.error().Message()));
    }
    flag.Changed = true;
    if (!flag.Deprecated.empty()) {
      warnings_ << fmt::format("Flag --{} has been deprecated, {}\n", flag.Name, flag.Deprecated);
    }
    return Ok();
  }

  Command& command_;
  std::ostream& warnings_;
};

// Local flags are checked before inherited ones, a name is listed once even if both sets hold it,
// and the list is sorted, so missing b and a give: required flag(s) "a", "b" not set.
Status ValidateRequiredFlags(Command& command) {
  std::vector<std::string> missing;
  auto check = [&](const Flag* flag) {
    if (flag->Annotations.contains(kRequiredAnnotation) && !flag->Changed &&
        std::ranges::find(missing, flag->Name) == missing.end()) {
      missing.push_back(flag->Name);
    }
  };
  for (const Flag* flag : command.LocalFlags()) check(flag);
  for (const Flag* flag : command.InheritedFlags()) check(flag);
  if (missing.empty()) return Ok();
  std::ranges::sort(missing);
  return Fail(Errorf("required flag(s) \"{}\" not set", fmt::join(missing, "\", \"")));
}

// The command's own steps, in the fixed order.
Status RunSteps(Command& command, const ArgList& words) {
  if (!command.Deprecated.empty()) {
    command.ErrOrStderr() << fmt::format("Command {} is deprecated, {}\n",
                                         errors::Quote(command.Name()), command.Deprecated);
  }
  // Called before parsing, so the flags it makes are already known to the parser and to the help
  // and version lookups.
  command.InitDefaultFlags();
  ArgList args = words;
  // With flag parsing off every word reaches the steps as an argument, and the help and version
  // flags are not checked.
  if (!command.DisableFlagParsing) {
    FlagParser parser(command, command.ErrOrStderr());
    auto parsed = parser.Parse(words);
    if (!parsed) return Fail(parsed.error());
    args = std::move(*parsed);
    if (const Flag* help = command.LookupFlag("help"); help != nullptr && help->Value->String() == "true") {
      return Fail(HelpRequested());
    }
    if (!command.Version.empty()) {
      if (const Flag* v = command.LookupFlag("version"); v != nullptr && v->Value->String() == "true") {
        command.OutOrStdout() << command.VersionText() << std::flush;
        return Ok();
      }
    }
  }
  // A command that cannot run shows its help, and the run succeeds.
  if (!command.Runnable()) return Fail(HelpRequested());

  RunInitializers();

  if (command.Args) {
    if (auto ok = command.Args(command, args); !ok) return ok;
  }
  // Only the nearest command, from this one upward, that has a persistent pre-run hook runs it,
  // with the error-returning form preferred at the same level; commands further up are skipped.
  for (Command* p = &command; p != nullptr; p = p->Parent()) {
    if (p->PersistentPreRunE) {
      if (auto ok = p->PersistentPreRunE(command, args); !ok) return ok;
      break;
    }
    if (p->PersistentPreRun) {
      p->PersistentPreRun(command, args);
      break;
    }
  }
  if (command.PreRunE) {
    if (auto ok = command.PreRunE(command, args); !ok) return ok;
  } else if (command.PreRun) {
    command.PreRun(command, args);
  }
  // Required flags are checked after the pre-run hooks, so those hooks run even when a required
  // flag is missing.
  if (auto ok = ValidateRequiredFlags(command); !ok) return ok;
  if (command.RunE) {
    if (auto ok = command.RunE(command, args); !ok) return ok;
  } else {
    command.Run(command, args);
  }
  // Post-run hooks are reached only when every earlier step succeeded; the persistent one again
  // comes from the nearest command that has it.
  if (command.PostRun) command.PostRun(command, args);
  for (Command* p = &command; p != nullptr; p = p->Parent()) {
    if (p->PersistentPostRun) {
      p->PersistentPostRun(command, args);
      break;
    }
  }
  return Ok();
}

// Help and completion are added only to a root with children and never replace a child of the same
// name.
void AddLibraryCommands(Command& root, const ArgList& words) {
  if (root.HasSubCommands()) {
    if (root.FindChild("help") == nullptr) root.AddCommand(NewHelpCommand(root.Name()));
    if (root.FindChild("completion") == nullptr) root.AddCommand(NewCompletionCommand(root.Name()));
  }
  // Made only when asked for, so a root without children stays without.
  if (!words.empty() && words[0] == kCompleteCommandName &&
      root.FindChild(kCompleteCommandName) == nullptr) {
    root.AddCommand(NewCompleteCommand());
  }
}

}  // namespace

void OnInitialize(std::function<void()> hook) { Initializers().push_back(std::move(hook)); }
void ResetInitializers() { Initializers().clear(); }
void RunInitializers() {
  for (const auto& hook : Initializers()) hook();
}

void EnableCommandSorting(bool on) { SortingFlag() = on; }
bool CommandSortingEnabled() { return SortingFlag(); }

// A word with "=" carries its own value, and --help and -h never take one. Only two-letter short
// words are judged, so "-abc" is taken to hold its values itself. An unknown flag gives a null
// lookup, which IsBoolean counts as not boolean, so it takes the next word.
bool TakesSeparateValue(Command& command, std::string_view word) {
  if (word.find('=') != std::string_view::npos) return false;
  if (word.starts_with("--")) {
    std::string_view name = word.substr(2);
    if (name == "help") return false;
    return !IsBoolean(command.LookupFlag(name));
  }
  if (word.size() == 2 && word[0] == '-') {
    std::string_view letter = word.substr(1);
    if (letter == "h") return false;
    return !IsBoolean(LookupShorthand(command, letter));
  }
  return false;
}

// For ["--out", "f", "sub"] with a string flag out, "f" is skipped as the value and 2 is returned.
// "--" ends the search with nothing found, so no command name is taken after it, and empty words
// are passed over.
std::optional<size_t> FirstNonFlagWord(Command& command, const ArgList& words) {
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--") return std::nullopt;
    if (IsFlagWord(word)) {
      if (TakesSeparateValue(command, word)) ++i;
      continue;
    }
    if (!word.empty()) return i;
  }
  return std::nullopt;
}

// Each level's default flags are made before its words are judged. Only the name word is removed,
// so flags stay in rest: for ["-v", "sub", "x"] with a boolean v and a child sub, the command
// becomes sub and the search goes on in ["-v", "x"].
Found FindCommand(Command& root, ArgList words) {
  Command* command = &root;
  while (true) {
    command->InitDefaultFlags();
    auto position = FirstNonFlagWord(*command, words);
    if (!position) break;
    Command* child = command->FindChild(words[*position]);
    if (child == nullptr) break;
    words.erase(words.begin() + long(*position));
    command = child;
  }
  return Found{command, std::move(words)};
}

Status Command::Execute() { return ExecuteC().status; }

Command::Executed Command::ExecuteC() {
  // Run from a child, the whole tree is run from its root.
  if (parent_ != nullptr) return Root().ExecuteC();
  AbortOnRefusedFlags(*this);
  // Without set arguments the run has no words.
  ArgList words = args_.value_or(ArgList{});
  AddLibraryCommands(*this, words);

  Found found = FindCommand(*this, std::move(words));
  Command& command = *found.command;

  // A first word that names no child of the root is a mistake, while below
  // a group it is left to the group (which then shows its help).
  if (&command == this && !command.Args && command.HasSubCommands()) {
    if (auto position = FirstNonFlagWord(command, found.rest)) {
      const std::string& word = found.rest[*position];
      Error error = Errorf("unknown command {} for {}{}", errors::Quote(word),
                           errors::Quote(CommandPath()), SuggestionText(word));
      if (!SilenceErrors) {
        ErrOrStderr() << ErrorLine(error) << fmt::format("Run '{} --help' for usage.\n", CommandPath());
      }
      return Executed{&command, Fail(std::move(error))};
    }
  }

  Status status = RunSteps(command, found.rest);
  // A help exit prints the help of the command that was found and reports success.
  if (!status && status.error().Is(HelpRequested())) {
    command.Help();
    return Executed{&command, Ok()};
  }
  if (!status) {
    // Either the command's or the root's silence setting suppresses the error line, and likewise
    // for the usage text.
    if (!command.SilenceErrors && !SilenceErrors) {
      command.ErrOrStderr() << ErrorLine(status.error()) << std::flush;
    }
    if (!command.SilenceUsage && !SilenceUsage) {
      command.ErrOrStderr() << command.UsageText() << "\n" << std::flush;
    }
  }
  return Executed{&command, std::move(status)};
}

}  // namespace tessocli::cmdline
