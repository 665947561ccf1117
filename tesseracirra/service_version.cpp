/*
 * Fetches the server version with a plain request to the unauthenticated version endpoint. It
 * returns the version read from the answer.
 */
#include "tesseracirra/service_version.h"

namespace tessocli::tesseracirra {

Result<std::optional<ServiceVersion>> ServiceVersionService::Get(const Context& ctx, Response* response) {
  auto request = Client->NewPlainRequest(ctx, "GET", "api/private/unauth/version");
  if (!request) return Fail(request.error());
  // The answer is kept locally, so the version can be read even when the caller passes no
  // response.
  Response answer;
  if (auto status = Client->Do(ctx, *request, Target(), &answer); !status) return Fail(status.error());
  if (response != nullptr) *response = answer;
  return answer.ServiceVersion();
}

}  // namespace tessocli::tesseracirra
