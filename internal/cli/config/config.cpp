/*
 * Builds the `config` command: its own run hands over to configOpts::Run with a `--service` flag,
 * and it carries the set, list, describe, rename and delete subcommands. The options object is
 * shared between the builder and the run callback, so the flag's storage lives as long as the
 * command. Every subcommand gets the same profile reference as the parent.
 */
#include "internal/cli/config/config.h"

#include <fmt/core.h>

#include "internal/cli/config/delete.h"
#include "internal/cli/config/describe.h"
#include "internal/cli/config/list.h"
#include "internal/cli/config/rename.h"
#include "internal/cli/config/set.h"
#include "internal/cli/require/require.h"

namespace tessocli::cli::config {
namespace {

constexpr std::string_view kEnvironmentDocs =
    "https://docs.tessera.example/tessocli/configure/environment-variables/";

std::string LongText() {
  // `{0}` takes the tool name and `{1}` the documentation address above.
  return fmt::format(
      "Configure settings in a user profile.\n"
      "All settings are optional. You can specify settings individually by running: \n"
      "$ {0} config set --help \n\n"
      "You can also use environment variables (TCLI_*) when running the tool.\n"
      "To find out more, see the documentation: {1}.",
      tessocli::config::ToolName, kEnvironmentDocs);
}

constexpr std::string_view kExample =
    "  To configure the tool to work with Cirra\n"
    "  $ tessocli config\n"
    "\n"
    "  To configure the tool to work with Cirra for Government\n"
    "  $ tessocli config --service cloudgov\n"
    "\n"
    "  To configure the tool to work with Ambrel\n"
    "  $ tessocli config --service ambrel\n"
    "\n"
    "  To configure the tool to work with Corvane\n"
    "  $ tessocli config --service corvane";

}  // namespace

// Only a pointer to the profile is kept, so the profile must outlive the returned command and all
// its subcommands.
std::unique_ptr<cmdline::Command> Builder(Profile& profile) {
  auto opts = std::make_shared<configOpts>();
  opts->profile = &profile;
  auto cmd = std::make_unique<cmdline::Command>("config");
  cmd->Short = "Configure a profile to store access settings for your Tessera deployment.";
  cmd->Long = LongText();
  cmd->Example = std::string(kExample);
  cmd->Annotations = {{"toc", "true"}};
  cmd->Args = require::NoArgs();
  // The lambda holds a copy of the shared pointer, which keeps the options, and so the bound
  // `--service` value, alive after Builder returns.
  cmd->RunE = [opts](cmdline::Command& c, const cmdline::ArgList&) { return opts->Run(c); };
  // The parsed value is written straight into opts->Service, and CloudService is the default when
  // the flag is left out.
  cmd->Flags().StringVar(&opts->Service, "service", std::string(tessocli::config::CloudService),
                         "Type of Tessera service.\nValid values: cloud|cloudgov|ambrel|corvane");

  cmd->AddCommand(SetBuilder(profile));
  cmd->AddCommand(ListBuilder(profile));
  cmd->AddCommand(DescribeBuilder(profile));
  cmd->AddCommand(RenameBuilder(profile));
  cmd->AddCommand(DeleteBuilder(profile));
  return cmd;
}

}  // namespace tessocli::cli::config
