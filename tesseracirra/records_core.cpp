/*
 * Instantiates TESSOCLI_WIRE_DEFINE for Link and ListOptions, the two shared records.
 */
#include "tesseracirra/records_core.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(Link);
TESSOCLI_WIRE_DEFINE(ListOptions);

}  // namespace tessocli::tesseracirra
