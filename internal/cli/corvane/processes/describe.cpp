/*
 * Builds the `describe` leaf, also reachable as `get`. It takes exactly one host identifier, asks
 * the store for that host in the profile's project, and prints a header row with one data row.
 */
#include "corvmgr/hosts_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/processes/processes.h"
#include "internal/cli/require/require.h"
#include "internal/store/hosts.h"

namespace tessocli::corvane::processes {

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe <ID>",
       .aliases = {"get"},
       .shortText = "Describe Tessera processes for your project.",
       .args = require::ExactArgs(1)},
      "ID\tTYPE\tHOSTNAME\tPORT\n{{.ID}}\t{{.TypeName}}\t{{.Hostname}}\t{{.Port}}\n",
      [](store::HostDescriber& store, cli::DescribeCommandOpts& opts) {
        // The project comes from the configuration rather than a flag. An empty identifier is
        // refused before any request is sent.
        return store.Host(opts.ConfigProjectID(), opts.name);
      });
}

}  // namespace tessocli::corvane::processes
