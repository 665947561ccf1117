#pragma once
// Search indexes and custom analyzers of a cluster: the rows of search_service.inc.

#include "tesseracirra/records_core.h"
#include "tesseracirra/search_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

using SearchIndexes = wire::List<SearchIndex>;
using SearchAnalyzers = wire::List<SearchAnalyzer>;

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/search_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
