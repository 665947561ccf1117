/*
 * Expands the rows of agents_service.inc as definitions, matching the header's declarations.
 */
#include "corvmgr/agents_service.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "corvmgr/agents_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
