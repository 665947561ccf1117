/*
 * Defines `serverless list`, alias ls, which takes no arguments and prints the project's instances
 * through the template: a header line, then one row for each entry of Results.
 */
#include "internal/cli/cirra/serverless/serverless.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/datalakes.h"
#include "tesseracirra/datalake_records.h"

namespace tessocli::cirra::serverless {

std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::ListCommand(
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "Return all serverless instances in the specified project.",
       .longText = kReadOnlyRole,
       .args = require::NoArgs()},
      "ID\tNAME\tTDB VER\tSTATE{{range .Results}}\n"
      "{{.ID}}\t{{.Name}}\t{{.TesseraVersion}}\t{{.StateName}}{{end}}\n",
      [](store::ServerlessInstanceLister& store, cli::ListCommandOpts& opts) {
        // NewListOptions carries --page and --limit; for example, --page 2 --limit 1 goes out as
        // ?itemsPerPage=1&pageNum=2.
        return store.ServerlessInstances(opts.ConfigProjectID(), opts.NewListOptions());
      });
}

}  // namespace tessocli::cirra::serverless
