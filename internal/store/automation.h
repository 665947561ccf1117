#pragma once
// Store interfaces of the automation configuration document (automation.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::corvmgr {
struct AutomationConfig;
struct AutomationConfigAgent;
struct AutomationStatus;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/automation.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#define TESSOCLI_STORE_GROUP TESSOCLI_STORE_GROUP_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
