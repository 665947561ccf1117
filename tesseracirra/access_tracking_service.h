#pragma once
// Database access history of the cloud service: the rows of
// access_tracking_service.inc.

#include "tesseracirra/access_tracking_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/access_tracking_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
