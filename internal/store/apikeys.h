#pragma once
// Store interfaces of programmatic API keys and their access lists (apikeys.inc).

#include "internal/store/interface_rows.h"
#include "internal/store/service_facts.h"
#include "internal/wire/containers.h"
#include "tesseracirra/apikeys_records.h"

namespace tessocli::corvmgr {
struct GlobalWhitelistAPIKey;
struct GlobalWhitelistAPIKeys;
struct WhitelistAPIKeysReq;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

using APIKeyList = wire::List<tesseracirra::APIKey>;

#define TESSOCLI_STORE_TABLE "internal/store/apikeys.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#define TESSOCLI_STORE_GROUP TESSOCLI_STORE_GROUP_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
