#pragma once
// The REST client of the cloud service: the request engine plus one service
// object per API area. Build it with New; it is not changed afterwards.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "tesseracirra/core.h"

namespace tessocli::tesseracirra {

class AdvancedClustersService;
class ClustersService;
class DefaultTesseraMajorVersionService;
class GlobalClustersService;
class IndexesService;
class IPInfoService;
class OrganizationsService;
class ProjectsService;
class LogsService;
class ProcessesService;
class ServiceVersionService;

// The client library's own product token: name and version, then the
// operating system and architecture in the "%s/%s (%s;%s)" form.
std::string DefaultUserAgent();

class Client : public ClientCore {
 public:
  // Prefer New: a client is shared by pointer because its service objects
  // point back at it.
  explicit Client(std::shared_ptr<http::Client> client);
  ~Client() override;

  // Service objects, one per API area. An area adds its field here and
  // creates its object in the constructor.
  std::unique_ptr<ClustersService> Clusters;
  std::unique_ptr<GlobalClustersService> GlobalClusters;
  std::unique_ptr<ProcessesService> Processes;
  std::unique_ptr<IndexesService> Indexes;
  std::unique_ptr<LogsService> Logs;
  std::unique_ptr<DefaultTesseraMajorVersionService> DefaultTesseraMajorVersion;
  std::unique_ptr<OrganizationsService> Organizations;
  std::unique_ptr<ProjectsService> Projects;
  std::unique_ptr<IPInfoService> IPInfo;
  std::unique_ptr<AdvancedClustersService> AdvancedClusters;
  std::unique_ptr<ServiceVersionService> ServiceVersion;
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
