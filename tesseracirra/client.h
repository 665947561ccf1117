#pragma once
// The REST client of the cloud service: the request engine plus one service
// object per API area. Build it with New; it is not changed afterwards.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "tesseracirra/core.h"

namespace tessocli::tesseracirra {

// The service objects of the client, one row each: the client's field and the
// class of its object. An area adds its row here and includes its header in
// client.cpp.
#define TESSOCLI_CIRRA_SERVICES(X)                                                   \
  X(Clusters, ClustersService)                                                       \
  X(GlobalClusters, GlobalClustersService)                                           \
  X(Processes, ProcessesService)                                                     \
  X(Indexes, IndexesService)                                                         \
  X(Logs, LogsService)                                                               \
  X(DefaultTesseraMajorVersion, DefaultTesseraMajorVersionService)                   \
  X(Organizations, OrganizationsService)                                             \
  X(Projects, ProjectsService)                                                       \
  X(IPInfo, IPInfoService)                                                           \
  X(AdvancedClusters, AdvancedClustersService)                                       \
  X(ServiceVersion, ServiceVersionService)                                           \
  X(Search, SearchService)                                                           \
  X(OnlineArchives, OnlineArchiveService)                                            \
  X(LiveMigration, LiveMigrationService)                                             \
  X(Checkpoints, CheckpointsService)                                                 \
  X(ContinuousSnapshots, ContinuousSnapshotsService)                                 \
  X(ContinuousRestoreJobs, ContinuousRestoreJobsService)                             \
  X(CloudProviderSnapshots, CloudProviderSnapshotsService)                           \
  X(CloudProviderSnapshotRestoreJobs, CloudProviderSnapshotRestoreJobsService)       \
  X(CloudProviderSnapshotBackupPolicies, CloudProviderSnapshotBackupPoliciesService) \
  X(DataLakes, DataLakeService)                                                      \
  X(ServerlessInstances, ServerlessInstancesService)                                 \
  X(MaintenanceWindows, MaintenanceWindowsService)                                   \
  X(AlertConfigurations, AlertConfigurationsService)                                 \
  X(Alerts, AlertsService)                                                           \
  X(Events, EventsService)                                                           \
  X(Teams, TeamsService)                                                             \
  X(CirraUsers, CirraUsersService)                                                   \
  X(DatabaseUsers, DatabaseUsersService)                                             \
  X(CustomDBRoles, CustomDBRolesService)                                             \
  X(X509AuthDBUsers, X509AuthDBUsersService)                                         \
  X(LDAPConfigurations, LDAPConfigurationsService)                                   \
  X(ProjectIPAccessList, ProjectIPAccessListService)                                 \
  X(EncryptionsAtRest, EncryptionsAtRestService)                                     \
  X(Auditing, AuditingsService)                                                      \
  X(CloudProviderAccess, CloudProviderAccessService)                                 \
  X(APIKeys, APIKeysService)                                                         \
  X(ProjectAPIKeys, ProjectAPIKeysService)                                           \
  X(AccessListAPIKeys, AccessListAPIKeysService)                                     \
  X(WhitelistAPIKeys, WhitelistAPIKeysService)                                       \
  X(CustomAWSDNS, AWSCustomDNSService)                                               \
  X(Integrations, IntegrationsService)                                               \
  X(ProcessMeasurements, ProcessMeasurementsService)                                 \
  X(ProcessDisks, ProcessDisksService)                                               \
  X(ProcessDiskMeasurements, ProcessDiskMeasurementsService)                         \
  X(ProcessDatabases, ProcessDatabasesService)                                       \
  X(ProcessDatabaseMeasurements, ProcessDatabaseMeasurementsService)                 \
  X(Containers, ContainersService)                                                   \
  X(Peers, PeersService)                                                             \
  X(PrivateIPMode, PrivateIPModeService)                                             \
  X(AccessTracking, AccessTrackingService)                                           \
  X(PerformanceAdvisor, PerformanceAdvisorService)                                   \
  X(PrivateEndpoints, PrivateEndpointsService)                                       \
  X(PrivateEndpointsDeprecated, PrivateEndpointsServiceDeprecated)

TESSOCLI_CIRRA_SERVICES(TESSOCLI_CLIENT_SERVICE_CLASS)

// The client library's own product token: name and version, then the
// operating system and architecture in the "%s/%s (%s;%s)" form.
std::string DefaultUserAgent();

class Client : public ClientCore {
 public:
  // Prefer New: a client is shared by pointer because its service objects
  // point back at it.
  explicit Client(std::shared_ptr<http::Client> client);
  ~Client() override;

  TESSOCLI_CIRRA_SERVICES(TESSOCLI_CLIENT_SERVICE_FIELD)
};

using ClientOpt = ClientOption<Client>;

// A client over the given HTTP client (the default client when null), with
// the options applied in order; the first failing option ends the call.
std::shared_ptr<Client> NewClient(std::shared_ptr<http::Client> client);
Result<std::shared_ptr<Client>> New(std::shared_ptr<http::Client> client, std::initializer_list<ClientOpt> options = {});

// Parses text as the base URL (no slash added or tested).
ClientOpt SetBaseURL(std::string text);
// UserAgent = text, a blank and the default user agent.
ClientOpt SetUserAgent(std::string text);

}  // namespace tessocli::tesseracirra
