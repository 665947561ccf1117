// admin backups oplog: the stores of the oplog, Tessera databases.
#include "corvmgr/backup_admin_records.h"
#include "internal/cli/corvane/admin/admin.h"
#include "internal/cli/corvane/admin/store_commands.h"
#include "internal/store/backup_admin.h"

namespace tessocli::corvane::admin::oplog {

namespace {

constexpr const char* kStore = "oplog store";

// Oplog stores take no load factor.
constexpr AdminFlags kUpdateFlags{.uri = Offer::kRequired,
                                  .ssl = Offer::kYes,
                                  .writeConcern = Offer::kYes,
                                  .maxCapacityGB = Offer::kYes};

std::unique_ptr<cmdline::Command> ListBuilder() {
  // Adds a MAX CAPACITY GB column to the blockstore layout. Load factor stays in the table even
  // though these commands offer no such flag, so it prints <nil> unless the server sends one.
  return ListCommand("List backup oplog configurations.",
                     "NAME\tURI\tSSL\tLOAD FACTOR\tMAX CAPACITY GB{{range .Results}}\n"
                     "{{.ID}}\t{{.URI}}\t{{.SSL}}\t{{.LoadFactor}}\t{{.MaxCapacityGB}}{{end}}\n",
                     [](store::OplogsLister& store, cli::ListCommandOpts& opts) {
                       return store.ListOplogs(opts.NewListOptions());
                     });
}

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return DescribeCommand("Get a backup oplog configuration.",
                         "NAME\tURI\tSSL\tLOAD FACTOR\tMAX CAPACITY GB\n"
                         "{{.ID}}\t{{.URI}}\t{{.SSL}}\t{{.LoadFactor}}\t{{.MaxCapacityGB}}\n",
                         [](store::OplogsDescriber& store, cli::DescribeCommandOpts& opts) {
                           return store.GetOplog(opts.name);
                         });
}

std::unique_ptr<cmdline::Command> CreateBuilder() {
  // Create requires --name and --uri; a --loadFactor is refused as an unknown flag before any
  // request is sent.
  return CreateCommand<StoreOpts>(
      "Create a backup oplog configuration.", "Oplog configuration '{{.ID}}' created.\n",
      WithRequiredName(kUpdateFlags), kStore,
      [](store::OplogsCreator& store, StoreOpts& opts) { return store.CreateOplog(opts.NewBackupStore()); });
}

// The name stands only in the path: the record carries no id.
std::unique_ptr<cmdline::Command> UpdateBuilder() {
  // opts.ID stays unset, so the body carries only the flags given: update op1 --uri h:1 sends
  // {"uri":"h:1"} to the path ending in /op1. Without --uri the command fails, since the flag is
  // required here as well.
  return UpdateCommand<StoreOpts>(
      "Update a backup oplog configuration.", "Oplog configuration '{{.ID}}' updated.\n", kUpdateFlags, kStore,
      [](store::OplogsUpdater& store, StoreOpts& opts) { return store.UpdateOplog(opts.name, opts.NewBackupStore()); });
}

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  // The usage says <name> where the other store types say <ID>; the value reaches DeleteOplog as
  // opts.Entry either way.
  return DeleteCommand("delete <name>", "Delete a backup oplog configuration.", "Oplog configuration '%s' deleted\n",
                       "Oplog configuration not deleted",
                       [](store::OplogsDeleter& store, cli::DeleteCommandOpts& opts) {
                         return store.DeleteOplog(opts.Entry);
                       });
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  return StoreGroup("oplog", "Manage backup oplog configurations.",
                    {ListBuilder, DescribeBuilder, CreateBuilder, UpdateBuilder, DeleteBuilder});
}

}  // namespace tessocli::corvane::admin::oplog
