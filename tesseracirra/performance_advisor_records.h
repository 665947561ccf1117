#pragma once
// What the performance advisor found on one database process: the namespaces
// with slow operations, the slow-operation log lines and the suggested indexes
// with the query shapes behind them. The management servers answer the same
// records per monitored host.

#include <cstdint>
#include <string>

#include "internal/wire/any.h"
#include "internal/wire/containers.h"
#include "internal/wire/record.h"

namespace tessocli::tesseracirra {

// The time window of every advisor read, in milliseconds since the Unix epoch
// and from there; embedded in the other two queries.
TESSOCLI_WIRE_RECORD(NamespaceOptions,
    (std::int64_t, Since)
    (std::int64_t, Duration));

TESSOCLI_WIRE_RECORD(SlowQueryOptions,
    (std::string, Namespaces)
    (std::int64_t, NLogs)  // most log lines to return
    (tesseracirra::NamespaceOptions, NamespaceOptions, Embed));

// The service spells the examples' key with two capitals, unlike nIndexes.
TESSOCLI_WIRE_RECORD(SuggestedIndexOptions,
    (std::string, Namespaces)
    (std::int64_t, NIndexes)
    (std::int64_t, NExamples, Key("NExamples"))
    (tesseracirra::NamespaceOptions, NamespaceOptions, Embed));

// A database and collection with slow operations.
TESSOCLI_WIRE_RECORD(Namespace,
    (std::string, Namespace)
    (std::string, Type));

TESSOCLI_WIRE_RECORD(Namespaces,
    (wire::List<tesseracirra::Namespace>, Namespaces));

// One slow-operation log line.
TESSOCLI_WIRE_RECORD(SlowQuery,
    (std::string, Namespace)
    (std::string, Line));

// The member keeps the singular name templates use; its key is the plural.
TESSOCLI_WIRE_RECORD(SlowQueries,
    (wire::List<tesseracirra::SlowQuery>, SlowQuery, Key("slowQueries")));

// One suggested index: its keys in order, each a one-entry map from field name
// to direction, and the shapes (by identifier) that it would help.
TESSOCLI_WIRE_RECORD(SuggestedIndex,
    (std::string, ID, Key("id"))
    (wire::List<std::string>, Impact)
    (std::string, Namespace)
    (double, Weight)
    (wire::List<wire::Map<std::int64_t>>, Index));

// Figures of one sample operation.
TESSOCLI_WIRE_RECORD(Stats,
    (double, MS, Key("ms"))
    (std::int64_t, NReturned)
    (std::int64_t, NScanned)
    (std::int64_t, TS, Key("ts")));

// One sample operation of a query shape; its figures are always written, as
// an empty object when all are zero.
TESSOCLI_WIRE_RECORD(Operation,
    (std::string, Raw)
    (tesseracirra::Stats, Stats, Send)
    (wire::List<wire::Map<wire::Any>>, Predicates));

// One query shape.
TESSOCLI_WIRE_RECORD(Shape,
    (double, AvgMs)
    (std::int64_t, Count)
    (std::string, ID, Key("id"))
    (std::int64_t, InefficiencyScore)
    (std::string, Namespace)
    (wire::List<tesseracirra::Operation>, Operations));

TESSOCLI_WIRE_RECORD(SuggestedIndexes,
    (wire::List<tesseracirra::SuggestedIndex>, SuggestedIndexes)
    (wire::List<tesseracirra::Shape>, Shapes));

}  // namespace tessocli::tesseracirra
