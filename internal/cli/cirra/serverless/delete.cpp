/*
 * Defines `serverless delete`, alias rm: the Deleting chain checks the project, makes the store,
 * takes the first argument as the entry and asks for confirmation unless --force is given; the
 * store call then deletes that entry, and the entry's name fills the "%s" of the success text.
 */
#include "internal/cli/cirra/serverless/serverless.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/datalakes.h"

namespace tessocli::cirra::serverless {

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <instanceName>",
       .aliases = {"rm"},
       .shortText = "Remove a serverless instance from your project.",
       .longText = kOwnerRole,
       .args = require::ExactArgs(1),
       .argName = "instanceName",
       .argDescription = "Name of the instance to delete."},
      "Serverless instance '%s' deleted\n", "Serverless instance not deleted",
      [](store::ServerlessInstanceDeleter& store, cli::DeleteCommandOpts& opts) {
        return store.DeleteServerlessInstance(opts.ConfigProjectID(), opts.Entry);
      });
}

}  // namespace tessocli::cirra::serverless
