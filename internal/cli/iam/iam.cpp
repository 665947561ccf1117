/*
 * Builds the iam command and adds, in table order, only the groups that GroupFilter accepts for
 * the given words. Its persistent pre-run defaults the service to the cloud when the profile names
 * none. It then returns whatever the credential check returns.
 */
#include "internal/cli/iam/iam.h"

#include <ranges>
#include <string_view>
#include <utility>


#include "internal/cli/group_filter.h"
#include "internal/cli/iam/globalaccesslists/globalaccesslists.h"
#include "internal/cli/iam/globalapikeys/globalapikeys.h"
#include "internal/cli/iam/organizations/organizations.h"
#include "internal/cli/iam/projects/projects.h"
#include "internal/cli/iam/teams/teams.h"
#include "internal/cli/iam/users/users.h"
#include "internal/config/profile.h"
#include "internal/validate/validate.h"

namespace tessocli::iam {

namespace {

using GroupBuilder = std::unique_ptr<cmdline::Command> (*)();

// In adding order, which is the order of the help listing.
constexpr std::pair<std::string_view, GroupBuilder> kIamGroups[] = {
    {"projects", projects::Builder},
    {"organizations", organizations::Builder},
    {"globalApiKeys", globalapikeys::Builder},
    {"globalAccessLists", globalaccesslists::Builder},
    {"users", users::Builder},
    {"teams", teams::Builder},
};

}  // namespace

std::unique_ptr<cmdline::Command> Builder(std::span<const std::string> words) {
  // The group has no run step of its own.
  auto cmd = std::make_unique<cmdline::Command>("iam");
  cmd->Short = "Organization and projects operations.";
  cmd->Long = "Identity and Access Management.";
  cmd->Annotations["toc"] = "true";
  cmd->PersistentPreRunE = [](cmdline::Command&, const cmdline::ArgList&) -> Status {
    // The default must be set before the check, because the credentials are validated against the
    // chosen service.
    if (config::Service().empty()) config::SetService(config::CloudService);
    return validate::Credentials();
  };
  // The filter sees the words together with every group name the table holds.
  const cli::GroupFilter only(words, kIamGroups | std::views::keys);
  for (const auto& [use, build] : kIamGroups) {
    // A group's builder runs only when the filter accepts its name, so a skipped group's commands
    // are never built.
    if (only.Builds(use)) cmd->AddCommand(build());
  }
  return cmd;
}

}  // namespace tessocli::iam
