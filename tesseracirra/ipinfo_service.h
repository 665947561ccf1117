#pragma once
// The caller's public IPv4 address as the cloud service sees it: the row of
// ipinfo_service.inc.

#include "tesseracirra/clusters_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/ipinfo_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
