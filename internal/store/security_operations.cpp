// Operations on a project's access settings that do more than forward one call.

#include "internal/store/operations.h"
#include "internal/store/store.h"
#include "tesseracirra/client.h"
#include "tesseracirra/security_service.h"

namespace tessocli::store {

// Sends every entry in one request to the first entry's project. The other entries' GroupID values
// travel in the body unchanged and choose no path, so entries for p1 and p2 both go to p1's access
// list.
Result<tesseracirra::ProjectIPAccessLists> Operations::CreateProjectIPAccessList(
    const tesseracirra::AccessListEntries& entries) {
  // Before the service is looked at, so every service gives this error.
  if (entries.empty()) return Fail(Error("no entries"));
  if (auto supported = self().Supports(Services::kCloudAndGov); !supported) return Fail(supported.error());
  return self().cloud()->ProjectIPAccessList->Create(self().ctx(), entries.front().GroupID, &entries);
}

Result<tesseracirra::CustomerX509> Operations::SaveX509Configuration(const std::string& project,
                                                                    const std::string& cas) {
  if (auto supported = self().Supports(Services::kCloudAndGov); !supported) return Fail(supported.error());
  // Only Cas is set; an empty text still sends the customerX509 member, just without cas.
  tesseracirra::CustomerX509 setting{.Cas = cas};
  return self().cloud()->X509AuthDBUsers->SaveConfiguration(self().ctx(), project, &setting);
}

Result<void> Operations::DeleteLDAPConfiguration(const std::string& project) {
  if (auto supported = self().Supports(Services::kCloudAndGov); !supported) return Fail(supported.error());
  auto deleted = self().cloud()->LDAPConfigurations->Delete(self().ctx(), project);
  // The client's answer is dropped; only its error reaches the caller.
  if (!deleted) return Fail(deleted.error());
  return Ok();
}

}  // namespace tessocli::store
