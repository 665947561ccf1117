/*
 * Builds the manager client. The constructor sets the bare product token and creates one service
 * object per TESSOCLI_MANAGER_SERVICES row, plus the shared ServiceVersion. New then applies the
 * options in the order given, and any of them may fail.
 */
#include "corvmgr/client.h"

#include "corvmgr/agents_service.h"
#include "corvmgr/alerts_service.h"
#include "corvmgr/apikeys_service.h"
#include "corvmgr/automation_service.h"
#include "corvmgr/backup_admin_service.h"
#include "corvmgr/backup_service.h"
#include "corvmgr/clusters_service.h"
#include "corvmgr/hosts_service.h"
#include "corvmgr/measurements_service.h"
#include "corvmgr/operations_service.h"
#include "corvmgr/organizations_service.h"
#include "corvmgr/owner_service.h"
#include "corvmgr/performance_advisor_service.h"
#include "corvmgr/usage_service.h"
#include "corvmgr/version_manifest_service.h"
#include "tesseracirra/service_version.h"

namespace tessocli::corvmgr {

Client::Client(std::shared_ptr<http::Client> client) : ClientCore(std::move(client)) {
  // Set before any option runs, so SetUserAgent can prepend to it.
  UserAgent = std::string(kDefaultUserAgent);
  TESSOCLI_MANAGER_SERVICES(TESSOCLI_CLIENT_SERVICE_OBJECT)
  ServiceVersion = std::make_unique<tesseracirra::ServiceVersionService>(this);
}

Client::~Client() = default;

// No options: the cloud client's default base URL and the bare product token, as client_test
// checks.
std::shared_ptr<Client> NewClient(std::shared_ptr<http::Client> client) {
  return std::make_shared<Client>(std::move(client));
}

Result<std::shared_ptr<Client>> New(std::shared_ptr<http::Client> client, std::initializer_list<ClientOpt> options) {
  return tesseracirra::NewWithOptions<Client>(std::move(client), options);
}

ClientOpt SetBaseURL(std::string text) { return tesseracirra::BaseURLOption<Client>(std::move(text)); }

ClientOpt SetUserAgent(std::string text) {
  // Example: SetUserAgent("a") then SetUserAgent("b") gives "b a corvmgr".
  return [text = std::move(text)](Client& client) {
    client.UserAgent = text + " " + client.UserAgent;
    return Ok();
  };
}

}  // namespace tessocli::corvmgr
