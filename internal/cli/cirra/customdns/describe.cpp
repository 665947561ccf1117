/*
 * Builds customDns aws describe, also reachable as get; it reads the project's custom DNS setting
 * through the store and prints it under an ENABLED header, so an enabled project prints ENABLED
 * then true.
 */
#include "internal/cli/cirra/customdns/customdns.h"
#include "internal/cli/command_builders.h"
#include "internal/store/networking.h"
#include "tesseracirra/networking_records.h"

namespace tessocli::cirra::customdns {

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe",
       .aliases = {"get"},
       .shortText = "Describe the custom DNS configuration of an Cirra project’s cluster deployed to AWS."},
      "ENABLED\n{{.Enabled}}\n", [](store::CustomDNSDescriber& store, cli::DescribeCommandOpts& opts) {
        return store.DescribeCustomDNS(opts.ConfigProjectID());
      });
}

}  // namespace tessocli::cirra::customdns
