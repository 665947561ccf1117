#pragma once
// Query options of the process, disk and database measurement lists.

#include <optional>
#include <string>
#include <vector>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// `granularity` is always sent, as the key with an empty value when empty;
// the other keys are left out when empty. The embedded list options join the
// query at the top level.
TESSOCLI_WIRE_RECORD(ProcessMeasurementListOptions,
    (std::optional<tesseracirra::ListOptions>, ListOptions, Embed)  // embedded
    (std::string, Granularity, Send)
    (std::string, Period)
    (std::string, Start)
    (std::string, End)
    (std::vector<std::string>, M));  // metric names, one `m` key each

// One database of a process (or of a management server's monitored host).
TESSOCLI_WIRE_RECORD(ProcessDatabase,
    (wire::List<tesseracirra::Link>, Links, Send)
    (std::string, DatabaseName, Send));

// The databases of a process, returned whole.
TESSOCLI_PAGE_RECORD(ProcessDatabasesResponse, ProcessDatabase, Send);

// One disk partition of a process (or of a monitored host).
TESSOCLI_WIRE_RECORD(ProcessDisk,
    (wire::List<tesseracirra::Link>, Links, Send)
    (std::string, PartitionName, Send));

// The disk partitions of a process, returned whole.
TESSOCLI_PAGE_RECORD(ProcessDisksResponse, ProcessDisk, Send);

}  // namespace tessocli::tesseracirra
