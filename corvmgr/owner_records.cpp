/*
 * Instantiates the wire tables of CreateUserResponse and WhitelistOpts.
 */
#include "corvmgr/owner_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::corvmgr {

TESSOCLI_WIRE_DEFINE(CreateUserResponse);
TESSOCLI_WIRE_DEFINE(WhitelistOpts);

}  // namespace tessocli::corvmgr
