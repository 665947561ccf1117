#pragma once
// The clusters a management server sees: the rows of clusters_service.inc.

#include "corvmgr/clusters_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "corvmgr/clusters_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
