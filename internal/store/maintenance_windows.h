#pragma once
// Store interfaces of management-server maintenance windows (maintenance_windows.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::corvmgr {
struct MaintenanceWindow;
struct MaintenanceWindows;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/maintenance_windows.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
