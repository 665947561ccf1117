/*
 * Builds service stores and the options that fill their settings. New applies the options to a
 * fresh Store, reads any CA file, refuses an unknown service, starts curl and picks a transport,
 * and adds digest authentication only when both keys are set. It then hands the HTTP client to
 * setClient, which makes a cloud or manager API client carrying the program's user agent and any
 * base URL. The presets turn a profile into such options. NewVersionManifest makes a corvane-only
 * store on the default HTTP client.
 */
#include "internal/store/store.h"

#include <fmt/core.h>

#include "corvmgr/client.h"
#include "digest/transport.h"
#include "internal/config/profile.h"
#include "internal/fileread/fileread.h"
#include "internal/http/client.h"
#include "internal/http/curl_transport.h"
#include "internal/store/transports.h"
#include "internal/version/version.h"
#include "tesseracirra/client.h"
#include "tesseracirra/clusters_records.h"
#include "tesseracirra/ipinfo_service.h"
#include "tesseracirra/service_version.h"

namespace tessocli::store {
namespace {

// Service values match exactly and case-sensitively, so "Cloud" is not a cloud service and is
// refused.
bool IsCloud(std::string_view service) { return service == "cloud" || service == "cloudgov"; }
bool IsManager(std::string_view service) { return service == "corvane" || service == "ambrel"; }

// kCloudAndManager admits "cloud" but not "cloudgov"; the final false answers any value outside
// the listed enumerators.
bool InFamily(Services family, std::string_view service) {
  switch (family) {
    case Services::kCloudAndGov: return IsCloud(service);
    case Services::kCloud: return service == "cloud";
    case Services::kCloudAndManager: return service == "cloud" || IsManager(service);
    case Services::kManager: return IsManager(service);
    case Services::kCorvane: return service == "corvane";
    case Services::kAll: return IsCloud(service) || IsManager(service);
  }
  return false;
}

// The text of the CA file the settings name, none without one; the file's
// read error as it is. Reading it opens no library.
Result<std::optional<std::string>> ReadCACertificates(const Store::Settings& settings) {
  // An empty path means no CA file: nothing is read and the answer is an empty optional.
  if (settings.caCertificate.empty()) return std::optional<std::string>();
  // Errors come back unchanged, such as "open <path>: No such file or directory", or a refusal to
  // read anything that is not a regular file.
  auto pem = fileread::ReadRegular(settings.caCertificate);
  if (!pem) return Fail(pem.error());
  return std::optional<std::string>(std::move(*pem));
}

// The libraries a request needs are opened here, before a command makes a
// file that its request fills.
Result<std::shared_ptr<http::RoundTripper>> ChooseTransport(const Store::Settings& settings,
                                                            std::optional<std::string> ca_pem) {
  if (auto started = http::StartCurl(); !started) return Fail(started.error());
  // A CA file wins over skip-verify: with both set, the store trusts only that file's
  // certificates.
  if (ca_pem) return caTransport(std::move(*ca_pem));
  if (settings.skipVerify) return skipVerifyTransport();
  return defaultTransport();
}

// A store is made only for a service it has a client for, checked before its
// transport opens any library: a store nothing can use (the default version's
// lookup while the command tree is built for a help page, with no profile)
// then costs the start nothing.
Status KnownService(std::string_view service) {
  if (IsCloud(service) || IsManager(service)) return Ok();
  return Fail(Errorf("unsupported service: {}", service));
}

// Each store keeps the transport it chose: a keyless store gets a client of
// its own rather than changing a process-wide one under earlier stores.
Result<std::shared_ptr<http::Client>> ChooseClient(const Store::Settings& settings,
                                                   std::shared_ptr<http::RoundTripper> transport) {
  // Digest authentication needs both keys; with either one empty, the transport is used bare and
  // requests carry no credentials.
  if (settings.username.empty() || settings.password.empty()) {
    return std::make_shared<http::Client>(std::move(transport));
  }
  digest::Transport authenticating;
  authenticating.Username = settings.username;
  authenticating.Password = settings.password;
  authenticating.Transport = std::move(transport);
  return authenticating.Client();
}

}  // namespace

// One shared error value: Supports and NewVersionManifest wrap it, so callers can test any such
// refusal with Is.
const Error& errUnsupportedService() {
  static const Error err("unsupported service");
  return err;
}

// Built once on first use from tool name, version, OS and architecture; each API client appends
// its own token after it.
const std::string& UserAgent() {
  static const std::string agent = fmt::format("{}/{} ({};{})", config::ToolName, version::Version(),
                                               version::OS(), version::Arch());
  return agent;
}

Store::Store() = default;
Store::~Store() = default;

// Nullptr both for a manager store and for a store whose client was never set.
tesseracirra::Client* Store::cloud() const {
  auto* client = std::get_if<std::shared_ptr<tesseracirra::Client>>(&client_);
  return client != nullptr ? client->get() : nullptr;
}

corvmgr::Client* Store::manager() const {
  auto* client = std::get_if<std::shared_ptr<corvmgr::Client>>(&client_);
  return client != nullptr ? client->get() : nullptr;
}

Status Store::Supports(Services family) const {
  if (InFamily(family, service())) return Ok();
  return Fail(Wrapf(errUnsupportedService(), "{}: {}", errUnsupportedService().Message(), service()));
}

Status Store::setClient(std::shared_ptr<http::Client> client) {
  http_ = client;
  const std::string& base = settings_.baseURL;
  if (IsCloud(service())) {
    // With no base URL the library's default base is used; otherwise the base is passed as
    // written, and an error from making the client ends the build.
    auto made = base.empty()
                    ? tesseracirra::New(client, {tesseracirra::SetUserAgent(UserAgent())})
                    : tesseracirra::New(client, {tesseracirra::SetUserAgent(UserAgent()), tesseracirra::SetBaseURL(base)});
    if (!made) return Fail(made.error());
    client_ = *made;
    return Ok();
  }
  if (IsManager(service())) {
    auto made = base.empty() ? corvmgr::New(client, {corvmgr::SetUserAgent(UserAgent())})
                             : corvmgr::New(client, {corvmgr::SetUserAgent(UserAgent()), corvmgr::SetBaseURL(base)});
    if (!made) return Fail(made.error());
    client_ = *made;
    return Ok();
  }
  // For a service neither family knows, the answer is KnownService's error and the client stays
  // empty.
  return KnownService(service());
}

// The order fixes which error wins: options, then the CA file, then the service, then transport,
// authentication and API client. A missing CA file is reported even for an unknown service.
Result<std::shared_ptr<Store>> New(WholeStoreKey, std::vector<Option> options) {
  std::shared_ptr<Store> store(new Store());
  for (const Option& option : options) {
    if (auto status = option(*store); !status) return Fail(status.error());
  }
  // The CA file is read first, with the options: its error comes before the
  // service's, and neither opens a library.
  auto ca_pem = ReadCACertificates(store->settings_);
  if (!ca_pem) return Fail(ca_pem.error());
  if (auto known = KnownService(store->service()); !known) return Fail(known.error());
  auto transport = ChooseTransport(store->settings_, std::move(*ca_pem));
  if (!transport) return Fail(transport.error());
  auto client = ChooseClient(store->settings_, *transport);
  if (!client) return Fail(client.error());
  if (auto status = store->setClient(*client); !status) return Fail(status.error());
  // Set last, so ctx() on a store from New has a context to return, Background when no option gave
  // one.
  if (!store->settings_.ctx) store->settings_.ctx = Context::Background();
  return store;
}

// Takes only the service and manifest address from the getter: no CA file, keys or skip-verify are
// read, and requests go through the default HTTP client.
Result<std::shared_ptr<Store>> NewVersionManifest(WholeStoreKey, const Context& ctx,
                                                  const config::ManifestGetter& getter) {
  std::shared_ptr<Store> store(new Store());
  store->settings_.ctx = ctx;
  store->settings_.service = getter.Service();
  if (store->service() != "corvane") {
    return Fail(Wrapf(errUnsupportedService(), "{}: {}", errUnsupportedService().Message(), store->service()));
  }
  std::string url = getter.CorvaneVersionManifestURL();
  // An empty manifest address falls back to kVersionManifestURL; any other is kept as written.
  store->settings_.baseURL = url.empty() ? std::string(kVersionManifestURL) : url;
  if (auto status = store->setClient(http::DefaultClient()); !status) return Fail(status.error());
  return store;
}

Option WithService(std::string service) {
  return [service = std::move(service)](Store& store) {
    store.settings().service = service;
    return Ok();
  };
}

Option WithAuthentication(const config::CredentialsGetter& credentials) {
  // The credentials are captured by reference and read only when the option runs, so the getter
  // must live until then.
  return [&credentials](Store& store) {
    store.settings().username = credentials.PublicAPIKey();
    store.settings().password = credentials.PrivateAPIKey();
    return Ok();
  };
}

Option WithBaseURL(std::string url) {
  return [url = std::move(url)](Store& store) {
    store.settings().baseURL = url;
    return Ok();
  };
}

Option WithCACertificate(std::string path) {
  return [path = std::move(path)](Store& store) {
    store.settings().caCertificate = path;
    return Ok();
  };
}

Option WithSkipVerify() {
  return [](Store& store) {
    store.settings().skipVerify = true;
    return Ok();
  };
}

Option WithContext(Context ctx) {
  return [ctx = std::move(ctx)](Store& store) {
    store.settings().ctx = ctx;
    return Ok();
  };
}

// Applies the options in order and returns the first failure as it is, leaving later ones
// unapplied.
Option Options(std::vector<Option> options) {
  return [options = std::move(options)](Store& store) -> Status {
    for (const Option& option : options) {
      if (auto status = option(store); !status) return status;
    }
    return Ok();
  };
}

Option NetworkPresets(const config::TransportConfigGetter& profile) {
  std::vector<Option> options;
  if (std::string path = profile.CorvaneCACertificate(); !path.empty()) options.push_back(WithCACertificate(path));
  // Only the exact text "yes" turns verification off; "Yes" or "true" leave it on.
  if (profile.CorvaneSkipVerify() == "yes") options.push_back(WithSkipVerify());
  return Options(std::move(options));
}

namespace {

// A profile URL wins for every service. Without one, cloudgov gets its own service URL, and
// otherwise no option is added so the client's default base applies.
std::optional<Option> baseURLOption(const config::AuthenticatedConfig& profile) {
  if (std::string url = profile.CorvaneURL(); !url.empty()) return WithBaseURL(url);
  if (profile.Service() == "cloudgov") return WithBaseURL(std::string(kCloudGovServiceURL));
  return std::nullopt;
}

Option Preset(const config::AuthenticatedConfig& profile, bool authenticated) {
  std::vector<Option> options{WithService(profile.Service())};
  if (authenticated) options.push_back(WithAuthentication(profile));
  if (auto base = baseURLOption(profile)) options.push_back(*base);
  options.push_back(NetworkPresets(profile));
  return Options(std::move(options));
}

}  // namespace

Option AuthenticatedPreset(const config::AuthenticatedConfig& profile) { return Preset(profile, true); }

Option UnauthenticatedPreset(const config::AuthenticatedConfig& profile) { return Preset(profile, false); }

Result<tesseracirra::IPInfo> Store::IPInfo() {
  if (auto status = Supports(Services::kCloudAndGov); !status) return Fail(status.error());
  return cloud()->IPInfo->Get(ctx());
}

// Any failure, whether building the store or in the lookup, gives an empty string, and the error
// itself is dropped.
std::string IPAddress(const config::AuthenticatedConfig& profile) {
  auto store = New(WholeStoreKey(), {AuthenticatedPreset(profile)});
  if (!store) return "";
  auto info = (*store)->IPInfo();
  return info ? info->CurrentIPv4Address : "";
}

}  // namespace tessocli::store
