#pragma once
// Clusters of a project in both description forms: the single-provider form of
// API version 1.0 (ClustersService, with process arguments, sample data, change
// status and the regions open to a project) and the multi-cloud form of API
// version 1.5 (AdvancedClustersService). The methods are the rows of
// clusters_service.inc.

#include "tesseracirra/clusters_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/clusters_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
