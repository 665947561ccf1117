#include "tesseracirra/measurements_records.h"

#include "internal/wire/record.h"

namespace tessocli::tesseracirra {

TESSOCLI_RECORD(ProcessMeasurementListOptions,
    TESSOCLI_EMBED(ListOptions),
    TESSOCLI_FIELD(Granularity, "granularity", Send),
    TESSOCLI_FIELD(Period, "period", Omit),
    TESSOCLI_FIELD(Start, "start", Omit),
    TESSOCLI_FIELD(End, "end", Omit),
    TESSOCLI_FIELD(M, "m", Omit));

}  // namespace tessocli::tesseracirra
