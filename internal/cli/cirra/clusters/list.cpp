/*
 * Builds the cluster list command, also called ls, which takes no arguments. It asks the store for
 * the project's clusters with paging options built from the list flags. It prints a header and one
 * tab-separated row per result.
 */
#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "internal/store/clusters_page.h"

namespace tessocli::cirra::clusters {

std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::ListCommand(
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "List clusters for your project.",
       .args = require::NoArgs()},
      "ID\tNAME\tTDB VER\tSTATE{{range .Results}}\n"
      "{{.ID}}\t{{.Name}}\t{{.TesseraVersion}}\t{{.StateName}}{{end}}\n",
      [](store::ClusterLister& store, cli::ListCommandOpts& opts) {
        // Per the e2e cases, with no --page or --limit no paging query is sent; with both,
        // itemsPerPage and pageNum are.
        return store.ProjectClusters(opts.ConfigProjectID(), opts.NewListOptions());
      });
}

}  // namespace tessocli::cirra::clusters
