/*
 * Emits the wire definition of the LinkToken record declared in the header.
 */
#include "tesseracirra/link_token_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(LinkToken);

}  // namespace tessocli::tesseracirra
