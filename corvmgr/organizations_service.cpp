/*
 * Defines the organisation and project services. The rows come from organizations_service.inc, and
 * two team calls hand this server's orgs/{}/teams path templates to shared tesseracirra::teams
 * helpers.
 */
#include "corvmgr/organizations_service.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "corvmgr/organizations_service.inc"
#undef TESSOCLI_SERVICE_ROWS

Result<tesseracirra::Team> TeamsService::Rename(const Context& ctx, std::string_view orgID, std::string_view teamID,
                                                std::string_view teamName, Response* response) {
  // The helper fills the template with orgID and teamID and decodes the answer as a Team.
  return tesseracirra::teams::Rename<tesseracirra::answer::Decoded<tesseracirra::Team>>(
      *Client, ctx, "api/public/v1.0/orgs/{}/teams/{}", orgID, teamID, teamName, response);
}

Result<UserList> TeamsService::AddUsersToTeam(const Context& ctx, std::string_view orgID, std::string_view teamID,
                                              const std::vector<std::string>& usersID, Response* response) {
  // The answer is read as a UsersResponse page, and only its results list is returned as UserList.
  return tesseracirra::teams::AddUsers<tesseracirra::answer::Results<UsersResponse>>(
      *Client, ctx, "api/public/v1.0/orgs/{}/teams/{}/users", orgID, teamID, usersID, response);
}

}  // namespace tessocli::corvmgr
