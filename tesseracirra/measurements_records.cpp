#include "tesseracirra/measurements_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(ProcessMeasurementListOptions);

}  // namespace tessocli::tesseracirra
