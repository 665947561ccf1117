#pragma once
// Rolling index builds on a cluster: the rows of indexes_service.inc.

#include "tesseracirra/clusters_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/indexes_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
