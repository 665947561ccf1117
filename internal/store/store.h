#pragma once
// The service store: what every command stands on. Built from options (most
// often the active profile's preset), it owns one API client of the profile's
// service, sending through the HTTP transport it chose, and routes each
// operation to the cloud client or the manager client by the service value.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "internal/context/context.h"
#include "internal/errors/error.h"
#include "internal/store/identity.h"
#include "internal/store/operations.h"
#include "internal/store/options.h"

namespace tessocli::http {
class Client;
}
namespace tessocli::tesseracirra {
class Client;
struct IPInfo;
}  // namespace tessocli::tesseracirra
namespace tessocli::corvmgr {
class Client;
}

namespace tessocli::store {

// The service values an operation accepts.
enum class Services {
  kCloudAndGov,  // "cloud", "cloudgov": the cloud client
  kCloud,        // "cloud" alone
  kCloudAndManager,  // "cloud" (not "cloudgov"), "corvane", "ambrel": the client of each
  kManager,      // "corvane", "ambrel": the manager client
  kCorvane,      // "corvane" alone
  kAll,          // the cloud client for cloud services, the manager client otherwise
};

class Store : public OrganizationLister, public ProjectLister, public Operations {
 public:
  // What the options fill in before the client is made.
  struct Settings {
    std::string service;
    std::string baseURL;
    std::string caCertificate;
    bool skipVerify = false;
    std::string username;
    std::string password;
    std::optional<Context> ctx;
  };

  ~Store() override;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }
  const std::string& service() const { return settings_.service; }
  const Context& ctx() const { return *settings_.ctx; }

  // The client of the store's kind, or nullptr.
  tesseracirra::Client* cloud() const;
  corvmgr::Client* manager() const;
  // The HTTP client every request of this store goes through.
  const std::shared_ptr<http::Client>& httpClient() const { return http_; }

  // Ok when the family accepts the store's service; else errUnsupportedService
  // wrapped with the service value.
  Status Supports(Services family) const;

  // The routing rule: the cloud call for a cloud service, the manager call
  // for a manager service, both only within the family; the result and error
  // of the client unchanged.
  template <class T, class CloudCall, class ManagerCall>
  Result<T> Route(Services family, CloudCall&& cloud_call, ManagerCall&& manager_call) const {
    if (auto status = Supports(family); !status) return Fail(status.error());
    if (auto* client = cloud()) return cloud_call(*client);
    return manager_call(*manager());
  }

  // "cloud" and "cloudgov": the caller's public address as the service sees it.
  Result<tesseracirra::IPInfo> IPInfo();

  // Organisations and projects, for every service.
  Result<tesseracirra::Organizations> Organizations(const tesseracirra::OrganizationsListOptions* options) override;
  Result<ProjectsPage> GetOrgProjects(std::string_view orgID, const tesseracirra::ListOptions* options) override;
  Result<ProjectsPage> Projects(const tesseracirra::ListOptions* options) override;

 protected:
  // Made whole only by New and NewVersionManifest, or as the base of a
  // tests' stand-in: a command holds a narrow interface, never a Store.
  Store();

 private:
  friend Result<std::shared_ptr<Store>> New(WholeStoreKey, std::vector<Option> options);
  friend Result<std::shared_ptr<Store>> NewVersionManifest(WholeStoreKey, const Context& ctx,
                                                           const config::ManifestGetter& getter);
  Status setClient(std::shared_ptr<http::Client> client);

  Settings settings_;
  std::shared_ptr<http::Client> http_;
  std::variant<std::monostate, std::shared_ptr<tesseracirra::Client>, std::shared_ptr<corvmgr::Client>> client_;
};

}  // namespace tessocli::store
