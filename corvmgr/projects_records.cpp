#include "corvmgr/projects_records.h"

#include "internal/wire/record.h"

namespace tessocli::corvmgr {

TESSOCLI_WIRE_DEFINE(HostCount, LDAPGroupMapping, Project, Projects);

}  // namespace tessocli::corvmgr
