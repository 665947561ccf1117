#pragma once
// The operations work on a management-server project: the diagnostic archive,
// log collection jobs, maintenance windows, feature control policies, and the
// status of an organisation's live-migration link.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::corvmgr {

// The query of a diagnostic archive: the most entries it holds and the
// minutes before now it covers; zeros leave both to the server.
TESSOCLI_WIRE_RECORD(DiagnosticsListOpts,
    (std::int64_t, Limit)
    (std::int64_t, Minutes));

// The query of the log collection listings.
TESSOCLI_WIRE_RECORD(LogListOptions,
    (tesseracirra::ListOptions, ListOptions, Embed)
    (bool, Verbose));

// The part of a log collection job that ran on one host for one log type.
TESSOCLI_WIRE_RECORD(ChildJob,
    (std::string, AutomationAgentID, Key("automationAgentId"))
    (std::string, ErrorMessage)
    (std::string, FinishDate, Send)
    (std::string, HostName, Send)
    (std::string, LogCollectionType, Send)
    (std::string, Path, Send)
    (std::string, StartDate, Send)
    (std::string, Status, Send)
    (std::int64_t, UncompressedDiskSpaceBytes, Send));

// One log collection job. A request fills the resource, the redaction switch,
// the size per file and the log types; the rest is the server's.
TESSOCLI_WIRE_RECORD(LogCollectionJob,
    (std::string, ID, Key("id"))
    (std::string, GroupID, Key("groupId"))
    (std::string, UserID, Key("userId"))
    (std::string, CreationDate)
    (std::string, ExpirationDate)
    (std::string, Status)
    (std::string, ResourceType)
    (std::string, ResourceName)
    (std::string, RootResourceName)
    (std::string, RootResourceType)
    (std::string, DownloadURL, Key("downloadUrl"))
    (std::optional<bool>, Redacted)
    (wire::List<std::string>, LogTypes)
    (std::int64_t, SizeRequestedPerFileBytes)
    (std::int64_t, UncompressedSizeTotalBytes)
    (wire::List<std::optional<ChildJob>>, ChildJobs));

TESSOCLI_PAGE_RECORD_WITH(LogCollectionJobs, tesseracirra::NullableLinks, std::optional<LogCollectionJob>, Send);

// A period in which the server silences alerts of the listed types. Every
// field is left out when empty, so an update carries only what was given.
TESSOCLI_WIRE_RECORD(MaintenanceWindow,
    (std::string, ID, Key("id"))
    (std::string, GroupID, Key("groupId"))
    (std::string, Created)
    (std::string, StartDate)
    (std::string, EndDate)
    (std::string, Updated)
    (wire::List<std::string>, AlertTypeNames)
    (std::string, Description));

TESSOCLI_PAGE_RECORD_WITH(MaintenanceWindows, tesseracirra::NullableLinks, std::optional<MaintenanceWindow>, Omit);

// The outside system that controls a project's features.
TESSOCLI_WIRE_RECORD(ExternalManagementSystem,
    (std::string, Name, Send)
    (std::string, SystemID, Key("systemId"))
    (std::string, Version));

// One policy with the parameters it disables.
TESSOCLI_WIRE_RECORD(Policy,
    (std::string, Policy)
    (wire::List<std::string>, DisabledParams));

// The feature control policies of a project, or those the server supports.
TESSOCLI_WIRE_RECORD(FeaturePolicy,
    (std::string, Created)
    (std::string, Updated)
    (std::optional<corvmgr::ExternalManagementSystem>, ExternalManagementSystem)
    (wire::List<std::optional<corvmgr::Policy>>, Policies));

// The state of an organisation's live-migration link.
TESSOCLI_WIRE_RECORD(ConnectionStatus,
    (std::string, Status));

}  // namespace tessocli::corvmgr
