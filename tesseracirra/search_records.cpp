/*
 * Instantiates TESSOCLI_WIRE_DEFINE for the index-mapping, search-index and custom-analyzer
 * records.
 */
#include "tesseracirra/search_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(IndexMapping);
TESSOCLI_WIRE_DEFINE(SearchIndex);
TESSOCLI_WIRE_DEFINE(SearchAnalyzer);

}  // namespace tessocli::tesseracirra
