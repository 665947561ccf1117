/*
 * Builds `regionalModes describe`/`get`, which reads the project's regionalized private endpoint
 * setting and prints it under an ENABLED header.
 */
#include "internal/cli/cirra/privateendpoints/regionalmodes/regionalmodes.h"
#include "internal/cli/command_builders.h"
#include "internal/store/private_endpoints.h"
#include "tesseracirra/private_endpoints_records.h"

namespace tessocli::cirra::privateendpoints::regionalmodes {

// Positional arguments are accepted and ignored.
std::unique_ptr<cmdline::Command> DescribeBuilder() {
  // With -o json the e2e test expects "enabled": false to be kept in the output, not dropped.
  return cli::DescribeCommand(
      {.use = "describe",
       .aliases = {"get"},
       .shortText = "Get the regionalized private endpoint setting for your Cirra project."},
      "ENABLED\n{{.Enabled}}\n",
      [](store::RegionalizedPrivateEndpointSettingDescriber& store, cli::DescribeCommandOpts& opts) {
        return store.RegionalizedPrivateEndpointSetting(opts.ConfigProjectID());
      });
}

}  // namespace tessocli::cirra::privateendpoints::regionalmodes
