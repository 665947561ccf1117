/*
 * Emits the wire definitions of the measurement query options and of the database and disk records
 * with their whole-list answers.
 */
#include "tesseracirra/measurements_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(ProcessMeasurementListOptions);
TESSOCLI_WIRE_DEFINE(ProcessDatabase);
TESSOCLI_WIRE_DEFINE(ProcessDatabasesResponse);
TESSOCLI_WIRE_DEFINE(ProcessDisk);
TESSOCLI_WIRE_DEFINE(ProcessDisksResponse);

}  // namespace tessocli::tesseracirra
