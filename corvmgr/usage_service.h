#pragma once
// Server usage and its report: the rows of usage_service.inc.

#include "corvmgr/usage_records.h"
#include "tesseracirra/byte_sink.h"
#include "tesseracirra/service_method.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "corvmgr/usage_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
