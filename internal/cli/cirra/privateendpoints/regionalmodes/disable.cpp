/*
 * Builds `regionalModes disable`, which sets the project's regionalized private endpoint setting
 * to false and prints a fixed confirmation.
 */
#include "internal/cli/cirra/privateendpoints/regionalmodes/regionalmodes.h"
#include "internal/cli/command_builders.h"
#include "internal/store/private_endpoints.h"
#include "tesseracirra/private_endpoints_records.h"

namespace tessocli::cirra::privateendpoints::regionalmodes {

// Positional arguments are accepted and ignored.
std::unique_ptr<cmdline::Command> DisableBuilder() {
  return cli::DescribeCommand(
      {.use = "disable", .shortText = "Disable the regionalized private endpoint setting for your Cirra project."},
      "Regionalized private endpoint setting disabled.\n",
      [](store::RegionalizedPrivateEndpointSettingUpdater& store, cli::DescribeCommandOpts& opts) {
        // The e2e test expects the PATCH body to be the bare boolean false, not an object; the
        // printed text ignores whatever the service answers.
        return store.UpdateRegionalizedPrivateEndpointSetting(opts.ConfigProjectID(), false);
      });
}

}  // namespace tessocli::cirra::privateendpoints::regionalmodes
