#pragma once
// The database processes of a project: the row of processes_service.inc.

#include "tesseracirra/clusters_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/processes_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
