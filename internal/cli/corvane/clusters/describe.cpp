/*
 * Builds the `describe` command, which shows one cluster in one of two views. With no output
 * format, the monitoring record is fetched using the argument as its key and printed through the
 * tabular template. With a format, the cluster is found by name among those converted from the
 * automation document.
 */
#include <fmt/format.h>

#include "corvmgr/automation_records.h"
#include "corvmgr/clusters_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/clusters/clusters.h"
#include "internal/cli/require/require.h"
#include "internal/convert/cluster_config.h"
#include "internal/store/hosts.h"

namespace tessocli::corvane::clusters {

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe <id|name>",
       .shortText = "Describe a cluster.",
       .longText = "When describing cluster with no output format please provide the cluster ID.\n"
                   "When using an output format the please provide the cluster name.",
       .args = require::ExactArgs(1)},
      "ID\tNAME\tTYPE\tREPLICASET NAME\n{{.ID}}\t{{.ClusterName}}\t{{.TypeName}}\t{{.ReplicaSetName}}\n",
      [](store::AmbrelClustersDescriber& store, cli::DescribeCommandOpts& opts)
          -> Result<std::variant<convert::ClusterConfig, corvmgr::Cluster>> {
        // An empty output format selects the monitoring view, so opts.name is passed straight to
        // the store as the cluster's identifier.
        if (opts.ConfigOutput().empty()) {
          auto cluster = store.CorvaneCluster(opts.ConfigProjectID(), opts.name);
          if (!cluster) return Fail(cluster.error());
          return std::move(*cluster);
        }
        auto config = store.GetAutomationConfig(opts.ConfigProjectID());
        if (!config) return Fail(config.error());
        // A linear scan of the converted clusters; the first whose Name equals the argument is
        // returned.
        for (auto& cluster : convert::FromAutomationConfig(*config)) {
          if (cluster.Name == opts.name) return std::move(cluster);
        }
        // No converted cluster carried that name.
        return Fail(Error(fmt::format("replica set {} not found", opts.name)));
      });
}

}  // namespace tessocli::corvane::clusters
