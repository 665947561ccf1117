/*
 * Builds the `list` command (alias `ls`), which asks the store for the configured project's
 * database users with paging options and prints each user's name and database under a
 * tab-separated header.
 */
#include "internal/cli/cirra/dbusers/dbusers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/security.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::dbusers {

std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::ListCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List Cirra database users for your project.", .args = require::NoArgs()},
      "USERNAME\tDATABASE{{range .}}\n{{.Username}}\t{{.DatabaseName}}{{end}}\n",
      [](store::DatabaseUserLister& store, cli::ListCommandOpts& opts) {
        // The page and page size come from --page and --limit. With --page 2 --limit 5 the request
        // carries the query itemsPerPage=5&pageNum=2.
        return store.DatabaseUsers(opts.ConfigProjectID(), opts.NewListOptions());
      });
}

}  // namespace tessocli::cirra::dbusers
