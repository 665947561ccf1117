#pragma once
// Host measurements: the rows of measurements_service.inc.

#include "tesseracirra/measurements_records.h"
#include "tesseracirra/process_measurements_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "corvmgr/measurements_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
