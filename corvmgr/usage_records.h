#pragma once
// Server-usage accounting of a self-hosted management server: server types,
// the server type of each monitored host, and the query of the usage report.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::corvmgr {

// The query of the host-assignment lists and of the report download; the
// paging keys stand at the top level.
TESSOCLI_WIRE_RECORD(ServerTypeOptions,
    (std::optional<tesseracirra::ListOptions>, ListOptions, Embed)
    (std::string, StartDate)
    (std::string, EndDate)
    (std::string, FileFormat));

// A server type ("PRODUCTION_SERVER") with its display label.
TESSOCLI_WIRE_RECORD(ServerType,
    (std::string, Name)
    (std::string, Label));

TESSOCLI_WIRE_RECORD(ServerTypeRequest,
    (std::optional<corvmgr::ServerType>, ServerType));

// One process of an assigned host.
TESSOCLI_WIRE_RECORD(HostAssignmentProcess,
    (std::string, Cluster)
    (std::string, GroupName)
    (std::string, OrgName)
    (std::string, GroupID, Key("groupId"))
    (std::string, Name)
    (bool, HasConflictingServerType, Send)
    (std::int64_t, ProcessType, Send));

// One monitored host with its server type.
TESSOCLI_WIRE_RECORD(HostAssignment,
    (std::string, GroupID, Key("groupId"))
    (std::string, Hostname)
    (wire::List<std::optional<HostAssignmentProcess>>, Processes)
    (std::optional<corvmgr::ServerType>, ServerType)
    (std::int64_t, MemSizeMB, Key("memSizeMB"))
    (std::optional<bool>, IsChargeable));

TESSOCLI_PAGE_RECORD_WITH(HostAssignments, tesseracirra::NullableLinks, std::optional<HostAssignment>, Send);

}  // namespace tessocli::corvmgr
