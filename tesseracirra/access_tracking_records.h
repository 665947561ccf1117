#pragma once
// The database access history of a cluster or of one of its hosts: the
// authentication attempts its nodes received.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"

namespace tessocli::tesseracirra {

// The query of both access-history reads. Times are milliseconds since the
// Unix epoch, passed on as the caller wrote them. An absent AuthResult asks
// for every attempt; false asks for the failed ones only, so it is sent.
TESSOCLI_WIRE_RECORD(AccessLogOptions,
    (std::string, Start)
    (std::string, End)
    (std::int64_t, NLogs)
    (std::string, IPAddress, Key("ipAddress"))
    (std::optional<bool>, AuthResult));

// One authentication attempt.
TESSOCLI_WIRE_RECORD(AccessLogs,
    (std::string, GroupID, Key("groupId"))
    (std::string, Hostname)
    (std::string, ClusterName)
    (std::string, IPAddress, Key("ipAddress"))
    (std::optional<bool>, AuthResult)
    (std::string, LogLine)
    (std::string, Timestamp)
    (std::string, Username)
    (std::string, FailureReason)
    (std::string, AuthSource));

TESSOCLI_WIRE_RECORD(AccessLogSettings,
    (wire::List<tesseracirra::AccessLogs>, AccessLogs));

}  // namespace tessocli::tesseracirra
