#pragma once
// The monitored hosts of a management-server project.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::corvmgr {

// One monitored host. Only hostname and port are always written; the four
// settings a caller switches on or off are optional, so an explicit false is
// sent, while the plain flags go out only when true.
TESSOCLI_WIRE_RECORD(Host,
    (wire::List<std::string>, Aliases)
    (std::string, AuthMechanismName)
    (std::string, ClusterID, Key("clusterId"))
    (std::string, Created)
    (std::string, GroupID, Key("groupId"))
    (std::string, Hostname, Send)
    (std::string, ID, Key("id"))
    (std::string, IPAddress, Key("ipAddress"))
    (std::string, LastPing)
    (std::string, LastRestart)
    (std::string, ReplicaSetName)
    (std::string, ReplicaStateName)
    (std::string, ShardName)
    (std::string, TypeName)
    (std::string, Version)
    (std::string, Username)
    (std::string, Password)
    (bool, Deactivated)
    (bool, HasStartupWarnings)
    (bool, Hidden)
    (bool, HiddenSecondary)
    (bool, HostEnabled)
    (bool, JournalingEnabled)
    (bool, LowUlimit)
    (std::optional<bool>, LogsEnabled)
    (std::optional<bool>, AlertsEnabled)
    (std::optional<bool>, ProfilerEnabled)
    (std::optional<bool>, SSLEnabled, Key("sslEnabled"))
    (double, LastDataSizeBytes)
    (double, LastIndexSizeBytes)
    (std::int32_t, Port, Send)
    (std::int64_t, SlaveDelaySec)
    (std::int64_t, UptimeMsec)
    (wire::List<tesseracirra::Link>, Links));

// A page of a project's hosts, returned whole.
TESSOCLI_PAGE_RECORD(Hosts, Host, Send);

// The query of a host list: the paging keys at the top level, and a cluster.
TESSOCLI_WIRE_RECORD(HostListOptions,
    (std::optional<tesseracirra::ListOptions>, ListOptions, Embed)
    (std::string, ClusterID, Key("clusterId")));

}  // namespace tessocli::corvmgr
