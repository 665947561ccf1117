/*
 * Builds the search index describe command. It takes one argument, checks it as an object ID
 * inside the run step, fetches it with SearchIndex for the configured project and the
 * --clusterName cluster, and prints it as a one-row table of ID, name, database and collection.
 */
#include "internal/cli/cirra/search/search.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/search_indexes.h"
#include "internal/validate/validate.h"
#include "tesseracirra/search_records.h"

namespace tessocli::cirra::search {

struct DescribeOpts : cli::DescribeCommandOpts {
  std::string clusterName;
};

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  auto opts = std::make_shared<DescribeOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "describe <ID>", .shortText = "Describe a search index for a cluster.", .args = require::ExactArgs(1)},
      "ID\tNAME\tDATABASE\tCOLLECTION\n{{.IndexID}}\t{{.Name}}\t{{.Database}}\t{{.CollectionName}}\n",
      [](store::SearchIndexDescriber& store, DescribeOpts& opts) -> Result<tesseracirra::SearchIndex> {
        // The check sits in the run step itself, so a malformed ID returns its validation error
        // without any store call.
        if (auto id = validate::ObjectID(opts.name); !id) return Fail(id.error());
        return store.SearchIndex(opts.ConfigProjectID(), opts.clusterName, opts.name);
      });
  AddClusterNameFlag(*cmd, opts->clusterName);
  return cmd;
}

}  // namespace tessocli::cirra::search
