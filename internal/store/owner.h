#pragma once
// Store interfaces of a management server's first user (owner.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::corvmgr {
struct CreateUserResponse;
struct User;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/owner.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
