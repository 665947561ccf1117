#pragma once
// Programmatic API keys: the key record that the cloud service and the
// management servers answer alike, and the role it holds.

#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/organizations_records.h"

namespace tessocli::tesseracirra {

// One API key; the private key is shown only when the key is made.
TESSOCLI_WIRE_RECORD(APIKey,
    (std::string, ID, Key("id"))
    (std::string, Desc)
    (wire::List<CirraRole>, Roles)
    (std::string, PrivateKey)
    (std::string, PublicKey));

}  // namespace tessocli::tesseracirra
