#pragma once
// Store interfaces of live migrations and link tokens (live_migrations.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct LinkToken;
struct LiveMigration;
struct TokenCreateRequest;
struct Validation;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/live_migrations.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
