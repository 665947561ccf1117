/*
 * Builds customDns aws disable, which sends the project's custom DNS setting as off through the
 * store; its default text has no fields, so the printed line never depends on the service's
 * answer.
 */
#include "internal/cli/cirra/customdns/customdns.h"
#include "internal/cli/command_builders.h"
#include "internal/store/networking.h"
#include "tesseracirra/networking_records.h"

namespace tessocli::cirra::customdns {

std::unique_ptr<cmdline::Command> DisableBuilder() {
  return cli::DescribeCommand(
      {.use = "disable",
       .shortText = "Disable the custom DNS configuration of an Cirra project’s cluster deployed to AWS."},
      "DNS configuration disabled.\n", [](store::CustomDNSDisabler& store, cli::DescribeCommandOpts& opts) {
        return store.DisableCustomDNS(opts.ConfigProjectID());
      });
}

}  // namespace tessocli::cirra::customdns
