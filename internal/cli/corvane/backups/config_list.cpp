/*
 * Builds the command that lists every backup configuration of the configured project. It takes no
 * arguments and passes the project ID and paging options to the store lister. It prints one
 * tab-separated row for each entry of Results, under a single header.
 */
#include "corvmgr/backup_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/backups/backups.h"
#include "internal/cli/require/require.h"
#include "internal/store/backups.h"

namespace tessocli::corvane::backups {

std::unique_ptr<cmdline::Command> ConfigListBuilder() {
  return cli::ListCommand(
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "List backup configurations for your project.",
       .args = require::NoArgs()},
      "PROJECT ID\tCLUSTER ID\tSTATUS\tSTORAGE ENGINE{{range .Results}}\n"
      "{{.GroupID}}\t{{.ClusterID}}\t{{.StatusName}}\t{{.StorageEngineName}}{{end}}\n",
      [](store::BackupConfigLister& store, cli::ListCommandOpts& opts) {
        return store.ListBackupConfigs(opts.ConfigProjectID(), opts.NewListOptions());
      });
}

}  // namespace tessocli::corvane::backups
