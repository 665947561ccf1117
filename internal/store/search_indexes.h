#pragma once
// Store interfaces of the search indexes of a cluster (search_indexes.inc).

#include "internal/store/interface_rows.h"
#include "internal/wire/containers.h"

namespace tessocli::tesseracirra {
struct ListOptions;
struct SearchIndex;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

// The lists the operations below answer or take, as the client names them.
using SearchIndexes = wire::List<tesseracirra::SearchIndex>;

#define TESSOCLI_STORE_TABLE "internal/store/search_indexes.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
