/*
 * Defines the wire tables of the seven API-key records declared in apikeys_records.h, which
 * encoding and decoding need.
 */
#include "tesseracirra/apikeys_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(APIKey);
TESSOCLI_WIRE_DEFINE(APIKeyInput);
TESSOCLI_WIRE_DEFINE(AssignAPIKey);
TESSOCLI_WIRE_DEFINE(APIKeysResponse);
TESSOCLI_WIRE_DEFINE(AccessListAPIKey);
TESSOCLI_WIRE_DEFINE(AccessListAPIKeys);
TESSOCLI_WIRE_DEFINE(AccessListAPIKeysReq);

}  // namespace tessocli::tesseracirra
