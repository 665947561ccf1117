/*
 * Emits the wire definitions of the DNS setting and the third-party integration records.
 */
#include "tesseracirra/networking_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(AWSCustomDNSSetting);
TESSOCLI_WIRE_DEFINE(ThirdPartyIntegration);
TESSOCLI_WIRE_DEFINE(ThirdPartyIntegrations);

}  // namespace tessocli::tesseracirra
