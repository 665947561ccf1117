/*
 * Builds the `list` leaf, also reachable as `ls`, for a project's hosts. The options object is
 * bound to --clusterId when the command is built and read by the store call when it runs. The call
 * combines it with the paging options, and the template prints a header row followed by one row
 * per host.
 */
#include "corvmgr/hosts_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/processes/processes.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/hosts.h"

namespace tessocli::corvane::processes {

struct ListOpts : cli::ListCommandOpts {
  std::string clusterID;  // empty: every host of the project
};

std::unique_ptr<cmdline::Command> ListBuilder() {
  // The options are shared because both the flag binding and the store lambda hold them, so the
  // parsed flag value reaches the call.
  auto opts = std::make_shared<ListOpts>();
  auto cmd = cli::ListCommand(
      opts,
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "List Tessera processes for your project.",
       .args = require::NoArgs()},
      "ID\tTYPE\tHOSTNAME\tSTATE NAME\tPORT{{range .Results}}\n"
      "{{.ID}}\t{{.TypeName}}\t{{.Hostname}}\t{{.ReplicaStateName}}\t{{.Port}}{{end}}\n",
      [](store::HostLister& store, ListOpts& opts) {
        // An empty clusterId adds no query. `--clusterId c1 --page 2 --limit 50` yields
        // `?clusterId=c1&itemsPerPage=50&pageNum=2`.
        return store.Hosts(opts.ConfigProjectID(),
                           {.ListOptions = opts.NewListOptions(), .ClusterID = opts.clusterID});
      });
  cmd->Flags().StringVar(&opts->clusterID, "clusterId", "", cli::usage::ClusterID);
  return cmd;
}

}  // namespace tessocli::corvane::processes
