#pragma once
// Programmatic API keys of organisations and projects, and the IP access list
// of one key. The older whitelist of a key takes and answers the same entries
// under another path word, so its records are the access list's.

#include <cstdint>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/organizations_records.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// One API key; the private key is only ever sent in the answer that creates it.
TESSOCLI_WIRE_RECORD(APIKey,
    (std::string, ID, Key("id"))
    (std::string, Desc)
    (wire::List<CirraRole>, Roles)
    (std::string, PrivateKey)
    (std::string, PublicKey));

// The description and role names of a new or changed key.
TESSOCLI_WIRE_RECORD(APIKeyInput,
    (std::string, Desc)
    (wire::List<std::string>, Roles));

// The role names a key receives in a project.
TESSOCLI_WIRE_RECORD(AssignAPIKey,
    (wire::List<std::string>, Roles, Send));

// A page of keys; only its results reach the caller.
TESSOCLI_PAGE_RECORD(APIKeysResponse, APIKey, Omit);

// One access-list entry of a key; the dates are the service's texts.
TESSOCLI_WIRE_RECORD(AccessListAPIKey,
    (std::string, CidrBlock)
    (std::int64_t, Count)
    (std::string, Created)
    (std::string, IPAddress, Key("ipAddress"))
    (std::string, LastUsed)
    (std::string, LastUsedAddress)
    (wire::List<Link>, Links));

// A page of access-list entries, returned whole.
TESSOCLI_WIRE_RECORD(AccessListAPIKeys,
    (wire::List<AccessListAPIKey>, Results)
    (wire::List<Link>, Links)
    (std::int64_t, TotalCount));

// One entry to add: an IP address or a CIDR block.
TESSOCLI_WIRE_RECORD(AccessListAPIKeysReq,
    (std::string, IPAddress, Key("ipAddress"))
    (std::string, CidrBlock));

// The entries of one create request, sent as one JSON array.
using AccessListAPIKeysReqs = wire::List<AccessListAPIKeysReq>;

using WhitelistAPIKey = AccessListAPIKey;
using WhitelistAPIKeys = AccessListAPIKeys;
using WhitelistAPIKeysReq = AccessListAPIKeysReq;
using WhitelistAPIKeysReqs = AccessListAPIKeysReqs;

}  // namespace tessocli::tesseracirra
