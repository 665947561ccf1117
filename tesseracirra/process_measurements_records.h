#pragma once
// The metric series of a process, of one of its disk partitions and of one of
// its databases; the management servers answer the same records per host.

#include <optional>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// One sample; a sample the server could not take has no value (null), which
// is not the same as a value of 0. The value is a double: counters (bytes,
// operations, documents) pass 2^24, where a 32-bit float starts to round them.
TESSOCLI_WIRE_RECORD(DataPoints,
    (std::string, Timestamp, Send)
    (std::optional<double>, Value, Send));

// One metric series.
TESSOCLI_WIRE_RECORD(Measurements,
    (wire::List<tesseracirra::DataPoints>, DataPoints)
    (std::string, Name, Send)
    (std::string, Units, Send));

TESSOCLI_WIRE_RECORD(ProcessMeasurements,
    (std::string, End, Send)
    (std::string, Granularity, Send)
    (std::string, GroupID, Send, Key("groupId"))
    (std::string, HostID, Send, Key("hostId"))
    (wire::List<Link>, Links)
    (wire::List<tesseracirra::Measurements>, Measurements, Send)
    (std::string, ProcessID, Send, Key("processId"))
    (std::string, Start, Send));

// The series of one database: the process's keys at the top level, and its name.
TESSOCLI_WIRE_RECORD(ProcessDatabaseMeasurements,
    (std::optional<tesseracirra::ProcessMeasurements>, ProcessMeasurements, Embed)
    (std::string, DatabaseName, Send));

// The series of one disk partition.
TESSOCLI_WIRE_RECORD(ProcessDiskMeasurements,
    (std::optional<tesseracirra::ProcessMeasurements>, ProcessMeasurements, Embed)
    (std::string, PartitionName, Send));

}  // namespace tessocli::tesseracirra
