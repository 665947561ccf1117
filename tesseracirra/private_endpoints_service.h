#pragma once
// A project's private endpoints, both generations: the rows of
// private_endpoints_service.inc.

#include "tesseracirra/private_endpoints_records.h"
#include "tesseracirra/records_core.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/private_endpoints_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
