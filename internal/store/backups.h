#pragma once
// Store interfaces of the backup of a project's clusters (backups.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct Checkpoints;
struct ContinuousJobRequest;
struct ContinuousJobs;
struct ContinuousSnapshots;
struct ListOptions;
}  // namespace tessocli::tesseracirra
namespace tessocli::corvmgr {
struct BackupConfig;
struct BackupConfigs;
struct SnapshotSchedule;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/backups.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
