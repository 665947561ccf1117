/*
 * Emits the wire definitions of the five live-migration records, from source and destination
 * through the link-token request body.
 */
#include "tesseracirra/live_migration_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(Source);
TESSOCLI_WIRE_DEFINE(Destination);
TESSOCLI_WIRE_DEFINE(LiveMigration);
TESSOCLI_WIRE_DEFINE(Validation);
TESSOCLI_WIRE_DEFINE(TokenCreateRequest);

}  // namespace tessocli::tesseracirra
