#pragma once
// Making a store: the options, the presets of a profile and the builders.
// Light on purpose: code that only makes a store and narrows it
// (narrow.h) includes this rather than store.h, which lists every family's
// interfaces and so changes with every row.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "internal/context/context.h"
#include "internal/errors/error.h"

namespace tessocli::config {
class CredentialsGetter;
class TransportConfigGetter;
class AuthenticatedConfig;
class ManifestGetter;
}  // namespace tessocli::config

namespace tessocli::cli {
class WholeStore;
}  // namespace tessocli::cli
namespace tessocli::storetest {
struct WholeStoreKeys;
}  // namespace tessocli::storetest

namespace tessocli::store {

class Store;

namespace detail {
template <class...>
inline constexpr bool kNever = false;
}  // namespace detail

// What New and NewVersionManifest ask of their caller: only the frame that
// hands each command its narrow interface (cli::WholeStore) and the tests'
// support make one. A command that made a store itself would hold it whole.
class WholeStoreKey {
  WholeStoreKey() = default;
  friend class cli::WholeStore;
  friend struct storetest::WholeStoreKeys;
  // The store's own look-up of the caller's address.
  friend std::string IPAddress(const config::AuthenticatedConfig& profile);
};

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

using Option = std::function<Status(Store&)>;

// Applies the options in order (the first error ends it), chooses the
// transport (a CA file, else skip-verify, else the verifying default), wraps
// it in digest authentication when both API keys are set, and makes the
// client of the service: "unsupported service: %s" for any other value.
Result<std::shared_ptr<Store>> New(WholeStoreKey, std::vector<Option> options);
// Without the key: a command's call stops the build naming the rule.
template <class Never = void>
Result<std::shared_ptr<Store>> New(std::vector<Option>) {
  static_assert(detail::kNever<Never>,
                "a command holds a narrow store interface, not store::Store: it does not make a store of its "
                "own (store::New); list the step that makes it (cli::Store, or cli::Store(&Fn) with the options "
                "Fn gives) or ask cli::MakeStore for the interfaces (internal/store/<family>.h) it calls");
  return {};
}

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
Result<std::shared_ptr<Store>> NewVersionManifest(WholeStoreKey, const Context& ctx,
                                                  const config::ManifestGetter& getter);
// Without the key: a command's call stops the build naming the rule.
template <class Never = void>
Result<std::shared_ptr<Store>> NewVersionManifest(const Context&, const config::ManifestGetter&) {
  static_assert(detail::kNever<Never>,
                "a command holds a narrow store interface, not store::Store: it does not make a store of its "
                "own (store::NewVersionManifest); ask cli::MakeVersionManifestStore for the interface "
                "(internal/store/<family>.h) it calls");
  return {};
}

// The caller's public address, or the empty text on any failure.
std::string IPAddress(const config::AuthenticatedConfig& profile);

}  // namespace tessocli::store
