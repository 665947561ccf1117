#pragma once
// The global API keys' access list of a management server. The keys
// themselves, and the keys and access lists of organisations and projects,
// are the cloud client's records (tesseracirra/apikeys_records.h).

#include <cstdint>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/apikeys_records.h"
#include "tesseracirra/records_core.h"

namespace tessocli::corvmgr {

// One entry of the global access list; the dates are the server's texts.
TESSOCLI_WIRE_RECORD(GlobalWhitelistAPIKey,
    (std::string, ID, Key("id"))
    (std::string, CidrBlock)
    (std::string, Created)
    (std::string, Description)
    (std::string, Type)
    (std::string, Updated));

// The page of global access-list entries, returned whole.
TESSOCLI_WIRE_RECORD(GlobalWhitelistAPIKeys,
    (wire::List<GlobalWhitelistAPIKey>, Results)
    (wire::List<tesseracirra::Link>, Links)
    (std::int64_t, TotalCount));

// One global access-list entry to add; both keys are always written.
TESSOCLI_WIRE_RECORD(WhitelistAPIKeysReq,
    (std::string, CidrBlock, Send)
    (std::string, Description, Send));

}  // namespace tessocli::corvmgr
