#pragma once
// Store interfaces of the event log (events.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct EventListOptions;
struct EventResponse;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/events.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#define TESSOCLI_STORE_GROUP TESSOCLI_STORE_GROUP_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
