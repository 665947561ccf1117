// The first-user operation, which shapes its query from the access list.

#include "corvmgr/client.h"
#include "corvmgr/owner_service.h"
#include "internal/store/operations.h"
#include "internal/store/store.h"

namespace tessocli::store {

// Only the corvane family may create the first user. An empty access list sends no whitelist
// options at all, rather than an empty list.
Result<corvmgr::CreateUserResponse> Operations::CreateOwner(const corvmgr::User& user,
                                                            const std::vector<std::string>& accessList) {
  if (auto supported = self().Supports(Services::kCorvane); !supported) return Fail(supported.error());
  // Built every time but passed only when the list is non-empty. It outlives the call because it
  // is local to this function.
  const corvmgr::WhitelistOpts whitelist{.Whitelist = accessList};
  return self().manager()->UnauthUsers->CreateFirstUser(self().ctx(), &user,
                                                        accessList.empty() ? nullptr : &whitelist);
}

}  // namespace tessocli::store
