/*
 * Defines `softwareComponents list` as a describe command with no arguments and no project scope:
 * it reads the server-wide agent versions from the store and prints three of their fields through
 * a two-line tab-separated template, leaving the other fields to -o formats.
 */
#include "corvmgr/agents_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/softwarecomponents/softwarecomponents.h"
#include "internal/cli/require/require.h"
#include "internal/store/agents.h"

namespace tessocli::corvane::softwarecomponents {

std::unique_ptr<cmdline::Command> ListBuilder() {
  // The versions are the whole server's: no project is checked.
  return cli::DescribeCommand(
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "List versions of Tessera Agent, Tessera Tools, and Lensway in your environment.",
       .args = require::NoArgs(),
       .scope = cli::Scope::kNone},
      "AUTOMATION VERSION\tLENSWAY VERSION\tTESSERA TOOLS VERSION\n"
      "{{.AutomationVersion}}\t{{.LenswayVersion}}\t{{.TesseraToolsVersion}}\n",
      [](store::AgentGlobalVersionsLister& store, cli::DescribeCommandOpts&) { return store.AgentGlobalVersions(); });
}

}  // namespace tessocli::corvane::softwarecomponents
