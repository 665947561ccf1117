#pragma once
// Operations work on a management-server project and the live-migration link
// of an organisation: the rows of operations_service.inc.

#include "corvmgr/operations_records.h"
#include "tesseracirra/byte_sink.h"
#include "tesseracirra/link_token_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "corvmgr/operations_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
