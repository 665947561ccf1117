#pragma once
// The REST client of the management servers, on the cloud client's request
// engine: same requests, errors and paging; its own service objects.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "tesseracirra/core.h"

namespace tessocli::tesseracirra {
class ServiceVersionService;
}

namespace tessocli::corvmgr {

// The manager's own service objects, one row each: the client's field and the
// class of its object. An area adds its row here and includes its header in
// client.cpp.
#define TESSOCLI_MANAGER_SERVICES(X)                       \
  X(Organizations, OrganizationsService)                   \
  X(Automation, AutomationService)                         \
  X(Clusters, ClustersService)                             \
  X(Projects, ProjectsService)                             \
  X(Deployments, DeploymentsService)                       \
  X(UnauthUsers, UnauthUsersService)                       \
  X(Measurements, MeasurementsService)                     \
  X(VersionManifest, VersionManifestService)               \
  X(ServerUsage, ServerUsageService)                       \
  X(ServerUsageReport, ServerUsageReportService)           \
  X(Agents, AgentsService)                                 \
  X(Diagnostics, DiagnosticsService)                       \
  X(LogCollections, LogCollectionService)                  \
  X(Logs, LogsService)                                     \
  X(MaintenanceWindows, MaintenanceWindowsService)         \
  X(FeatureControlPolicies, FeatureControlPoliciesService) \
  X(LiveMigration, LiveDataMigrationService)               \
  X(BackupConfigs, BackupConfigsService)                   \
  X(SnapshotSchedule, SnapshotScheduleService)             \
  X(ProjectJobConfig, ProjectJobConfigService)             \
  X(Checkpoints, CheckpointsService)                       \
  X(ContinuousSnapshots, ContinuousSnapshotsService)       \
  X(ContinuousRestoreJobs, ContinuousRestoreJobsService)   \
  X(BlockstoreConfig, BlockstoreConfigService)             \
  X(FileSystemStoreConfig, FileSystemStoreConfigService)   \
  X(S3BlockstoreConfig, S3BlockstoreConfigService)         \
  X(OplogStoreConfig, OplogStoreConfigService)             \
  X(SyncStoreConfig, SyncStoreConfigService)               \
  X(DaemonConfig, DaemonConfigService)                     \
  X(AlertConfigurations, AlertConfigurationsService)       \
  X(Alerts, AlertsService)                                 \
  X(Events, EventsService)                                 \
  X(GlobalAlerts, GlobalAlertsService)                     \
  X(Teams, TeamsService)                                   \
  X(Users, UsersService)                                   \
  X(OrganizationAPIKeys, APIKeysService)                   \
  X(ProjectAPIKeys, ProjectAPIKeysService)                 \
  X(AccessListAPIKeys, AccessListAPIKeysService)           \
  X(WhitelistAPIKeys, WhitelistAPIKeysService)             \
  X(GlobalAPIKeys, GlobalAPIKeysService)                   \
  X(GlobalAPIKeysWhitelist, GlobalAPIKeyWhitelistsService) \
  X(PerformanceAdvisor, PerformanceAdvisorService)

TESSOCLI_MANAGER_SERVICES(TESSOCLI_CLIENT_SERVICE_CLASS)

// The client library's bare product token.
inline constexpr std::string_view kDefaultUserAgent = "corvmgr";

class Client : public tesseracirra::ClientCore {
 public:
  explicit Client(std::shared_ptr<http::Client> client);
  ~Client() override;

  TESSOCLI_MANAGER_SERVICES(TESSOCLI_CLIENT_SERVICE_FIELD)
  // The cloud client's service, shared as it is.
  std::unique_ptr<tesseracirra::ServiceVersionService> ServiceVersion;
};

using ClientOpt = tesseracirra::ClientOption<Client>;

std::shared_ptr<Client> NewClient(std::shared_ptr<http::Client> client);
Result<std::shared_ptr<Client>> New(std::shared_ptr<http::Client> client, std::initializer_list<ClientOpt> options = {});

ClientOpt SetBaseURL(std::string text);
// UserAgent = text, a blank and the client's current UserAgent, so a second
// application keeps both texts, the newer first.
ClientOpt SetUserAgent(std::string text);

}  // namespace tessocli::corvmgr
