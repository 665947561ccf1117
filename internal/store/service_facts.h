#pragma once
// Store interfaces of the facts of the service (service_facts.inc).

#include <optional>

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct ServiceVersion;
}

namespace tessocli::store {

// The service's version, when its answer names one.
using OptionalServiceVersion = std::optional<tesseracirra::ServiceVersion>;

#define TESSOCLI_STORE_TABLE "internal/store/service_facts.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
