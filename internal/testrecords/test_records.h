#pragma once
// Small records that exercise what the real wire records do not: embedding,
// kept unknown keys, 32-bit numbers and declared YAML keys.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/record.h"

namespace tessocli::testrecords {

TESSOCLI_WIRE_RECORD(Paging,
    (std::int64_t, PageNum)
    (std::string, Name));  // shadowed by the outer record's "name"

TESSOCLI_WIRE_RECORD(Measures,
    (std::string, Granularity)
    (wire::List<std::int64_t>, Points, Send));

// Embeds one record in place and one optional record.
TESSOCLI_WIRE_RECORD(Outer,
    (std::string, Name, Send)
    (testrecords::Paging, Paging, Embed)
    (std::optional<testrecords::Measures>, Measures, Embed)
    (std::string, Secret, Never));  // never encoded

// Keeps what it does not model.
TESSOCLI_WIRE_RECORD(Document,
    (std::int64_t, Version)
    (wire::List<std::string>, Tags)
    (std::optional<bool>, Enabled)
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(Numbers,
    (float, Ratio, Send)
    (std::int32_t, Small, Send)
    (double, Value, Send)
    (wire::Any, Free));

// An untyped value in a document written back in the order read.
TESSOCLI_WIRE_RECORD(FreeDocument,
    (wire::Any, Free)
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(Described,
    (std::string, ReplicaSetName, Yaml("replicaSetName"))  // YAML key of its own
    (std::int64_t, Members)  // YAML key: members
    (std::string, OplogSizeMB, Key("oplogSize"), Yaml("oplog_size")));  // three spellings

// Keeps what it does not model and holds a record in place.
TESSOCLI_WIRE_RECORD(Settings,
    (testrecords::Paging, Paging)
    (wire::Extras, Rest, Extras));

// Lists of records, which an answer holds as text until they are used.
TESSOCLI_WIRE_RECORD(Catalogue,
    (wire::List<std::optional<testrecords::Document>>, Documents)
    (wire::List<testrecords::Outer>, Outers)
    (wire::List<testrecords::Numbers>, Numbers)
    (std::int64_t, Count));

}  // namespace tessocli::testrecords
