#pragma once
// The service's default database major version, read as plain text from an
// unauthenticated path.

#include <string>

#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DECLARE
TESSOCLI_SERVICE(DefaultTesseraMajorVersionService, PlainRequestDoer)
// The whole answer body, unchanged (no trimming).
TESSOCLI_SERVICE_OWN(DefaultTesseraMajorVersionService, Result<std::string>, Get, ())
TESSOCLI_SERVICE_END(DefaultTesseraMajorVersionService)
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
