/*
 * Emits the wire definitions of the private-endpoint records declared in the header: first the
 * current generation's records and the regionalized setting, then the older generation's records.
 */
#include "tesseracirra/private_endpoints_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

// The first record of the current generation.
TESSOCLI_WIRE_DEFINE(PrivateEndpointConnection);
TESSOCLI_WIRE_DEFINE(GCPEndpoint);
TESSOCLI_WIRE_DEFINE(InterfaceEndpointConnection);
TESSOCLI_WIRE_DEFINE(RegionalizedPrivateEndpointSetting);
// The older generation's records follow the regionalized setting.
TESSOCLI_WIRE_DEFINE(PrivateEndpointConnectionDeprecated);
TESSOCLI_WIRE_DEFINE(InterfaceEndpointConnectionDeprecated);

}  // namespace tessocli::tesseracirra
