/*
 * Builds the `security` group and its single `enable` leaf. That leaf reads the project's
 * automation configuration, applies the shared mechanism edit, and writes the configuration back.
 * Names are checked against ValidArgs before any request, stored on the options by the prepare
 * step, and then handed to the edit.
 */
#include "internal/cli/corvane/security/security.h"

#include <fmt/core.h>

#include "atmcfg/atmcfg.h"
#include "internal/cli/automation_patch.h"
#include "internal/cli/require/require.h"

namespace tessocli::corvane::security {

namespace {

constexpr const char* kTesseraCR = "TESSERA-CR";
constexpr const char* kScramSha256 = "SCRAM-SHA-256";
// Accepted by the argument rule; the edit itself still refuses it.
constexpr const char* kScramSha1 = "SCRAM-SHA-1";

struct EnableOpts : cli::GlobalOpts {
  std::vector<std::string> mechanisms;

  // Keeps the positional names in the order given. With no names the list stays empty, and the
  // edit then turns authentication on with generated agent credentials.
  Status TakeMechanisms(cmdline::Command&, const cmdline::ArgList& args) {
    mechanisms = args;
    return Ok();
  }
};

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("security");
  cmd->Short = "Manage security configuration for your project.";
  cmd->AddCommand(EnableBuilder());
  return cmd;
}

std::unique_ptr<cmdline::Command> EnableBuilder() {
  auto cmd = cli::AutomationPatchCommand(
      std::make_shared<EnableOpts>(),
      {.use = fmt::format("enable <{}|{}>", kTesseraCR, kScramSha256),
       .shortText = "Enable authentication mechanisms for your project.",
       .args = require::OnlyValidArgs()},
      {cli::Patching, cli::Prepare(&EnableOpts::TakeMechanisms)},
      [](EnableOpts& opts, corvmgr::AutomationConfig& config) {
        return atmcfg::EnableMechanism(config, opts.mechanisms);
      });
  // The argument rule checks names against this list case-sensitively, so `scram-sha-256` is
  // refused with a suggestion.
  cmd->ValidArgs = {kTesseraCR, kScramSha1, kScramSha256};
  return cmd;
}

}  // namespace tessocli::corvane::security
