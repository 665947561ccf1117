/*
 * Builds the `list` command (alias `ls`, no arguments). It fetches one page of the configured
 * project's processes and prints one tab-separated row per process under a header row.
 */
#include "internal/cli/cirra/processes/processes.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/processes.h"
#include "internal/wire/containers.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::processes {

std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::ListCommand(
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "List Tessera processes for your project.",
       .args = require::NoArgs()},
      // The printed value is the list of processes itself, not the page.
      "ID\tREPLICA SET NAME\tSHARD NAME\tVERSION{{range .}}\n"
      "{{.ID}}\t{{.ReplicaSetName}}\t{{.ShardName}}\t{{.Version}}{{end}}\n",
      [](store::ProcessLister& store, cli::ListCommandOpts& opts) {
        // The project comes from the configuration and the paging from the command's list options.
        return store.Processes(opts.ConfigProjectID(), {.ListOptions = opts.NewListOptions()});
      });
}

}  // namespace tessocli::cirra::processes
