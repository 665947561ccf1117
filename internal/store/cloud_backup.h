#pragma once
// Store interfaces of cloud backups: snapshots and restore jobs (cloud_backup.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct CloudProviderSnapshot;
struct CloudProviderSnapshots;
struct CloudProviderSnapshotRestoreJob;
struct CloudProviderSnapshotRestoreJobs;
struct ListOptions;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/cloud_backup.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
