#include "tesseracirra/peering_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(Container);
TESSOCLI_WIRE_DEFINE(containersResponse);
TESSOCLI_WIRE_DEFINE(ContainersListOptions);
TESSOCLI_WIRE_DEFINE(Peer);
TESSOCLI_WIRE_DEFINE(peersResponse);
TESSOCLI_WIRE_DEFINE(PrivateIPMode);

}  // namespace tessocli::tesseracirra
