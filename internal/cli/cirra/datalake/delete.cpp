/*
 * Builds dataLakes delete <name>, also rm, which asks for confirmation unless --force is given and
 * deletes the named lake through the store. The name fills the %s of the success line, so lake1
 * prints Data Lake 'lake1' deleted.
 */
#include "internal/cli/cirra/datalake/datalake.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/datalakes.h"

namespace tessocli::cirra::datalake {

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <name>",
       .aliases = {"rm"},
       .shortText = "Delete a data lake from your project.",
       .args = require::ExactArgs(1),
       .argName = "name",
       .argDescription = "Name of the Cirra Data Lake to delete."},
      "Data Lake '%s' deleted\n", "Data Lake not deleted",
      [](store::DataLakeDeleter& store, cli::DeleteCommandOpts& opts) {
        return store.DeleteDataLake(opts.ConfigProjectID(), opts.Entry);
      });
}

}  // namespace tessocli::cirra::datalake
