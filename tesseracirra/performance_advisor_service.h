#pragma once
// The performance advisor of the cloud service: the rows of
// performance_advisor_service.inc.

#include "tesseracirra/performance_advisor_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/performance_advisor_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
