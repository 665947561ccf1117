#pragma once
// The service store: what every command stands on. Built from options (most
// often the active profile's preset), it owns one API client of the profile's
// service, sending through the HTTP transport it chose, and routes each
// operation to the cloud client or the manager client by the service value.

#include <functional>
#include <initializer_list>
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

namespace tessocli::config {
class CredentialsGetter;
class TransportConfigGetter;
class AuthenticatedConfig;
class ManifestGetter;
}  // namespace tessocli::config
namespace tessocli::http {
class Client;
}
namespace tessocli::tesseracirra {
class Client;
struct IPInfo;
struct ServiceVersion;
}  // namespace tessocli::tesseracirra
namespace tessocli::corvmgr {
class Client;
}

namespace tessocli::store {

// "unsupported service": a routed operation that the store's service does not
// offer wraps it as "%w: %s" with the service value, before any request.
const Error& errUnsupportedService();

// The government edition's endpoint of the cloud service.
inline constexpr std::string_view kCloudGovServiceURL = "https://cloud.tessera-gov.example/";
// The public site that serves version manifests.
inline constexpr std::string_view kVersionManifestURL = "https://downloads.tessera.example/";

// The program's user agent: "%s/%s (%s;%s)" with "tessocli", its version, the
// operating system and the processor architecture.
const std::string& UserAgent();

// The service values an operation accepts.
enum class Services {
  kCloudAndGov,  // "cloud", "cloudgov": the cloud client
  kCloud,        // "cloud" alone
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

  Store();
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

 private:
  friend Result<std::shared_ptr<Store>> New(std::vector<std::function<Status(Store&)>> options);
  friend Result<std::shared_ptr<Store>> NewVersionManifest(const Context& ctx, const config::ManifestGetter& getter);
  Status setClient(std::shared_ptr<http::Client> client);

  Settings settings_;
  std::shared_ptr<http::Client> http_;
  std::variant<std::monostate, std::shared_ptr<tesseracirra::Client>, std::shared_ptr<corvmgr::Client>> client_;
};

using Option = std::function<Status(Store&)>;

// Applies the options in order (the first error ends it), chooses the
// transport (a CA file, else skip-verify, else the verifying default), wraps
// it in digest authentication when both API keys are set, and makes the
// client of the service: "unsupported service: %s" for any other value.
Result<std::shared_ptr<Store>> New(std::vector<Option> options);

Option WithService(std::string service);
// Reads the keys when the option is applied.
Option WithAuthentication(const config::CredentialsGetter& credentials);
Option WithBaseURL(std::string url);
Option WithCACertificate(std::string path);
Option WithSkipVerify();
Option WithContext(Context ctx);
Option Options(std::vector<Option> options);

// The profile's service, keys, base URL and network settings.
Option AuthenticatedPreset(const config::AuthenticatedConfig& profile);
// The same without the API keys: nothing is authenticated.
Option UnauthenticatedPreset(const config::AuthenticatedConfig& profile);
// The CA file when named, and skip-verify only for exactly "yes".
Option NetworkPresets(const config::TransportConfigGetter& profile);

// The store that reads version manifests: "corvane" only, from the profile's
// manifest URL or the public site, without credentials, through the verifying
// default client.
Result<std::shared_ptr<Store>> NewVersionManifest(const Context& ctx, const config::ManifestGetter& getter);

// The caller's public address, or the empty text on any failure.
std::string IPAddress(const config::AuthenticatedConfig& profile);

}  // namespace tessocli::store
