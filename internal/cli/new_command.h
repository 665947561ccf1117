#pragma once
// Commands made from their texts: the leaf commands of every shape and the
// groups above them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "internal/cmdline/command.h"

namespace tessocli::cli {

// The identifier a command checks first and offers as a flag.
enum class Scope {
  kProject,  // --projectId, else the profile's; 24 hexadecimal digits
  kOrg,      // --orgId, else the profile's; 24 hexadecimal digits
  kNone,     // neither
};

// How a command presents itself.
struct Texts {
  std::string use;  // "describe <clusterName>"
  std::vector<std::string> aliases;
  std::string shortText;
  std::string longText;
  std::string example;
  cmdline::PositionalArgs args;
  std::string argName;         // annotation "args"
  std::string argDescription;  // annotation "<argName>Desc"
  Scope scope = Scope::kProject;  // the identifier the shapes of command_builders.h check
  // Flags of the command's own that come before its shape's (the scope's
  // identifier, --output) where completion lists them; others are added to
  // the command the shape returns.
  std::function<void(cmdline::Command&)> ownFlags;
};

// A leaf command with the texts, the argument rule and the argument annotations.
std::unique_ptr<cmdline::Command> NewCommand(const Texts& texts);

// A group command: Use and Short, aliases from its name and the extras.
std::unique_ptr<cmdline::Command> NewGroup(const std::string& name, const std::string& shortText,
                                           const std::vector<std::string>& extraAliases = {});

}  // namespace tessocli::cli
