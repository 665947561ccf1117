#pragma once
// The monitored hosts of a project: the rows of hosts_service.inc.

#include "corvmgr/hosts_records.h"
#include "tesseracirra/measurements_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "corvmgr/hosts_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
