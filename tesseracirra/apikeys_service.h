#pragma once
// The cloud service's API keys and key access lists: the rows of apikeys_service.inc.

#include "tesseracirra/apikeys_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_APIKEYS_ROOT "api/cirra/v1.0/"
#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/apikeys_service.inc"
#undef TESSOCLI_SERVICE_ROWS
#undef TESSOCLI_APIKEYS_ROOT

}  // namespace tessocli::tesseracirra
