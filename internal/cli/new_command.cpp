/*
 * Builds commands from their texts. NewCommand copies a Texts onto a fresh leaf and registers the
 * command's own flags first. NewGroup makes a group whose aliases come from GenerateAliases.
 */
#include "internal/cli/new_command.h"

#include "internal/cli/aliases.h"

namespace tessocli::cli {

std::unique_ptr<cmdline::Command> NewCommand(const Texts& texts) {
  auto cmd = std::make_unique<cmdline::Command>(texts.use);
  cmd->Aliases = texts.aliases;
  cmd->Short = texts.shortText;
  cmd->Long = texts.longText;
  cmd->Example = texts.example;
  cmd->Args = texts.args;
  // For example, argName "clusterName" sets args=clusterName and clusterNameDesc to the
  // description. An empty argName sets neither key.
  if (!texts.argName.empty()) {
    cmd->Annotations["args"] = texts.argName;
    cmd->Annotations[texts.argName + "Desc"] = texts.argDescription;
  }
  // Runs before the caller adds the shape's flags, so these flags are listed first.
  if (texts.ownFlags) texts.ownFlags(*cmd);
  return cmd;
}

std::unique_ptr<cmdline::Command> NewGroup(const std::string& name, const std::string& shortText,
                                           const std::vector<std::string>& extraAliases) {
  auto cmd = std::make_unique<cmdline::Command>(name);
  cmd->Aliases = GenerateAliases(name, extraAliases);
  cmd->Short = shortText;
  return cmd;
}

}  // namespace tessocli::cli
