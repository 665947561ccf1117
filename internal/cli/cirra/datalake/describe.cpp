/*
 * Builds dataLakes describe <name>, which fetches one lake by name through the store and prints
 * its name and state in tab-separated columns; the tests show them aligned, as lake1 ACTIVE under
 * NAME STATE.
 */
#include "internal/cli/cirra/datalake/datalake.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/datalakes.h"
#include "tesseracirra/datalake_records.h"

namespace tessocli::cirra::datalake {

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe <name>",
       .shortText = "Return a specific data lake.",
       .args = require::ExactArgs(1),
       .argName = "name",
       .argDescription = "Name of the Cirra Data Lake to retrieve."},
      "NAME\tSTATE\n{{.Name}}\t{{.State}}\n",
      [](store::DataLakeDescriber& store, cli::DescribeCommandOpts& opts) {
        return store.DataLake(opts.ConfigProjectID(), opts.name);
      });
}

}  // namespace tessocli::cirra::datalake
