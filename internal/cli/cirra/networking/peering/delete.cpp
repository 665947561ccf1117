/*
 * Defines `peering delete <ID>`, also `rm`, through the shared delete command. The single argument
 * arrives as Entry and is passed with the configured project to DeletePeeringConnection. Either
 * message is printed depending on the outcome.
 */
#include "internal/cli/cirra/networking/peering/peering.h"
#include "internal/cli/require/require.h"
#include "internal/store/peering.h"

namespace tessocli::cirra::networking::peering {

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <ID>",
       .aliases = {"rm"},
       .shortText = "Delete a peering connection from an Cirra project.",
       .args = require::ExactArgs(1)},
      "Peering connection '%s' deleted\n", "Peering connection not deleted",
      [](store::PeeringConnectionDeleter& store, cli::DeleteCommandOpts& opts) {
        return store.DeletePeeringConnection(opts.ConfigProjectID(), opts.Entry);
      });
}

}  // namespace tessocli::cirra::networking::peering
