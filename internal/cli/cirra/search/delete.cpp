/*
 * Builds the search index delete command, with alias rm and exactly one argument. Its step list
 * covers the scope check, store, entry, the ObjectID check on Entry and confirmation. The action
 * calls DeleteSearchIndex with the configured project, the --clusterName cluster and that entry,
 * then prints the deleted ID or the not-deleted message.
 */
#include "internal/cli/cirra/search/search.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/search_indexes.h"
#include "internal/validate/validate.h"

namespace tessocli::cirra::search {

struct DeleteOpts : cli::DeleteCommandOpts {
  std::string clusterName;

  // Fails when Entry is not a valid object ID; registered as the delete command's Check step.
  Status Validate() const { return validate::ObjectID(Entry); }
};

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  auto opts = std::make_shared<DeleteOpts>();
  auto cmd = cli::DeleteCommand(
      opts,
      {.use = "delete <ID>", .aliases = {"rm"}, .shortText = "Delete a search index from a cluster.",
       .args = require::ExactArgs(1)},
      "Index '%s' deleted\n", "Index not deleted",
      {cli::CheckScope, cli::Store, cli::Entry, cli::Check(&DeleteOpts::Validate), cli::Confirm},
      [](store::SearchIndexDeleter& store, DeleteOpts& opts) {
        return store.DeleteSearchIndex(opts.ConfigProjectID(), opts.clusterName, opts.Entry);
      });
  AddClusterNameFlag(*cmd, opts->clusterName);
  return cmd;
}

}  // namespace tessocli::cirra::search
