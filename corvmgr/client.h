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

class ClustersService;
class OrganizationsService;
class ProjectsService;

// The client library's bare product token.
inline constexpr std::string_view kDefaultUserAgent = "corvmgr";

class Client : public tesseracirra::ClientCore {
 public:
  explicit Client(std::shared_ptr<http::Client> client);
  ~Client() override;

  // Service objects, one per API area. An area adds its field here and
  // creates its object in the constructor.
  std::unique_ptr<OrganizationsService> Organizations;
  std::unique_ptr<ClustersService> Clusters;
  std::unique_ptr<ProjectsService> Projects;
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
