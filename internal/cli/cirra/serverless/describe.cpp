/*
 * Defines `serverless describe`, alias get: the default Printing steps check the project, make the
 * store and set up the output, and the single instance answered prints through the tab-separated
 * template or through --output.
 */
#include "internal/cli/cirra/serverless/serverless.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/datalakes.h"
#include "tesseracirra/datalake_records.h"

namespace tessocli::cirra::serverless {

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe <instanceName>",
       .aliases = {"get"},
       .shortText = "Return one serverless instance in the specified project.",
       .longText = kReadOnlyRole,
       .args = require::ExactArgs(1),
       .argName = "instanceName",
       .argDescription = kInstanceNameDesc},
      "ID\tNAME\tTDB VER\tSTATE\n{{.ID}}\t{{.Name}}\t{{.TesseraVersion}}\t{{.StateName}}\n",
      [](store::ServerlessInstanceDescriber& store, cli::DescribeCommandOpts& opts) {
        // opts.name already holds the first positional argument, which is set before the steps
        // run.
        return store.ServerlessInstance(opts.ConfigProjectID(), opts.name);
      });
}

}  // namespace tessocli::cirra::serverless
