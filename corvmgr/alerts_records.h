#pragma once
// The global alerts of a management server, which belong to no project. The
// project alerts, alert configurations and events use the cloud client's
// records (tesseracirra/alerts_records.h).

#include <cstdint>
#include <string>

#include "internal/wire/record.h"
#include "tesseracirra/alerts_records.h"

namespace tessocli::corvmgr {

// A global alert: the alert's keys at the top level, and five of its own.
TESSOCLI_WIRE_RECORD(GlobalAlert,
    (tesseracirra::Alert, Alert, Embed)
    (std::string, SourceTypeName)
    (wire::List<std::string>, Tags)
    (wire::List<tesseracirra::Link>, Links)
    (std::string, HostID, Key("hostId"))
    (std::string, ClusterID, Key("clusterId")));

TESSOCLI_PAGE_RECORD(GlobalAlerts, GlobalAlert, Send);

}  // namespace tessocli::corvmgr
