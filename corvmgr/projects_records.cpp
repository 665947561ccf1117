/*
 * Instantiates the wire tables of the project records: host counts, LDAP mappings, projects,
 * roles, users, and their pages.
 */
#include "corvmgr/projects_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::corvmgr {

TESSOCLI_WIRE_DEFINE(HostCount);
TESSOCLI_WIRE_DEFINE(LDAPGroupMapping);
TESSOCLI_WIRE_DEFINE(Project);
TESSOCLI_WIRE_DEFINE(Projects);
TESSOCLI_WIRE_DEFINE(UserRole);
TESSOCLI_WIRE_DEFINE(User);
TESSOCLI_WIRE_DEFINE(UsersResponse);

}  // namespace tessocli::corvmgr
