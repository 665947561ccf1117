/*
 * Expands the same rows of access_tracking_service.inc as the header, this time with DEFINE
 * instead of DECLARE.
 */
#include "tesseracirra/access_tracking_service.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/access_tracking_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
