/*
 * Defines the version manifest service rows listed in version_manifest_service.inc.
 */
#include "corvmgr/version_manifest_service.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "corvmgr/version_manifest_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
