/*
 * Builds the search index list command, with alias ls and no arguments; --clusterName, --db and
 * --collection are all required. Those three values, together with the options from
 * NewListOptions, go to SearchIndexes, and the result prints as a header followed by one row per
 * index.
 */
#include "internal/cli/cirra/search/search.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/search_indexes.h"
#include "tesseracirra/search_records.h"

namespace tessocli::cirra::search {

struct ListOpts : cli::ListCommandOpts {
  std::string clusterName;
  std::string dbName;
  std::string collName;
};

std::unique_ptr<cmdline::Command> ListBuilder() {
  auto opts = std::make_shared<ListOpts>();
  // The template prints the header, then a newline and a row for each index, then a final newline.
  // Two indexes give three lines, and none gives the header alone.
  auto cmd = cli::ListCommand(
      opts,
      {.use = "list", .aliases = {"ls"}, .shortText = "List Cirra search indexes for a cluster.", .args = require::NoArgs()},
      "ID\tNAME\tDATABASE\tCOLLECTION{{range .}}\n{{.IndexID}}\t{{.Name}}\t{{.Database}}\t{{.CollectionName}}{{end}}\n",
      [](store::SearchIndexLister& store, ListOpts& opts) {
        return store.SearchIndexes(opts.ConfigProjectID(), opts.clusterName, opts.dbName, opts.collName,
                                   opts.NewListOptions());
      });
  AddClusterNameFlag(*cmd, opts->clusterName);
  // Unlike in create, db and collection here are plain required flags, not deprecated ones.
  cmd->Flags().StringVar(&opts->dbName, "db", "", cli::usage::Database);
  cmd->Flags().StringVar(&opts->collName, "collection", "", cli::usage::Collection);
  (void)cmd->MarkFlagRequired("db");
  (void)cmd->MarkFlagRequired("collection");
  return cmd;
}

}  // namespace tessocli::cirra::search
