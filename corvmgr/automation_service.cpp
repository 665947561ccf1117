/*
 * Defines the automation service methods from the rows the header declares.
 */
#include "corvmgr/automation_service.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "corvmgr/automation_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
