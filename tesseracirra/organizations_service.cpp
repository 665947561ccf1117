/*
 * Expands the organisations service table into method definitions and adds two team methods by
 * hand. Each passes the cloud path format to a shared teams helper, which checks the identifiers
 * and builds the body; the Answer template argument chooses how the reply is decoded.
 */
#include "tesseracirra/organizations_service.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/organizations_service.inc"
#undef TESSOCLI_SERVICE_ROWS

Result<Team> TeamsService::Rename(const Context& ctx, std::string_view orgID, std::string_view teamID,
                                  std::string_view teamName, Response* response) {
  return teams::Rename<answer::Decoded<Team>>(*Client, ctx, "api/cirra/v1.0/orgs/{}/teams/{}", orgID, teamID,
                                              teamName, response);
}

Result<wire::List<CirraUser>> TeamsService::AddUsersToTeam(const Context& ctx, std::string_view orgID,
                                                           std::string_view teamID,
                                                           const std::vector<std::string>& usersID,
                                                           Response* response) {
  // The reply is decoded as a CirraUserAssigned page, and only its users come back.
  return teams::AddUsers<answer::Results<CirraUserAssigned>>(*Client, ctx, "api/cirra/v1.0/orgs/{}/teams/{}/users",
                                                             orgID, teamID, usersID, response);
}

}  // namespace tessocli::tesseracirra
