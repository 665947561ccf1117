#pragma once
// The agents of a project and their API keys: the rows of agents_service.inc.

#include "corvmgr/agents_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "corvmgr/agents_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
