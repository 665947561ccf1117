/*
 * Declares the version manifest's store interfaces by running signatures.inc over the rows of
 * version_manifest.inc, as set by three macros.
 */
#pragma once
// Store interfaces of the version manifest (version_manifest.inc).

#include "internal/store/interface_rows.h"
#include "internal/store/service_facts.h"

namespace tessocli::corvmgr {
struct VersionManifest;
}

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/version_manifest.inc"
// These two macros select the interface form of each signature and group.
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#define TESSOCLI_STORE_GROUP TESSOCLI_STORE_GROUP_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
