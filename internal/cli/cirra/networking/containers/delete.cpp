/*
 * Builds `containers delete <ID>` (alias `rm`), which removes one network peering container of the
 * project. The ID argument arrives in opts.Entry and goes to the store with the project ID.
 */
#include "internal/cli/cirra/networking/containers/containers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/peering.h"

namespace tessocli::cirra::networking::containers {

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <ID>",
       .aliases = {"rm"},
       .shortText = "Remove one network peering container in an Cirra project.",
       .args = require::ExactArgs(1)},
      "Network peering container '%s' deleted\n", "Network peering container not deleted",
      [](store::ContainersDeleter& store, cli::DeleteCommandOpts& opts) {
        return store.DeleteContainer(opts.ConfigProjectID(), opts.Entry);
      });
}

}  // namespace tessocli::cirra::networking::containers
