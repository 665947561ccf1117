/*
 * Expands each row of the service table into its method definition.
 */
#include "tesseracirra/online_archive_service.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/online_archive_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
