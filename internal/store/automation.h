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
#include "internal/store/signatures.inc"

// ---- interfaces of several operations -------------------------------------
// A read-edit-write of the document.
class AutomationPatcher : public virtual AutomationGetter, public virtual AutomationUpdater {};

}  // namespace tessocli::store
