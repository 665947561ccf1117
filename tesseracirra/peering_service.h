#pragma once
// A project's network containers, peering connections and private IP mode:
// the rows of peering_service.inc.

#include "tesseracirra/peering_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/peering_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
