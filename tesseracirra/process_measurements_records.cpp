/*
 * Instantiates TESSOCLI_WIRE_DEFINE once for each of the five measurement records the header
 * declares.
 */
#include "tesseracirra/process_measurements_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(DataPoints);
TESSOCLI_WIRE_DEFINE(Measurements);
TESSOCLI_WIRE_DEFINE(ProcessMeasurements);
TESSOCLI_WIRE_DEFINE(ProcessDatabaseMeasurements);
TESSOCLI_WIRE_DEFINE(ProcessDiskMeasurements);

}  // namespace tessocli::tesseracirra
