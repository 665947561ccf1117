#pragma once
// Store interfaces of log collection jobs and diagnostic archives (log_jobs.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
class ByteSink;
}
namespace tessocli::corvmgr {
struct DiagnosticsListOpts;
struct LogCollectionJob;
struct LogCollectionJobs;
struct LogListOptions;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/log_jobs.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
