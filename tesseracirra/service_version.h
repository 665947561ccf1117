#pragma once
// The server's version, read from the header of the unauthenticated version
// endpoint. Both API clients reach this same service object.

#include <optional>

#include "tesseracirra/response.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DECLARE
TESSOCLI_SERVICE(ServiceVersionService, PlainRequestDoer)
// The version from the answer's header; absent when the header is missing.
TESSOCLI_SERVICE_OWN(ServiceVersionService, Result<std::optional<ServiceVersion>>, Get, ())
TESSOCLI_SERVICE_END(ServiceVersionService)
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
