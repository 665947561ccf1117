#pragma once
// Download of one compressed log file of one host, copied unchanged into the
// caller's byte sink.

#include <string>
#include <string_view>

#include "internal/wire/record.h"
#include "tesseracirra/byte_sink.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

// The period of a log download, as Unix epoch times; the name keeps the
// service's own spelling.
TESSOCLI_WIRE_RECORD(DateRangetOptions,
    (std::string, StartDate)
    (std::string, EndDate));

#define TESSOCLI_SERVICE_ROWS DECLARE
TESSOCLI_SERVICE(LogsService, GZipRequestDoer)
// Only a 2xx answer reaches the writer. On any failure after the checks the
// error comes back alone (*response untouched); bytes already written stay.
TESSOCLI_SERVICE_OWN(LogsService, Status, Get,
                     (std::string_view groupID, std::string_view hostName, std::string_view logName, ByteSink& out,
                      const DateRangetOptions* options))
TESSOCLI_SERVICE_END(LogsService)
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
