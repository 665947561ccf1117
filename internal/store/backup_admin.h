#pragma once
// Store interfaces of the server's backup stores (backup_admin.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct ListOptions;
}
namespace tessocli::corvmgr {
struct BackupStore;
struct BackupStores;
struct FileSystemStoreConfiguration;
struct FileSystemStoreConfigurations;
struct S3Blockstore;
struct S3Blockstores;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/backup_admin.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
