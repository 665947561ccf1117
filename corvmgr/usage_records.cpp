/*
 * Emits the out-of-line wire definitions for each server-usage record declared in usage_records.h,
 * one macro per record.
 */
#include "corvmgr/usage_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::corvmgr {

TESSOCLI_WIRE_DEFINE(ServerTypeOptions);
TESSOCLI_WIRE_DEFINE(ServerType);
TESSOCLI_WIRE_DEFINE(ServerTypeRequest);
TESSOCLI_WIRE_DEFINE(HostAssignmentProcess);
TESSOCLI_WIRE_DEFINE(HostAssignment);
TESSOCLI_WIRE_DEFINE(HostAssignments);

}  // namespace tessocli::corvmgr
