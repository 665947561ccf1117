#pragma once
// Data lakes (DataLakeService), serverless instances
// (ServerlessInstancesService) and the maintenance window
// (MaintenanceWindowsService) of a project. The methods are the rows of
// datalake_service.inc.

#include "internal/wire/containers.h"
#include "tesseracirra/datalake_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

// The answer of DataLakes.List.
using DataLakeList = wire::List<DataLake>;

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/datalake_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
