#pragma once
// Organisations and projects of the cloud service, under "api/cirra/v1.0/":
// the rows of organizations_service.inc.

#include "tesseracirra/organizations_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/organizations_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
