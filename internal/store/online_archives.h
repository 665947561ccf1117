#pragma once
// Store interfaces of the online archives of a cluster (online_archives.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct ListOptions;
struct OnlineArchive;
struct OnlineArchives;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/online_archives.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
