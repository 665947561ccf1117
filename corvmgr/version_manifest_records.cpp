/*
 * Emits the wire definitions of the three version manifest records, one each.
 */
#include "corvmgr/version_manifest_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::corvmgr {

TESSOCLI_WIRE_DEFINE(Build);
TESSOCLI_WIRE_DEFINE(Version);
TESSOCLI_WIRE_DEFINE(VersionManifest);

}  // namespace tessocli::corvmgr
