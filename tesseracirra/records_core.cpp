#include "tesseracirra/records_core.h"

#include "internal/wire/record.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(Link, ListOptions);

}  // namespace tessocli::tesseracirra
