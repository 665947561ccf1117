/*
 * Defines versions list. It fetches the configured project's agent versions and prints one row per
 * element of Entries.
 */
#include "corvmgr/agents_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/agents/agents.h"
#include "internal/store/agents.h"

namespace tessocli::corvane::agents {

std::unique_ptr<cmdline::Command> VersionsListBuilder() {
  // Fields outside Entries, such as minimumVersion, reach the output only through the -o formats.
  return cli::DescribeCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List Tessera Agent versions in the provided project."},
      "HOSTNAME\tADDRESS\tVERSION\tDEPRECATED{{range .Entries}}\n"
      "{{.Hostname}}\t{{.Address}}\t{{.Version}}\t{{.IsVersionDeprecated}}{{end}}\n",
      [](store::AgentProjectVersionsLister& store, cli::DescribeCommandOpts& opts) {
        return store.AgentProjectVersions(opts.ConfigProjectID());
      });
}

}  // namespace tessocli::corvane::agents
