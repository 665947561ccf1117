#pragma once
// Records of the online archives of a cluster.

#include <optional>
#include <string>

#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// The archiving rule of an OnlineArchive.
TESSOCLI_WIRE_RECORD(OnlineArchiveCriteria,
    (std::string, DateField)
    (std::string, DateFormat)
    (std::optional<double>, ExpireAfterDays)
    (std::string, Query)
    (std::string, Type));

// One partition field of an OnlineArchive; Order is its position.
TESSOCLI_WIRE_RECORD(PartitionFields,
    (std::string, FieldName)
    (std::string, FieldType)
    (std::optional<double>, Order));

// An online archive of one collection of a cluster: body and answer of Create
// and Update, answer of Get, element of an OnlineArchives page.
TESSOCLI_WIRE_RECORD(OnlineArchive,
    (std::string, ID, Key("_id"))
    (std::string, ClusterName)
    (std::string, CollName)
    (std::optional<tesseracirra::OnlineArchiveCriteria>, Criteria)
    (std::string, DBName, Key("dbName"))
    (std::string, GroupID, Key("groupId"))
    (wire::List<tesseracirra::PartitionFields>, PartitionFields)
    (std::optional<bool>, Paused)
    (std::string, State));

// Page answered by OnlineArchives.List, returned whole.
TESSOCLI_PAGE_RECORD(OnlineArchives, OnlineArchive, Omit);

}  // namespace tessocli::tesseracirra
