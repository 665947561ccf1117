/*
 * Builds the `projects` branch of serverUsage by handing OwnerBranch three store calls, each keyed
 * by the profile's project ID: listing host assignments with paging and the date range, reading
 * the default server type, and setting it.
 */
#include "corvmgr/usage_records.h"
#include "internal/cli/corvane/serverusage/owner_branch.h"
#include "internal/cli/corvane/serverusage/serverusage.h"
#include "internal/store/server_usage.h"

namespace tessocli::corvane::serverusage {

std::unique_ptr<cmdline::Command> ProjectsBuilder() {
  return OwnerBranch(
      {.group = "projects", .noun = "project", .aNoun = "a project", .scope = cli::Scope::kProject},
      [](store::ProjectHostAssignmentLister& store, HostsListOpts& opts) {
        return store.ProjectHostAssignments(
            opts.ConfigProjectID(),
            {.ListOptions = opts.NewListOptions(), .StartDate = opts.startDate, .EndDate = opts.endDate});
      },
      [](store::ProjectServerTypeGetter& store, cli::DescribeCommandOpts& opts) {
        return store.ProjectServerType(opts.ConfigProjectID());
      },
      [](store::ProjectServerTypeUpdater& store, SetOpts& opts) {
        // Only the name is sent; the e2e test expects the body
        // {"serverType":{"name":"PRODUCTION_SERVER"}} with no label.
        return store.UpdateProjectServerType(opts.ConfigProjectID(),
                                             {.ServerType = corvmgr::ServerType{.Name = opts.name}});
      });
}

}  // namespace tessocli::corvane::serverusage
