/*
 * Builds the cloud service's client. The constructor sets the default user agent and then creates
 * one service object for each row of TESSOCLI_CIRRA_SERVICES. New passes the HTTP client and the
 * options to NewWithOptions. SetBaseURL and SetUserAgent return options, each of which changes the
 * client it is applied to.
 */
#include "tesseracirra/client.h"

#include <fmt/core.h>

#include "internal/version/version.h"
#include "tesseracirra/access_tracking_service.h"
#include "tesseracirra/alerts_service.h"
#include "tesseracirra/apikeys_service.h"
#include "tesseracirra/cloud_backup_service.h"
#include "tesseracirra/clusters_service.h"
#include "tesseracirra/continuous_backup_service.h"
#include "tesseracirra/datalake_service.h"
#include "tesseracirra/default_version_service.h"
#include "tesseracirra/global_clusters_service.h"
#include "tesseracirra/indexes_service.h"
#include "tesseracirra/ipinfo_service.h"
#include "tesseracirra/live_migration_service.h"
#include "tesseracirra/logs_service.h"
#include "tesseracirra/networking_service.h"
#include "tesseracirra/online_archive_service.h"
#include "tesseracirra/organizations_service.h"
#include "tesseracirra/peering_service.h"
#include "tesseracirra/performance_advisor_service.h"
#include "tesseracirra/private_endpoints_service.h"
#include "tesseracirra/process_measurements_service.h"
#include "tesseracirra/processes_service.h"
#include "tesseracirra/search_service.h"
#include "tesseracirra/security_service.h"
#include "tesseracirra/service_version.h"

namespace tessocli::tesseracirra {
namespace {
constexpr std::string_view kLibraryName = "tesseracirra";
constexpr std::string_view kLibraryVersion = "0.1.0";
}  // namespace

// Formats name and version, then platform. With the constants above, this gives
// "tesseracirra/0.1.0 (<os>;<arch>)", with the values that version::OS() and version::Arch()
// return.
std::string DefaultUserAgent() {
  return fmt::format("{}/{} ({};{})", kLibraryName, kLibraryVersion, version::OS(), version::Arch());
}

// The user agent is set before the service objects are created, and each object is made once,
// here, for the client's whole life.
Client::Client(std::shared_ptr<http::Client> client) : ClientCore(std::move(client)) {
  UserAgent = DefaultUserAgent();
  // Expands each row with TESSOCLI_CLIENT_SERVICE_OBJECT, which receives the row's field name and
  // class.
  TESSOCLI_CIRRA_SERVICES(TESSOCLI_CLIENT_SERVICE_OBJECT)
}

Client::~Client() = default;

// Applies no options, so it cannot fail and returns the client directly.
std::shared_ptr<Client> NewClient(std::shared_ptr<http::Client> client) {
  return std::make_shared<Client>(std::move(client));
}

Result<std::shared_ptr<Client>> New(std::shared_ptr<http::Client> client, std::initializer_list<ClientOpt> options) {
  return NewWithOptions<Client>(std::move(client), options);
}

ClientOpt SetBaseURL(std::string text) { return BaseURLOption<Client>(std::move(text)); }

ClientOpt SetUserAgent(std::string text) {
  return [text = std::move(text)](Client& client) {
    // The given text comes first, then a blank, then the default token. For example, "mytool/1.0"
    // gives "mytool/1.0 tesseracirra/0.1.0 (<os>;<arch>)". This option never fails.
    client.UserAgent = text + " " + DefaultUserAgent();
    return Ok();
  };
}

}  // namespace tessocli::tesseracirra
