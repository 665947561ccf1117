/*
 * Builds the update command for one cluster's backup configuration. The flags are bound to fields
 * of one shared options object, and the run step turns that object into a BackupConfig for the
 * store updater. Text and list fields that were not passed go out empty, while the boolean
 * switches are copied only when on. On success the output template prints a fixed line and none of
 * the result's fields.
 */
#include "corvmgr/backup_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/backups/backups.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/backups.h"

namespace tessocli::corvane::backups {

namespace {

// Inherits name, which NewBackupConfig uses as the cluster ID, and ConfigProjectID, which supplies
// the group ID.
struct ConfigUpdateOpts : cli::DescribeCommandOpts {
  std::string status;
  std::string storageEngine;
  std::string authMechanism;
  std::string username;
  std::string password;
  std::string syncSource;
  bool provisioned = false;
  bool encryption = false;
  bool ssl = false;
  std::vector<std::string> excludedNamespace;
  std::vector<std::string> includedNamespace;

  // The switches can only switch on: an unset switch leaves its key out.
  corvmgr::BackupConfig NewBackupConfig() {
    // Strings and namespace lists are copied as given, so a flag that was not passed is sent as an
    // empty string or an empty list.
    corvmgr::BackupConfig config{.GroupID = ConfigProjectID(),
                                 .ClusterID = name,
                                 .StatusName = status,
                                 .StorageEngineName = storageEngine,
                                 .AuthMechanismName = authMechanism,
                                 .Password = password,
                                 .SyncSource = syncSource,
                                 .Username = username,
                                 .ExcludedNamespaces = excludedNamespace,
                                 .IncludedNamespaces = includedNamespace};
    if (ssl) config.SSLEnabled = true;
    if (encryption) config.EncryptionEnabled = true;
    if (provisioned) config.Provisioned = true;
    return config;
  }
};

}  // namespace

std::unique_ptr<cmdline::Command> ConfigUpdateBuilder() {
  // The same object is handed to DescribeCommand and bound to the flags below, so the values
  // parsed into the flags are what NewBackupConfig reads.
  auto opts = std::make_shared<ConfigUpdateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "update <clusterID>",
       .shortText = "Update a backup configuration.",
       .args = require::ExactArgs(1),
       .argName = "clusterID",
       .argDescription = "ID of the cluster."},
      "Backup Configuration updated.\n",
      [](store::BackupConfigUpdater& store, ConfigUpdateOpts& opts) {
        // The whole configuration is built fresh on each run from the current flag values.
        return store.UpdateBackupConfig(opts.NewBackupConfig());
      });
  // Flags are registered after the command exists because they live on its flag set. None of them
  // is marked required, so any subset can be given.
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->status, "status", "", "Current (or desired) status of the backup configuration.");
  flags.StringVar(&opts->storageEngine, "storageEngine", "", "Storage engine used for the backup.");
  flags.StringVar(&opts->authMechanism, "authMechanism", "",
                  "Authentication mechanism needed to connect to the sync source database.");
  flags.StringVar(&opts->username, "username", "", "Username of the user.");
  flags.StringVar(&opts->password, "password", "", cli::usage::Password);
  flags.BoolVar(&opts->provisioned, "provisioned", false,
                "Flag that indicates if Corvane has provisioned the resources needed to store a backup.");
  flags.BoolVar(&opts->encryption, "encryption", false,
                "Flag that indicates if encryption is enabled for the backup configuration.");
  flags.BoolVar(&opts->ssl, "ssl", false, "Flag that indicates if TLS is enabled for the sync source database.");
  flags.StringVar(&opts->syncSource, "syncSource", "", "tessod instance from which you retrieve backup data.");
  flags.StringSliceVar(&opts->excludedNamespace, "excludedNamespace", {},
                       "List of database names and collection names to omit from the backup.");
  flags.StringSliceVar(&opts->includedNamespace, "includedNamespace", {},
                       "List of database names and collection names to include in the backup.");
  return cmd;
}

}  // namespace tessocli::corvane::backups
