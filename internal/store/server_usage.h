#pragma once
// Store interfaces of a self-hosted server's usage accounting (server_usage.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
class ByteSink;
}
namespace tessocli::corvmgr {
struct HostAssignments;
struct ServerType;
struct ServerTypeOptions;
struct ServerTypeRequest;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/server_usage.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
