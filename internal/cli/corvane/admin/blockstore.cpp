// admin backups blockstores: snapshot stores that are Tessera databases.
#include "corvmgr/backup_admin_records.h"
#include "internal/cli/corvane/admin/admin.h"
#include "internal/cli/corvane/admin/store_commands.h"
#include "internal/store/backup_admin.h"

namespace tessocli::corvane::admin::blockstore {

namespace {

constexpr const char* kStore = "blockstore";

std::unique_ptr<cmdline::Command> ListBuilder() {
  // The header ends without a newline and each row starts with one, so a page of two records
  // prints the header, two rows and a final newline. Tabs become the aligned columns the tests
  // expect, and a missing SSL or load factor prints as <nil>.
  return ListCommand("List backup blockstore configurations.",
                     "NAME\tURI\tSSL\tLOAD FACTOR{{range .Results}}\n"
                     "{{.ID}}\t{{.URI}}\t{{.SSL}}\t{{.LoadFactor}}{{end}}\n",
                     [](store::BlockstoresLister& store, cli::ListCommandOpts& opts) {
                       // The list options carry the paging flags; the tests see --page 2 sent as
                       // pageNum=2.
                       return store.ListBlockstores(opts.NewListOptions());
                     });
}

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return DescribeCommand("Get a backup blockstore configuration.",
                         "NAME\tURI\tSSL\tLOAD FACTOR\n{{.ID}}\t{{.URI}}\t{{.SSL}}\t{{.LoadFactor}}\n",
                         [](store::BlockstoresDescriber& store, cli::DescribeCommandOpts& opts) {
                           return store.DescribeBlockstore(opts.name);
                         });
}

std::unique_ptr<cmdline::Command> CreateBuilder() {
  // Name and URI are required and the rest are optional; the tests also pass --label, --assignment
  // and --encryptedCredentials here and see them in the body.
  return CreateCommand<StoreOpts>(
      "Create a backup blockstore configuration.", "Blockstore configuration '{{.ID}}' created.\n",
      {.name = Offer::kRequired,
       .uri = Offer::kRequired,
       .ssl = Offer::kYes,
       .writeConcern = Offer::kYes,
       .loadFactor = Offer::kYes,
       .maxCapacityGB = Offer::kYes},
      kStore,
      [](store::BlockstoresCreator& store, StoreOpts& opts) { return store.CreateBlockstore(opts.NewBackupStore()); });
}

std::unique_ptr<cmdline::Command> UpdateBuilder() {
  // Update offers no name flag, because the store is named by the positional argument, e.g. update
  // bs1.
  return UpdateCommand<StoreOpts>("Update a backup blockstore configuration.",
                                  "Blockstore configuration '{{.ID}}' updated.\n",
                                  {.uri = Offer::kYes,
                                   .ssl = Offer::kYes,
                                   .writeConcern = Offer::kYes,
                                   .loadFactor = Offer::kYes,
                                   .maxCapacityGB = Offer::kYes},
                                  kStore, [](store::BlockstoresUpdater& store, StoreOpts& opts) {
                                    // UpdateBlockstore gets only the record, so the id must be
                                    // copied in before NewBackupStore builds it. With --ssl=false
                                    // and --loadFactor 0 the body is just {"id":"bs1"}.
                                    opts.ID = opts.name;
                                    return store.UpdateBlockstore(opts.NewBackupStore());
                                  });
}

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  // Without --force the command prompts first, and on a refusal it prints the refusal text given
  // here and sends nothing.
  return DeleteCommand("delete <ID>", "Delete a backup blockstore configuration.",
                       "Blockstore configuration '%s' deleted\n", "Blockstore configuration not deleted",
                       [](store::BlockstoresDeleter& store, cli::DeleteCommandOpts& opts) {
                         return store.DeleteBlockstore(opts.Entry);
                       });
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  return StoreGroup("blockstores", "Manage backup blockstore configurations.",
                    {ListBuilder, DescribeBuilder, CreateBuilder, UpdateBuilder, DeleteBuilder});
}

}  // namespace tessocli::corvane::admin::blockstore
