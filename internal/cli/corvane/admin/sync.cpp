// admin backups sync: the sync stores, Tessera databases.
#include "corvmgr/backup_admin_records.h"
#include "internal/cli/corvane/admin/admin.h"
#include "internal/cli/corvane/admin/store_commands.h"
#include "internal/store/backup_admin.h"

namespace tessocli::corvane::admin::sync {

namespace {

// The store noun formatted into the help of the shared flags.
constexpr const char* kStore = "sync store";

// Update requires --uri and offers ssl, writeConcern, loadFactor and maxCapacityGB. Assignment,
// encryptedCredentials and label stay offered from the AdminFlags defaults. Name stays off,
// because the name comes as the positional argument.
constexpr AdminFlags kUpdateFlags{.uri = Offer::kRequired,
                                  .ssl = Offer::kYes,
                                  .writeConcern = Offer::kYes,
                                  .loadFactor = Offer::kYes,
                                  .maxCapacityGB = Offer::kYes};

std::unique_ptr<cmdline::Command> ListBuilder() {
  return ListCommand("List backup sync configurations.",
                     "NAME\tURI\tSSL\tLOAD FACTOR{{range .Results}}\n"
                     "{{.ID}}\t{{.URI}}\t{{.SSL}}\t{{.LoadFactor}}{{end}}\n",
                     [](store::SyncsLister& store, cli::ListCommandOpts& opts) {
                       // Passes the list options built from the list command's flags to ListSyncs.
                       return store.ListSyncs(opts.NewListOptions());
                     });
}

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return DescribeCommand("Get a backup sync configuration.",
                         "NAME\tURI\tSSL\tLOAD FACTOR\n{{.ID}}\t{{.URI}}\t{{.SSL}}\t{{.LoadFactor}}\n",
                         [](store::SyncsDescriber& store, cli::DescribeCommandOpts& opts) {
                           // opts.name is the single positional argument that ExactArgs(1)
                           // requires.
                           return store.GetSync(opts.name);
                         });
}

std::unique_ptr<cmdline::Command> CreateBuilder() {
  // Create takes the update's flags with --name made required, so a create needs both --name and
  // --uri.
  return CreateCommand<StoreOpts>(
      "Create a backup sync configuration.", "Sync configuration '{{.ID}}' created.\n", WithRequiredName(kUpdateFlags),
      kStore, [](store::SyncsCreator& store, StoreOpts& opts) { return store.CreateSync(opts.NewBackupStore()); });
}

std::unique_ptr<cmdline::Command> UpdateBuilder() {
  return UpdateCommand<StoreOpts>("Update a backup sync configuration.", "Sync configuration '{{.ID}}' updated.\n",
                                  kUpdateFlags, kStore, [](store::SyncsUpdater& store, StoreOpts& opts) {
                                    // The positional name is copied into ID before NewBackupStore
                                    // runs, so the record sent carries the same name that
                                    // UpdateSync is given.
                                    opts.ID = opts.name;
                                    return store.UpdateSync(opts.ID, opts.NewBackupStore());
                                  });
}

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  // The %s in the success text receives the deleted entry.
  return DeleteCommand("delete <ID>", "Delete a backup sync configuration.", "Sync configuration '%s' deleted\n",
                       "Sync configuration not deleted",
                       [](store::SyncsDeleter& store, cli::DeleteCommandOpts& opts) {
                         // opts.Entry is the single positional argument.
                         return store.DeleteSync(opts.Entry);
                       });
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  // Help lists the subcommands in this order: list, delete, create, update, describe.
  return StoreGroup("sync", "Manage backup sync configurations.",
                    {ListBuilder, DeleteBuilder, CreateBuilder, UpdateBuilder, DescribeBuilder});
}

}  // namespace tessocli::corvane::admin::sync
