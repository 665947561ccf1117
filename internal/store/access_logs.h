#pragma once
// Store interfaces of the database access history (access_logs.inc).

#include <optional>

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct AccessLogOptions;
struct AccessLogSettings;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/access_logs.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#define TESSOCLI_STORE_GROUP TESSOCLI_STORE_GROUP_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
