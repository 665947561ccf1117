#pragma once
// Organisations and projects of a management server, under "api/public/v1.0/":
// the rows of organizations_service.inc.

#include "corvmgr/projects_records.h"
#include "tesseracirra/organizations_service.h"
#include "tesseracirra/service_method.h"

namespace tessocli::corvmgr {

using tesseracirra::ListOptions;
using tesseracirra::RequestDoer;
using tesseracirra::Response;
using UserList = decltype(UsersResponse::Results);

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "corvmgr/organizations_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
