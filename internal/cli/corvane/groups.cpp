/*
 * Builds a management-server root command and fills it with the groups its tree offers. A fixed
 * table gives each group's word, its builder, and whether it belongs to every tree or only to
 * Tree::kCorvane. Offers applies that rule, and ManagerGroupNames passes the offered names to a
 * GroupFilter together with the command-line words, which decides which groups are constructed.
 * The root's pre-run hook sets the tree's service and checks credentials for commands under it,
 * except one optional keyless path.
 */
#include "internal/cli/corvane/groups.h"

#include <array>
#include <memory>

#include "internal/cli/alerts/alerts.h"
#include "internal/cli/corvane/admin/admin.h"
#include "internal/cli/corvane/agents/agents.h"
#include "internal/cli/corvane/automation/automation.h"
#include "internal/cli/corvane/backups/backups.h"
#include "internal/cli/corvane/clusters/clusters.h"
#include "internal/cli/corvane/dbusers/dbusers.h"
#include "internal/cli/corvane/diagnosearchives/diagnosearchives.h"
#include "internal/cli/corvane/featurepolicies/featurepolicies.h"
#include "internal/cli/corvane/livemigrations/livemigrations.h"
#include "internal/cli/corvane/logs/logs.h"
#include "internal/cli/corvane/maintenancewindows/maintenancewindows.h"
#include "internal/cli/corvane/metrics/metrics.h"
#include "internal/cli/corvane/monitoring/monitoring.h"
#include "internal/cli/corvane/owner/owner.h"
#include "internal/cli/corvane/processes/processes.h"
#include "internal/cli/corvane/security/security.h"
#include "internal/cli/corvane/serverusage/serverusage.h"
#include "internal/cli/corvane/servers/servers.h"
#include "internal/cli/corvane/softwarecomponents/softwarecomponents.h"
#include "internal/cli/corvane/versionmanifest/versionmanifest.h"
#include "internal/cli/events/events.h"
#include "internal/cli/group_filter.h"
#include "internal/cli/performanceadvisor/performanceadvisor.h"
#include "internal/cmdline/command.h"
#include "internal/config/profile.h"
#include "internal/validate/validate.h"

namespace tessocli::corvane {

namespace {

using GroupBuilder = std::unique_ptr<cmdline::Command> (*)();

// Offers treats kSelfHostedOnly as Tree::kCorvane only; any other tree takes kBothTrees groups
// alone.
enum class Offered { kBothTrees, kSelfHostedOnly };

// use is the group's command word, matched by the filter and listed by ManagerGroupNames.
struct ManagerGroup {
  std::string_view use;
  GroupBuilder build;  // nullptr while the group is not written yet
  Offered offered;
};

constexpr auto kBoth = Offered::kBothTrees;
constexpr auto kCorvaneOnly = Offered::kSelfHostedOnly;

// In adding order. A group joins both trees, or Corvane's alone, by filling in
// its builder on its own line, e.g.
// ManagerGroup{"owner", owner::Builder, kCorvaneOnly},
// with its header included here and its library among this module's DEPS.
constexpr std::array kManagerGroups = {
    ManagerGroup{"clusters", clusters::Builder, kBoth},
    ManagerGroup{"alerts", alerts::Builder, kBoth},
    ManagerGroup{"backups", backups::Builder, kBoth},
    ManagerGroup{"servers", servers::Builder, kBoth},
    ManagerGroup{"automation", automation::Builder, kBoth},
    ManagerGroup{"security", security::Builder, kBoth},
    ManagerGroup{"dbusers", dbusers::Builder, kBoth},
    ManagerGroup{"owner", owner::Builder, kCorvaneOnly},
    ManagerGroup{"events", events::Builder, kBoth},
    ManagerGroup{"monitoring", monitoring::Builder, kBoth},
    ManagerGroup{"processes", processes::Builder, kBoth},
    ManagerGroup{"metrics", metrics::Builder, kBoth},
    ManagerGroup{"logs", logs::Builder, kBoth},
    ManagerGroup{"agents", agents::Builder, kBoth},
    ManagerGroup{"diagnoseArchives", diagnosearchives::Builder, kCorvaneOnly},
    ManagerGroup{"maintenanceWindows", maintenancewindows::Builder, kBoth},
    ManagerGroup{"performanceAdvisor", performanceadvisor::Builder, kBoth},
    ManagerGroup{"versionManifest", versionmanifest::Builder, kCorvaneOnly},
    ManagerGroup{"admin", admin::Builder, kCorvaneOnly},
    ManagerGroup{"softwareComponents", softwarecomponents::Builder, kCorvaneOnly},
    ManagerGroup{"featurePolicies", featurepolicies::Builder, kBoth},
    ManagerGroup{"serverUsage", serverusage::Builder, kCorvaneOnly},
    ManagerGroup{"liveMigrations", livemigrations::Builder, kBoth},
};

// For example, owner, marked kCorvaneOnly, is offered only in Tree::kCorvane, while clusters is
// offered in every tree.
bool Offers(Tree tree, const ManagerGroup& group) {
  return tree == Tree::kCorvane || group.offered == Offered::kBothTrees;
}

// A group is built only when it has a builder, is offered in this tree, and passes the filter, so
// groups the words exclude are never constructed. Groups are added in table order.
void AddManagerGroups(cmdline::Command& root, Tree tree, const cli::GroupFilter& only) {
  for (const ManagerGroup& group : kManagerGroups) {
    if (group.build != nullptr && Offers(tree, group) && only.Builds(group.use)) root.AddCommand(group.build());
  }
}

}  // namespace

std::unique_ptr<cmdline::Command> BuildManagerRoot(const ManagerRoot& root, std::span<const std::string> words) {
  auto cmd = std::make_unique<cmdline::Command>(std::string(root.use));
  cmd->Aliases = {std::string(root.alias)};
  cmd->Short = root.short_text;
  cmd->Annotations["toc"] = "true";
  // Copies of the service and the keyless path are captured rather than root itself.
  cmd->PersistentPreRunE = [service = root.service, keyless = root.keyless_path](
                               cmdline::Command& c, const cmdline::ArgList&) -> Status {
    // The service is set first, so it also applies on the keyless path, where credentials are
    // skipped.
    config::SetService(service);
    // An empty keyless path exempts nothing; otherwise only the command whose full path equals it
    // runs without the credential check.
    if (!keyless.empty() && c.CommandPath() == keyless) return Ok();
    return validate::Credentials();
  };
  // The filter sees every group name offered in this tree, including entries without a builder.
  AddManagerGroups(*cmd, root.tree, cli::GroupFilter(words, ManagerGroupNames(root.tree)));
  return cmd;
}

// Returns offered names in table order; unlike AddManagerGroups, it keeps entries whose builder is
// null.
std::vector<std::string_view> ManagerGroupNames(Tree tree) {
  std::vector<std::string_view> names;
  for (const ManagerGroup& group : kManagerGroups) {
    if (Offers(tree, group)) names.push_back(group.use);
  }
  return names;
}

}  // namespace tessocli::corvane
