/*
 * Builds customDns aws enable, which sends the project's setting as on, a body of
 * {"enabled":true}; the default text has no fields, while -o json prints the answer the service
 * returned.
 */
#include "internal/cli/cirra/customdns/customdns.h"
#include "internal/cli/command_builders.h"
#include "internal/store/networking.h"
#include "tesseracirra/networking_records.h"

namespace tessocli::cirra::customdns {

std::unique_ptr<cmdline::Command> EnableBuilder() {
  return cli::DescribeCommand(
      {.use = "enable",
       .shortText = "Enable the custom DNS configuration of an Cirra project’s cluster deployed to AWS."},
      "DNS configuration enabled.\n", [](store::CustomDNSEnabler& store, cli::DescribeCommandOpts& opts) {
        return store.EnableCustomDNS(opts.ConfigProjectID());
      });
}

}  // namespace tessocli::cirra::customdns
