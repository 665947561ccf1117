#pragma once
// The automation configuration document of a project: the rows of
// automation_service.inc.

#include "corvmgr/automation_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "corvmgr/automation_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
