#pragma once
// Store interfaces of the cloud maintenance window (maintenance.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct MaintenanceWindow;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/maintenance.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
