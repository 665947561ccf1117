#pragma once
// The first user of a freshly installed management server, its owner, made
// through the server's unauthenticated interface.

#include <optional>
#include <string>
#include <vector>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "corvmgr/projects_records.h"
#include "tesseracirra/apikeys_records.h"
#include "tesseracirra/records_core.h"

namespace tessocli::corvmgr {

// What the server answers for its first user: the personal API key and a
// programmatic key made with the user, absent when the server made none.
TESSOCLI_WIRE_RECORD(CreateUserResponse,
    (std::string, APIKey, Key("apiKey"))
    (std::optional<tesseracirra::APIKey>, ProgrammaticAPIKey, Send, Key("programmaticApiKey"))
    (std::optional<corvmgr::User>, User, Send));

// The addresses of the first user's access list: one "whitelist" pair each, in order.
TESSOCLI_WIRE_RECORD(WhitelistOpts,
    (std::vector<std::string>, Whitelist, Send));

}  // namespace tessocli::corvmgr
