#include "internal/cli/cirra/privateendpoints/privateendpoints.h"
#include "internal/cli/cirra/privateendpoints/watch.h"
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"
#include "tesseracirra/private_endpoints_records.h"

namespace tessocli::cirra::privateendpoints {

// Polls the private link until it waits for the user, has failed or is
// available: a link that is up never changes again, so waiting on would
// never end.
std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<WatchOpts> opts) {
  auto cmd = cli::WatchCommand(
      opts,
      {.use = "watch <name>",
       .shortText = "Watch for a private endpoint to be available.",
       .args = require::ExactArgs(1)},
      std::string(providers::kWatchDone),
      [](store::PrivateEndpointDescriberDeprecated& store, WatchOpts& opts) -> Result<bool> {
        auto link = store.PrivateEndpointDeprecated(opts.ConfigProjectID(), opts.name);
        if (!link) return Fail(link.error());
        return link->Status == "WAITING_FOR_USER" || link->Status == "FAILED" || link->Status == "AVAILABLE";
      });
  cmd->Deprecated = "Please use tessocli cirra privateEndpoints aws watch [--projectId projectId]";
  cmd->Flags().StringVar(&opts->provider, "provider", "AWS", std::string(kProviderUsage));
  return cmd;
}

std::unique_ptr<cmdline::Command> WatchBuilder() { return WatchBuilder(std::make_shared<WatchOpts>()); }

}  // namespace tessocli::cirra::privateendpoints
