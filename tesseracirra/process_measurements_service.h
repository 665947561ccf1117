#pragma once
// Process, partition and database measurements of the cloud service: the rows
// of process_measurements_service.inc.

#include <string_view>

#include "tesseracirra/measurements_records.h"
#include "tesseracirra/process_measurements_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/process_measurements_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
