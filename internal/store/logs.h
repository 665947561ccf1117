#pragma once
// Store interfaces of logs (logs.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
class ByteSink;
struct DateRangetOptions;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/logs.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
