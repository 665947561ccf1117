/*
 * Builds `update <ID>`, which sends one cluster's search index to the store's update call under
 * the given ID. Before the run, CheckIndexSource decides which flags the index needs and applies
 * the shared IndexOpts checks. The run then builds the index from the file or the flags, and the
 * printing step shows the reply through the one-line template.
 */
#include "internal/cli/cirra/search/search.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/search_indexes.h"
#include "tesseracirra/search_records.h"

namespace tessocli::cirra::search {

// The ID argument reaches the store as name, from the describe options, and the index itself comes
// from the IndexOpts half.
struct UpdateOpts : cli::DescribeCommandOpts, IndexOpts {
  std::string clusterName;

  // Without --file the index is described by flags.
  Status CheckIndexSource(cmdline::Command& c, const cmdline::ArgList&) const {
    if (filename.empty()) {
      // The requirement is set here, not when the flags are bound, so that naming a file lifts it;
      // update binds --indexName, so all three names exist.
      for (const char* required : {"indexName", "db", "collection"}) (void)c.MarkFlagRequired(required);
    }
    return validateOpts();
  }
};

std::unique_ptr<cmdline::Command> UpdateBuilder() {
  auto opts = std::make_shared<UpdateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "update <ID>", .shortText = "Update a search index for a cluster.", .args = require::ExactArgs(1)},
      "Index {{.Name}} updated.\n", {cli::Prepare(&UpdateOpts::CheckIndexSource), cli::Printing},
      [](store::SearchIndexUpdater& store, UpdateOpts& opts) -> Result<tesseracirra::SearchIndex> {
        // A failed read or build, such as a missing file, returns before any request is sent.
        auto index = opts.newSearchIndex();
        if (!index) return Fail(index.error());
        // The identifier is sent as given, without a format check.
        return store.UpdateSearchIndexes(opts.ConfigProjectID(), opts.clusterName, opts.name, *index);
      });
  AddClusterNameFlag(*cmd, opts->clusterName);
  AddIndexFlags(*cmd, *opts, true);
  return cmd;
}

}  // namespace tessocli::cirra::search
