/*
 * Gives each of the three global access-list records declared in the header its wire definition.
 */
#include "corvmgr/apikeys_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::corvmgr {

TESSOCLI_WIRE_DEFINE(GlobalWhitelistAPIKey);
TESSOCLI_WIRE_DEFINE(GlobalWhitelistAPIKeys);
TESSOCLI_WIRE_DEFINE(WhitelistAPIKeysReq);

}  // namespace tessocli::corvmgr
