/*
 * Builds the search index create command. Its options join the describe-command options with the
 * shared IndexOpts. The CheckIndexSource prepare step settles where the index comes from, either
 * --file with no argument or flags plus one name argument, and then runs validateOpts. The run
 * step copies name into indexName, builds the index with newSearchIndex and passes it to the
 * store's CreateSearchIndexes for the configured project and the --clusterName cluster, printing
 * the index name on success.
 */
#include "internal/cli/cirra/search/search.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/search_indexes.h"
#include "tesseracirra/search_records.h"

namespace tessocli::cirra::search {

struct CreateOpts : cli::DescribeCommandOpts, IndexOpts {
  std::string clusterName;

  // Without --file the index is described by flags and named by the argument.
  Status CheckIndexSource(cmdline::Command& c, const cmdline::ArgList& args) const {
    // Without --file, --db and --collection become required and exactly one argument is needed. So
    // "create idx --db d --collection c --dynamic" passes this check, while the same flags with no
    // argument fail.
    if (filename.empty()) {
      (void)c.MarkFlagRequired("db");
      (void)c.MarkFlagRequired("collection");
      // The command's MaximumNArgs(1) allows zero arguments; the flag form narrows that to exactly
      // one.
      if (auto one = require::ExactArgs(1)(c, args); !one) return one;
    } else if (!args.empty()) {
      // With --file the whole index comes from the file, so a positional name is refused, as in
      // "create --file index.json idx".
      return Fail(Error("when passing --file no indexName should be provided"));
    }
    return validateOpts();
  }
};

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<CreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create [indexName]", .shortText = "Create a search index for a cluster.", .args = require::MaximumNArgs(1)},
      "Index {{.Name}} created.\n", {cli::Prepare(&CreateOpts::CheckIndexSource), cli::Printing},
      [](store::SearchIndexCreator& store, CreateOpts& opts) -> Result<tesseracirra::SearchIndex> {
        // With --file, newSearchIndex ignores this and returns the file's contents as they are.
        opts.indexName = opts.name;
        auto index = opts.newSearchIndex();
        if (!index) return Fail(index.error());
        // Handed over: a large index from a file is let go once it is encoded.
        return store.CreateSearchIndexes(opts.ConfigProjectID(), opts.clusterName, std::move(*index));
      });
  AddClusterNameFlag(*cmd, opts->clusterName);
  // false means create gets no --indexName flag, so the name can come only from the argument or
  // the file.
  AddIndexFlags(*cmd, *opts, false);
  return cmd;
}

}  // namespace tessocli::cirra::search
