/*
 * Defines the API-key service methods by expanding apikeys_service.inc in DEFINE mode under
 * "api/cirra/v1.0/".
 */
#include "tesseracirra/apikeys_service.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_APIKEYS_ROOT "api/cirra/v1.0/"
#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/apikeys_service.inc"
#undef TESSOCLI_SERVICE_ROWS
#undef TESSOCLI_APIKEYS_ROOT

}  // namespace tessocli::tesseracirra
