/*
 * Reads the default major version as plain text. It builds a plain request on a fixed path, sends
 * it into a string sink, and returns the collected body, or the first error from building or
 * sending.
 */
#include "tesseracirra/default_version_service.h"

namespace tessocli::tesseracirra {

Result<std::string> DefaultTesseraMajorVersionService::Get(const Context& ctx, Response* response) {
  auto request =
      Client->NewPlainRequest(ctx, "GET", "api/private/unauth/kvd/defaultTesseraMajorVersion");
  if (!request) return Fail(request.error());
  StringSink text;
  if (auto sent = Client->Do(ctx, *request, text, response); !sent) return Fail(sent.error());
  return std::move(text.text);
}

}  // namespace tessocli::tesseracirra
