#pragma once
// Organisations and projects of the cloud service, under "api/cirra/v1.0/":
// the rows of organizations_service.inc.

#include <string>
#include <string_view>
#include <vector>

#include "tesseracirra/organizations_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

// The bodies of renaming a team and of adding users to one, shared with the
// manager client, whose paths differ only in their root.
namespace teams {

template <class Answer>
typename Answer::Out Rename(RequestDoer& doer, const Context& ctx, std::string_view format, std::string_view orgID,
                            std::string_view teamID, std::string_view teamName, Response* response) {
  if (orgID.empty()) return Fail(MustBeSet("orgID"));
  if (teamID.empty()) return Fail(MustBeSet("teamID"));
  if (teamName.empty()) return Fail(NewArgError("teamName", "cannot be nil"));
  const TeamName body{.Name = std::string(teamName)};
  return Call<Answer>(doer, ctx, "PATCH", format, {{"orgID", orgID}, {"teamID", teamID}},
                      {.body = wire::RefOf(body)}, response);
}

template <class Answer>
typename Answer::Out AddUsers(RequestDoer& doer, const Context& ctx, std::string_view format, std::string_view orgID,
                              std::string_view teamID, const std::vector<std::string>& usersID, Response* response) {
  if (orgID.empty()) return Fail(MustBeSet("orgID"));
  if (teamID.empty()) return Fail(MustBeSet("teamID"));
  if (usersID.empty()) return Fail(NewArgError("usersID", "cannot empty at leas one userID must be set"));
  UserIDs body;
  for (const auto& id : usersID) body.push_back({.ID = id});
  return Call<Answer>(doer, ctx, "POST", format, {{"orgID", orgID}, {"teamID", teamID}},
                      {.body = wire::RefOf(body)}, response);
}

}  // namespace teams

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/organizations_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
