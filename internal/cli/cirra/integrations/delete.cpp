#include "internal/cli/cirra/integrations/integrations.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/networking.h"

namespace tessocli::cirra::integrations {

// The type is sent as typed; the service refuses one it does not hold.
std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <TYPE>",
       .aliases = {"rm"},
       .shortText = "Delete a third party integration",
       .args = require::ExactArgs(1)},
      "Integration '%s' deleted\n", "Integration not deleted",
      [](store::IntegrationDeleter& store, cli::DeleteCommandOpts& opts) {
        return store.DeleteIntegration(opts.ConfigProjectID(), opts.Entry);
      });
}

}  // namespace tessocli::cirra::integrations
