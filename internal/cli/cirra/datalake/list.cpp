/*
 * Builds dataLakes list, also ls, which takes no arguments and reads the project's lakes through
 * the store. It prints a NAME and STATE header, followed by one row per lake from the range over
 * the answer.
 */
#include "internal/cli/cirra/datalake/datalake.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/datalakes.h"
#include "tesseracirra/datalake_records.h"

namespace tessocli::cirra::datalake {

// The service answers every data lake at once: no paging flags.
std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::DescribeCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List Cirra Data Lakes for your project.",
       .args = require::NoArgs()},
      "NAME\tSTATE{{range.}}\n{{.Name}}\t{{.State}}{{end}}\n",
      [](store::DataLakeLister& store, cli::DescribeCommandOpts& opts) {
        return store.DataLakes(opts.ConfigProjectID());
      });
}

}  // namespace tessocli::cirra::datalake
