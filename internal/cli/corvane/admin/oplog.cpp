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
  auto opts = std::make_shared<StoreOpts>();
  auto cmd = CreateCommand(opts, "Create a backup oplog configuration.", "Oplog configuration '{{.ID}}' created.\n",
                           [](store::OplogsCreator& store, StoreOpts& opts) {
                             return store.CreateOplog(opts.NewBackupStore());
                           });
  AdminFlags flags = kUpdateFlags;
  flags.name = Offer::kRequired;
  AddAdminFlags(*cmd, *opts, flags, kStore);
  return cmd;
}

// The name stands only in the path: the record carries no id.
std::unique_ptr<cmdline::Command> UpdateBuilder() {
  auto opts = std::make_shared<StoreOpts>();
  auto cmd = UpdateCommand(opts, "Update a backup oplog configuration.", "Oplog configuration '{{.ID}}' updated.\n",
                           [](store::OplogsUpdater& store, StoreOpts& opts) {
                             return store.UpdateOplog(opts.name, opts.NewBackupStore());
                           });
  AddAdminFlags(*cmd, *opts, kUpdateFlags, kStore);
  return cmd;
}

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return DeleteCommand("delete <name>", "Delete a backup oplog configuration.", "Oplog configuration '%s' deleted\n",
                       "Oplog configuration not deleted",
                       [](store::OplogsDeleter& store, cli::DeleteCommandOpts& opts) {
                         return store.DeleteOplog(opts.Entry);
                       });
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("oplog", "Manage backup oplog configurations.");
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(UpdateBuilder());
  cmd->AddCommand(DeleteBuilder());
  return cmd;
}

}  // namespace tessocli::corvane::admin::oplog
