/*
 * Builds `list` (alias `ls`), which takes no argument, fetches one page of the cluster's online
 * archives and prints a header followed by one row per entry of Results.
 */
#include "internal/cli/cirra/onlinearchive/onlinearchive.h"
#include "internal/cli/require/require.h"
#include "internal/store/online_archives.h"
#include "tesseracirra/online_archive_records.h"

namespace tessocli::cirra::onlinearchive {

struct ListOpts : cli::ListCommandOpts {
  std::string clusterName;
};

std::unique_ptr<cmdline::Command> ListBuilder() {
  auto opts = std::make_shared<ListOpts>();
  auto cmd = cli::ListCommand(
      opts,
      {.use = "list", .aliases = {"ls"}, .shortText = "List online archives for a cluster.", .args = require::NoArgs()},
      "ID\tDATABASE\tCOLLECTION\tSTATE{{range .Results}}\n{{.ID}}\t{{.DBName}}\t{{.CollName}}\t{{.State}}{{end}}\n",
      [](store::OnlineArchiveLister& store, ListOpts& opts) {
        // NewListOptions carries --page and --limit. For example, page 2 with limit 5 goes out as
        // itemsPerPage=5&pageNum=2.
        return store.OnlineArchives(opts.ConfigProjectID(), opts.clusterName, opts.NewListOptions());
      });
  AddClusterNameFlag(*cmd, opts->clusterName);
  return cmd;
}

}  // namespace tessocli::cirra::onlinearchive
