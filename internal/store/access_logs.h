#pragma once
// Store interfaces of the database access history (access_logs.inc).

#include <optional>

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct AccessLogOptions;
struct AccessLogSettings;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/access_logs.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

// The access history of a cluster, chosen by its name or by one node's host name.
class AccessLogsLister : public virtual ClusterAccessLogsLister, public virtual HostAccessLogsLister {};

}  // namespace tessocli::store
