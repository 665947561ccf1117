/*
 * Expands the advisor rows of performance_advisor_service.inc as definitions for the header's
 * declarations.
 */
#include "tesseracirra/performance_advisor_service.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/performance_advisor_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
