#pragma once
// Managed namespaces and custom zone mappings of a global (zone-sharded)
// cluster: the rows of global_clusters_service.inc.

#include <string_view>

#include "tesseracirra/clusters_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/global_clusters_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
