#pragma once
// The manager's API keys: the organisation and project keys and key access
// lists of the cloud client's rows under the manager's root, and the
// server-wide keys of apikeys_service.inc.

#include "corvmgr/apikeys_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::corvmgr {

#define TESSOCLI_APIKEYS_ROOT "api/public/v1.0/"
#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/apikeys_service.inc"
#include "corvmgr/apikeys_service.inc"
#undef TESSOCLI_SERVICE_ROWS
#undef TESSOCLI_APIKEYS_ROOT

}  // namespace tessocli::corvmgr
