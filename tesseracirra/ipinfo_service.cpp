/*
 * Fetches the caller's address record with a GET on a fixed private path and decodes the answer
 * into IPInfo.
 */
#include "tesseracirra/ipinfo_service.h"

namespace tessocli::tesseracirra {

Result<IPInfo> IPInfoServiceOp::Get(const Context& ctx, Response* response) {
  auto request = Client->NewRequest(ctx, "GET", "api/private/ipinfo");
  if (!request) return Fail(request.error());
  return DoInto<IPInfo>(*Client, ctx, *request, response);
}

}  // namespace tessocli::tesseracirra
