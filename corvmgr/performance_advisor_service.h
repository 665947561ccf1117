#pragma once
// The performance advisor of a management server's monitored hosts: the rows
// of performance_advisor_service.inc.

#include "tesseracirra/performance_advisor_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "corvmgr/performance_advisor_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
