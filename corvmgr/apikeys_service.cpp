/*
 * Defines the manager's API-key service rows, cloud and server-wide, with the same root and row
 * files as the header, so the definitions match the declarations.
 */
#include "corvmgr/apikeys_service.h"

namespace tessocli::corvmgr {

#define TESSOCLI_APIKEYS_ROOT "api/public/v1.0/"
#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/apikeys_service.inc"
#include "corvmgr/apikeys_service.inc"
#undef TESSOCLI_SERVICE_ROWS
#undef TESSOCLI_APIKEYS_ROOT

}  // namespace tessocli::corvmgr
