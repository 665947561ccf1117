/*
 * Builds the describe command that asks the store for the connection status of the configured
 * organisation (--orgId, else the profile's). The result is printed through a template that reads
 * its Status field.
 */
#include "corvmgr/operations_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/livemigrations/livemigrations.h"
#include "internal/store/feature_policies.h"

namespace tessocli::corvane::livemigrations {

std::unique_ptr<cmdline::Command> LinkDescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe",
       .aliases = {"get"},
       .shortText = "Return the status of the connection between the specified source organization and the target "
                    "Tessera Cirra organization.",
       .longText = kLinkLong,
       .scope = cli::Scope::kOrg},
      "Organization Link status: '{{.Status}}'\n",
      [](store::OrganizationsDescriber& store, cli::DescribeCommandOpts& opts) {
        // No positional argument is read; the organisation comes only from ConfigOrgID.
        return store.OrganizationConnectionStatus(opts.ConfigOrgID());
      });
}

}  // namespace tessocli::corvane::livemigrations
