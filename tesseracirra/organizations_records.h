#pragma once
// Records of organisations and projects; the manager client reuses the
// organisation records as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// One organisation: answer of Organizations.Get, element of Organizations.
TESSOCLI_WIRE_RECORD(Organization,
    (std::string, ID, Key("id"))
    (std::optional<bool>, IsDeleted)
    (NullableLinks, Links)
    (std::string, Name));

// The page answered by Organizations.List.
TESSOCLI_PAGE_RECORD_WITH(Organizations, NullableLinks, std::optional<Organization>, Send);

// Query of Organizations.List: a name filter, deleted ones too, and paging.
TESSOCLI_WIRE_RECORD(OrganizationsListOptions,
    (std::string, Name)
    (std::optional<bool>, IncludeDeletedOrgs)
    (tesseracirra::ListOptions, ListOptions, Embed));

// One project (a group in every path).
TESSOCLI_WIRE_RECORD(Project,
    (std::string, ID, Key("id"))
    (std::string, OrgID, Key("orgId"))
    (std::string, Name)
    (std::int64_t, ClusterCount)
    (std::string, Created)
    (std::string, RegionUsageRestrictions)
    (NullableLinks, Links)
    (std::optional<bool>, WithDefaultAlertsSettings));

// The page answered by Projects.GetAllProjects and Organizations.Projects.
TESSOCLI_PAGE_RECORD_WITH(Projects, NullableLinks, std::optional<Project>, Send);

// Query of Projects.Create: the user who is to own the new project.
TESSOCLI_WIRE_RECORD(CreateProjectOptions,
    (std::string, ProjectOwnerID, Key("projectOwnerId")));

// One team with the project roles to give it.
TESSOCLI_WIRE_RECORD(ProjectTeam,
    (std::string, TeamID, Key("teamId"))
    (wire::List<std::string>, RoleNames));
// The body of Projects.AddTeamsToProject: the teams themselves, as an array.
using ProjectTeams = std::vector<ProjectTeam>;

// One team assignment of a project (the answer's "Result"; renamed so that it
// does not hide the error model's Result).
TESSOCLI_WIRE_RECORD(TeamAssignment,
    (NullableLinks, Links, Send)
    (wire::List<std::string>, RoleNames, Send)
    (std::string, TeamID, Send, Key("teamId")));

// The page of a project's team assignments.
TESSOCLI_PAGE_RECORD_WITH(TeamsAssigned, NullableLinks, std::optional<TeamAssignment>, Send);

// One team of an organisation.
TESSOCLI_WIRE_RECORD(Team,
    (std::string, ID, Key("id"))
    (std::string, Name, Send)
    (wire::List<std::string>, Usernames));

// The page decoded by Teams.List.
TESSOCLI_PAGE_RECORD_WITH(TeamsResponse, NullableLinks, Team, Send);

// The complete list of role names a team is to hold in a project.
TESSOCLI_WIRE_RECORD(TeamUpdateRoles,
    (wire::List<std::string>, RoleNames, Send));

// The roles of one team in the project after an update.
TESSOCLI_WIRE_RECORD(TeamRoles,
    (NullableLinks, Links, Send)
    (wire::List<std::string>, RoleNames, Send)
    (std::string, TeamID, Send, Key("teamId")));

// The page decoded by Teams.UpdateTeamRoles.
TESSOCLI_PAGE_RECORD_WITH(TeamUpdateRolesResponse, NullableLinks, TeamRoles, Send);

// The body of Teams.Rename.
TESSOCLI_WIRE_RECORD(TeamName,
    (std::string, Name, Send));

// One element of the body of Teams.AddUsersToTeam.
TESSOCLI_WIRE_RECORD(UserID,
    (std::string, ID, Send, Key("id")));
using UserIDs = std::vector<UserID>;

// One role of a user or an API key, in an organisation or a project.
TESSOCLI_WIRE_RECORD(CirraRole,
    (std::string, GroupID, Key("groupId"))
    (std::string, OrgID, Key("orgId"))
    (std::string, RoleName));

// One user account; a new one is sent with every key but id and teamIds.
TESSOCLI_WIRE_RECORD(CirraUser,
    (std::string, EmailAddress, Send)
    (std::string, FirstName, Send)
    (std::string, ID, Key("id"))
    (std::string, LastName, Send)
    (wire::List<CirraRole>, Roles, Send)
    (wire::List<std::string>, TeamIds)
    (std::string, Username, Send)
    (std::string, MobileNumber, Send)
    (std::string, Password, Send)
    (std::string, Country, Send));

// The page of a team's users.
TESSOCLI_PAGE_RECORD_WITH(CirraUserAssigned, NullableLinks, CirraUser, Send);
// The page of an organisation's or a project's users.
TESSOCLI_PAGE_RECORD_WITH(CirraUsersResponse, NullableLinks, CirraUser, Send);

// A pending invitation to an organisation or a project.
TESSOCLI_WIRE_RECORD(Invitation,
    (std::string, ID, Key("id"))
    (std::string, OrgID, Key("orgId"))
    (std::string, OrgName)
    (std::string, GroupID, Key("groupId"))
    (std::string, GroupName)
    (std::string, CreatedAt)
    (std::string, ExpiresAt)
    (std::string, InviterUsername)
    (std::string, Username)
    (wire::List<std::string>, Roles)
    (wire::List<std::string>, TeamIDs, Key("teamIds")));
// The answer of the invitation lists: a bare array, not a page.
using InvitationList = wire::List<Invitation>;

// Query of the invitation lists: the invited user name.
TESSOCLI_WIRE_RECORD(InvitationOptions,
    (std::string, Username));

}  // namespace tessocli::tesseracirra
