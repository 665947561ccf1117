/*
 * Builds the `organizations` branch of server usage from the shared owner template, scoped to the
 * profile's organization. Its three store calls list host assignments for a date range with
 * paging, read the organization's default server type, and update that type.
 */
#include "corvmgr/usage_records.h"
#include "internal/cli/corvane/serverusage/owner_branch.h"
#include "internal/cli/corvane/serverusage/serverusage.h"
#include "internal/store/server_usage.h"

namespace tessocli::corvane::serverusage {

std::unique_ptr<cmdline::Command> OrganizationsBuilder() {
  return OwnerBranch(
      {.group = "organizations", .noun = "organization", .aNoun = "an organization", .scope = cli::Scope::kOrg},
      [](store::OrganizationHostAssignmentLister& store, HostsListOpts& opts) {
        return store.OrganizationHostAssignments(
            opts.ConfigOrgID(),
            {.ListOptions = opts.NewListOptions(), .StartDate = opts.startDate, .EndDate = opts.endDate});
      },
      [](store::OrganizationServerTypeGetter& store, cli::DescribeCommandOpts& opts) {
        return store.OrganizationServerType(opts.ConfigOrgID());
      },
      [](store::OrganizationServerTypeUpdater& store, SetOpts& opts) {
        // Only Name is filled in on the server type that is sent.
        return store.UpdateOrganizationServerType(opts.ConfigOrgID(),
                                                  {.ServerType = corvmgr::ServerType{.Name = opts.name}});
      });
}

}  // namespace tessocli::corvane::serverusage
