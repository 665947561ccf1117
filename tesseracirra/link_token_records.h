#pragma once
// The link token of a live migration: made by the cloud service for an
// organisation, and the body with which a management server links its
// organisation to the cloud one.

#include <string>

#include "internal/wire/record.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_RECORD(LinkToken,
    (std::string, LinkToken));

}  // namespace tessocli::tesseracirra
