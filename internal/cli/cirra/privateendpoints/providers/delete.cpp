/*
 * Builds a provider's `delete`/`rm`, which removes one endpoint service after a confirmation that
 * --force skips, then prints kDeleted or kNotDeleted.
 */
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"

namespace tessocli::cirra::privateendpoints::providers {

// The argument is the endpoint service; the question comes in the pre-run step.
std::unique_ptr<cmdline::Command> DeleteBuilder(const Provider& provider) {
  return cli::DeleteCommand(
      {.use = "delete <ID>", .aliases = {"rm"}, .shortText = std::string(provider.deleteShort),
       .args = require::ExactArgs(1)},
      std::string(kDeleted), std::string(kNotDeleted),
      [name = std::string(provider.name)](store::PrivateEndpointDeleter& store, cli::DeleteCommandOpts& opts) {
        // opts.Entry is the single argument; the e2e test turns `aws rm s1 --force` into DELETE
        // .../AWS/endpointService/s1.
        return store.DeletePrivateEndpoint(opts.ConfigProjectID(), name, opts.Entry);
      });
}

}  // namespace tessocli::cirra::privateendpoints::providers
