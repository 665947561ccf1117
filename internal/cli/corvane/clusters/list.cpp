/*
 * Builds the `list` command, which lists the project's clusters in one of two views. Without an
 * output format, it shows the monitoring page, printed through the tabular template that ranges
 * over its results. With a format, it shows every cluster converted from the automation document.
 */
#include "corvmgr/automation_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/clusters/clusters.h"
#include "internal/cli/require/require.h"
#include "internal/convert/cluster_config.h"
#include "internal/store/clusters_page.h"
#include "internal/store/hosts.h"
#include "tesseracirra/records_core.h"

namespace tessocli::corvane::clusters {

std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::DescribeCommand(
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "List clusters for your project.",
       .longText = "When listing clusters with no output format the information provided is defined by monitoring.\n"
                   "When using an output format the information will be provided by automation.",
       .args = require::NoArgs()},
      "ID\tNAME\tTYPE\tREPLICASET NAME{{range .Results}}\n"
      "{{.ID}}\t{{.ClusterName}}\t{{.TypeName}}\t{{.ReplicaSetName}}{{end}}\n",
      [](store::AmbrelClustersLister& store, cli::DescribeCommandOpts& opts)
          -> Result<std::variant<std::vector<convert::ClusterConfig>, store::ClustersPage>> {
        // With an output format the automation view, else the monitoring view.
        if (!opts.ConfigOutput().empty()) {
          // The automation view reads the whole document for the project.
          auto config = store.GetAutomationConfig(opts.ConfigProjectID());
          if (!config) return Fail(config.error());
          // Every converted cluster is returned at once; no paging applies to this view.
          return convert::FromAutomationConfig(*config);
        }
        // Default-constructed list options, so no paging choices are passed to the store.
        auto page = store.ProjectClusters(opts.ConfigProjectID(), tesseracirra::ListOptions{});
        if (!page) return Fail(page.error());
        return std::move(*page);
      });
}

}  // namespace tessocli::corvane::clusters
