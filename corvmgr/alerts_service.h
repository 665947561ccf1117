#pragma once
// The alerting services of a management server: the cloud client's alert
// configuration, alert and event rows sent under the manager's root, and the
// global alerts of corvmgr/alerts_service.inc.

#include "corvmgr/alerts_records.h"
#include "tesseracirra/alerts_service.h"
#include "tesseracirra/service_method.h"

namespace tessocli::corvmgr {

#define TESSOCLI_ALERTS_ROOT "api/public/v1.0/"
#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/alerts_service.inc"
#include "corvmgr/alerts_service.inc"
#undef TESSOCLI_SERVICE_ROWS
#undef TESSOCLI_ALERTS_ROOT

}  // namespace tessocli::corvmgr
