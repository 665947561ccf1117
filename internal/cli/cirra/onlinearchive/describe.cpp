/*
 * Builds `describe <archiveId>`, which fetches one archive of the --clusterName cluster and prints
 * its id, cluster, database, collection and state as a one-row table. Unlike delete, the id check
 * sits inside the run step rather than in a listed check. A bad id returns the validation error
 * without calling the store.
 */
#include "internal/cli/cirra/onlinearchive/onlinearchive.h"
#include "internal/cli/require/require.h"
#include "internal/store/online_archives.h"
#include "internal/validate/validate.h"
#include "tesseracirra/online_archive_records.h"

namespace tessocli::cirra::onlinearchive {

struct DescribeOpts : cli::DescribeCommandOpts {
  std::string clusterName;
};

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  auto opts = std::make_shared<DescribeOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "describe <archiveId>",
       .shortText = "Describe an online archive for a cluster.",
       .args = require::ExactArgs(1),
       .argName = "archiveId",
       .argDescription = "Unique identifier of the online archive to retrieve."},
      "ID\tCLUSTER\tDATABASE\tCOLLECTION\tSTATE\n{{.ID}}\t{{.ClusterName}}\t{{.DBName}}\t{{.CollName}}\t{{.State}}\n",
      [](store::OnlineArchiveDescriber& store, DescribeOpts& opts) -> Result<tesseracirra::OnlineArchive> {
        // In the run step, so a missing --clusterName is reported first.
        if (auto id = validate::ObjectID(opts.name); !id) return Fail(id.error());
        // Reached only with a valid object id. The store's answer, archive or error, is returned
        // directly, and the template fills each column from the archive.
        return store.OnlineArchive(opts.ConfigProjectID(), opts.clusterName, opts.name);
      });
  AddClusterNameFlag(*cmd, opts->clusterName);
  return cmd;
}

}  // namespace tessocli::cirra::onlinearchive
