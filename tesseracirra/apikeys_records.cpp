#include "tesseracirra/apikeys_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(APIKey);

}  // namespace tessocli::tesseracirra
