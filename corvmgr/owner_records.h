#pragma once
// The first user of a freshly installed management server, its owner, made
// through the server's unauthenticated interface.

#include <optional>
#include <string>
#include <vector>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/apikeys_records.h"
#include "tesseracirra/records_core.h"

namespace tessocli::corvmgr {

// One role of a user, in an organisation or in a project.
TESSOCLI_WIRE_RECORD(UserRole,
    (std::string, RoleName, Send)
    (std::string, GroupID, Key("groupId"))
    (std::string, OrgID, Key("orgId")));

// A user of the management server; only the user name is always written.
TESSOCLI_WIRE_RECORD(User,
    (std::string, ID, Key("id"))
    (std::string, EmailAddress)
    (std::string, FirstName)
    (std::string, LastName)
    (wire::List<tesseracirra::Link>, Links)
    (std::string, MobileNumber)
    (std::string, Password)
    (wire::List<std::string>, TeamIds)
    (wire::List<UserRole>, Roles)
    (std::string, Username, Send)
    (std::string, Country));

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
