/*
 * Builds the describe command for one cluster's backup configuration. The cluster ID argument and
 * the configured project ID go to the store getter. The returned record prints as one header row
 * and one tab-separated value row.
 */
#include "corvmgr/backup_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/backups/backups.h"
#include "internal/cli/require/require.h"
#include "internal/store/backups.h"

namespace tessocli::corvane::backups {

std::unique_ptr<cmdline::Command> ConfigDescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe <clusterID>",
       .aliases = {"get"},
       .shortText = "Get a backup configuration.",
       .args = require::ExactArgs(1),
       .argName = "clusterID",
       .argDescription = "ID of the cluster."},
      "PROJECT ID\tCLUSTER ID\tSTATUS\tSTORAGE ENGINE\n"
      "{{.GroupID}}\t{{.ClusterID}}\t{{.StatusName}}\t{{.StorageEngineName}}\n",
      [](store::BackupConfigGetter& store, cli::DescribeCommandOpts& opts) {
        // Both IDs are passed as given, and the store's result or error is returned directly.
        return store.GetBackupConfig(opts.ConfigProjectID(), opts.name);
      });
}

}  // namespace tessocli::corvane::backups
