#pragma once
// Pieces shared by the files of the command library; not for other packages.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "internal/cmdline/command.h"

namespace tessocli::cmdline {

// The flag with this shorthand visible to the command (own or inherited).
Flag* LookupShorthand(Command& command, std::string_view shorthand);

bool CommandSortingEnabled();
void RunInitializers();

// Whether a flag word consumes the next word as its value, judged by the
// flags the command knows (an unknown flag is taken to want a value).
bool TakesSeparateValue(Command& command, std::string_view word);
// Position of the first word that is neither a flag nor a flag's value.
std::optional<std::size_t> FirstNonFlagWord(Command& command, const ArgList& words);

struct Found {
  Command* command;
  ArgList rest;  // the words left once the command names are taken out
};
// Walks the words from the root down by child names and aliases.
Found FindCommand(Command& root, ArgList words);

// The library's own commands.
std::unique_ptr<Command> NewHelpCommand(std::string_view program);
std::unique_ptr<Command> NewCompletionCommand(std::string_view program);
std::unique_ptr<Command> NewCompleteCommand();

// Completion scripts that ask the program's hidden completion command.
std::string BashCompletionScript(std::string_view program);
std::string ZshCompletionScript(std::string_view program);
std::string FishCompletionScript(std::string_view program);
std::string PowerShellCompletionScript(std::string_view program);
inline constexpr std::string_view kCompleteCommandName = "__complete";

}  // namespace tessocli::cmdline
