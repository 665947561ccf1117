/*
 * Expands the performance advisor rows of the .inc file into definitions; nothing else.
 */
#include "corvmgr/performance_advisor_service.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "corvmgr/performance_advisor_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
