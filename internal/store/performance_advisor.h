#pragma once
// Store interfaces of the performance advisor (performance_advisor.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct NamespaceOptions;
struct Namespaces;
struct SlowQueries;
struct SlowQueryOptions;
struct SuggestedIndexes;
struct SuggestedIndexOptions;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/performance_advisor.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
