/*
 * Builds a provider's `watch`, which polls one endpoint service until its status ends the wait and
 * then prints kWatchDone.
 */
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"
#include "tesseracirra/private_endpoints_records.h"

namespace tessocli::cirra::privateendpoints::providers {

// Polls the endpoint service until it is "AVAILABLE" or "FAILED"; a failed
// one ends the wait like an available one.
std::unique_ptr<cmdline::Command> WatchBuilder(const Provider& provider,
                                               std::shared_ptr<cli::WatchCommandOpts> opts) {
  return cli::WatchCommand(
      std::move(opts),
      {.use = "watch <name>", .shortText = std::string(provider.watchShort), .args = require::ExactArgs(1)},
      std::string(kWatchDone),
      [name = std::string(provider.name)](store::PrivateEndpointDescriber& store,
                                          cli::WatchCommandOpts& opts) -> Result<bool> {
        // Each poll is a fresh describe; a failed one ends the watch with that error, as the watch
        // test's deleted service shows.
        auto endpoint = store.PrivateEndpoint(opts.ConfigProjectID(), name, opts.name);
        if (!endpoint) return Fail(endpoint.error());
        // true ends the wait and false polls again. The match is exact: in the watch test, an
        // empty status and "available" in lower case both keep it polling, and each such poll
        // prints one dot.
        return endpoint->Status == "AVAILABLE" || endpoint->Status == "FAILED";
      });
}

}  // namespace tessocli::cirra::privateendpoints::providers
