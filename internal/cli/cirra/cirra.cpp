/*
 * Builds the `cirra` command, which is the parent of every group listed in the table above. Its
 * persistent pre-run hook fills in the service when the profile leaves it empty. The hook then
 * checks credentials, except for a command named quickstart. The groups are added by walking the
 * table in order. A filter made from the run's words decides, name by name, whether each group's
 * builder is called, so a run aimed at one group need not build the others.
 */
#include "internal/cli/cirra/cirra.h"

#include <ranges>
#include <string_view>
#include <utility>

#include "internal/cli/alerts/alerts.h"
#include "internal/cli/cirra/accesslists/accesslists.h"
#include "internal/cli/cirra/accesslogs/accesslogs.h"
#include "internal/cli/cirra/backup/backup.h"
#include "internal/cli/cirra/cloudproviders/cloudproviders.h"
#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/cirra/customdbroles/customdbroles.h"
#include "internal/cli/cirra/customdns/customdns.h"
#include "internal/cli/cirra/datalake/datalake.h"
#include "internal/cli/cirra/dbusers/dbusers.h"
#include "internal/cli/cirra/integrations/integrations.h"
#include "internal/cli/cirra/livemigrations/livemigrations.h"
#include "internal/cli/cirra/logs/logs.h"
#include "internal/cli/cirra/maintenance/maintenance.h"
#include "internal/cli/cirra/metrics/metrics.h"
#include "internal/cli/cirra/networking/networking.h"
#include "internal/cli/cirra/privateendpoints/privateendpoints.h"
#include "internal/cli/cirra/processes/processes.h"
#include "internal/cli/cirra/quickstart/quickstart.h"
#include "internal/cli/cirra/security/security.h"
#include "internal/cli/cirra/serverless/serverless.h"
#include "internal/cli/events/events.h"
#include "internal/cli/group_filter.h"
#include "internal/cli/performanceadvisor/performanceadvisor.h"
#include "internal/config/profile.h"
#include "internal/validate/validate.h"

namespace tessocli::cirra {

namespace {

using GroupBuilder = std::unique_ptr<cmdline::Command> (*)();

// In adding order, which is the order of the help listing. A group joins by
// filling in its builder on its own line, with its header included above and
// its library among this module's DEPS.
constexpr std::pair<std::string_view, GroupBuilder> kCirraGroups[] = {
    {"quickstart", quickstart::Builder},
    {"clusters", clusters::Builder},
    {"dbusers", dbusers::Builder},
    {"customDbRoles", customdbroles::Builder},
    {"accessLists", accesslists::Builder},
    {"dataLakes", datalake::Builder},
    {"alerts", alerts::Builder},
    {"backups", backup::Builder},
    {"events", events::Builder},
    {"metrics", metrics::Builder},
    {"performanceAdvisor", performanceadvisor::Builder},
    {"logs", logs::Builder},
    {"processes", processes::Builder},
    {"privateEndpoints", privateendpoints::Builder},
    {"networking", networking::Builder},
    {"security", security::Builder},
    {"integrations", integrations::Builder},
    {"maintenanceWindows", maintenance::Builder},
    {"customDns", customdns::Builder},
    {"cloudProviders", cloudproviders::Builder},
    {"serverless", serverless::Builder},
    {"liveMigrations", livemigrations::Builder},
    {"accessLogs", accesslogs::Builder},
};

}  // namespace

// Builds a fresh tree on each call. `words` is handed only to the filter and is never parsed here.
std::unique_ptr<cmdline::Command> Builder(std::span<const std::string> words) {
  auto cmd = std::make_unique<cmdline::Command>("cirra");
  cmd->Short = "Cirra operations.";
  cmd->Annotations["toc"] = "true";
  // A profile's "cloudgov" stays; only an empty service becomes "cloud".
  cmd->PersistentPreRunE = [](cmdline::Command& c, const cmdline::ArgList&) -> Status {
    // `c` is the command being run. An empty service becomes the cloud service before anything
    // else, so a later check sees a set service.
    if (config::Service().empty()) config::SetService(config::CloudService);
    // Only an exact name match skips the credential check.
    if (c.Name() == "quickstart") return Ok();
    return validate::Credentials();
  };
  // The filter is given every name in the same table that the loop below walks. It therefore knows
  // each group, whether or not that group ends up built.
  const cli::GroupFilter only(words, kCirraGroups | std::views::keys);
  for (const auto& [use, build] : kCirraGroups) {
    // A null builder keeps its name in the table and in the filter's name list, but it adds no
    // command.
    if (build != nullptr && only.Builds(use)) cmd->AddCommand(build());
  }
  return cmd;
}

}  // namespace tessocli::cirra
