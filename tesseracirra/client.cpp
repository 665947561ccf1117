#include "tesseracirra/client.h"

#include <fmt/core.h>

#include "internal/version/version.h"
#include "tesseracirra/clusters_service.h"
#include "tesseracirra/default_version_service.h"
#include "tesseracirra/global_clusters_service.h"
#include "tesseracirra/indexes_service.h"
#include "tesseracirra/ipinfo_service.h"
#include "tesseracirra/organizations_service.h"
#include "tesseracirra/logs_service.h"
#include "tesseracirra/processes_service.h"
#include "tesseracirra/service_version.h"


namespace tessocli::tesseracirra {
namespace {
constexpr std::string_view kLibraryName = "tesseracirra";
constexpr std::string_view kLibraryVersion = "0.1.0";
}  // namespace

std::string DefaultUserAgent() {
  return fmt::format("{}/{} ({};{})", kLibraryName, kLibraryVersion, version::OS(), version::Arch());
}

Client::Client(std::shared_ptr<http::Client> client) : ClientCore(std::move(client)) {
  UserAgent = DefaultUserAgent();
  Clusters = std::make_unique<ClustersServiceOp>(this);
  GlobalClusters = std::make_unique<GlobalClustersServiceOp>(this);
  Processes = std::make_unique<ProcessesServiceOp>(this);
  Indexes = std::make_unique<IndexesServiceOp>(this);
  Logs = std::make_unique<LogsServiceOp>(this);
  DefaultTesseraMajorVersion = std::make_unique<DefaultTesseraMajorVersionServiceOp>(this);
  Organizations = std::make_unique<OrganizationsServiceOp>(this);
  Projects = std::make_unique<ProjectsServiceOp>(this);
  IPInfo = std::make_unique<IPInfoServiceOp>(this);
  AdvancedClusters = std::make_unique<AdvancedClustersServiceOp>(this);
  ServiceVersion = std::make_unique<ServiceVersionServiceOp>(this);
}

Client::~Client() = default;

std::shared_ptr<Client> NewClient(std::shared_ptr<http::Client> client) {
  return std::make_shared<Client>(std::move(client));
}

Result<std::shared_ptr<Client>> New(std::shared_ptr<http::Client> client, std::initializer_list<ClientOpt> options) {
  return NewWithOptions<Client>(std::move(client), options);
}

ClientOpt SetBaseURL(std::string text) { return BaseURLOption<Client>(std::move(text)); }

ClientOpt SetUserAgent(std::string text) {
  return [text = std::move(text)](Client& client) {
    client.UserAgent = text + " " + DefaultUserAgent();
    return Ok();
  };
}

}  // namespace tessocli::tesseracirra
