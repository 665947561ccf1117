/*
 * Emits the wire definitions of the organisation, project, team, user and invitation records
 * declared in the header, one line per record. The aliases ProjectTeams, UserIDs and
 * InvitationList are vectors or lists of these records and get no definition of their own.
 */
#include "tesseracirra/organizations_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(Organization);
TESSOCLI_WIRE_DEFINE(Organizations);
TESSOCLI_WIRE_DEFINE(OrganizationsListOptions);
TESSOCLI_WIRE_DEFINE(Project);
TESSOCLI_WIRE_DEFINE(Projects);
TESSOCLI_WIRE_DEFINE(CreateProjectOptions);
TESSOCLI_WIRE_DEFINE(ProjectTeam);
TESSOCLI_WIRE_DEFINE(TeamAssignment);
TESSOCLI_WIRE_DEFINE(TeamsAssigned);
TESSOCLI_WIRE_DEFINE(Team);
TESSOCLI_WIRE_DEFINE(TeamsResponse);
TESSOCLI_WIRE_DEFINE(TeamUpdateRoles);
TESSOCLI_WIRE_DEFINE(TeamRoles);
TESSOCLI_WIRE_DEFINE(TeamUpdateRolesResponse);
TESSOCLI_WIRE_DEFINE(TeamName);
TESSOCLI_WIRE_DEFINE(UserID);
TESSOCLI_WIRE_DEFINE(CirraRole);
TESSOCLI_WIRE_DEFINE(CirraUser);
TESSOCLI_WIRE_DEFINE(CirraUserAssigned);
TESSOCLI_WIRE_DEFINE(CirraUsersResponse);
TESSOCLI_WIRE_DEFINE(Invitation);
TESSOCLI_WIRE_DEFINE(InvitationOptions);

}  // namespace tessocli::tesseracirra
