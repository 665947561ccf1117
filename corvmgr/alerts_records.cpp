/*
 * Emits the definitions of the global alert record and its page.
 */
#include "corvmgr/alerts_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::corvmgr {

TESSOCLI_WIRE_DEFINE(GlobalAlert);
TESSOCLI_WIRE_DEFINE(GlobalAlerts);

}  // namespace tessocli::corvmgr
