#include "tesseracirra/core.h"

#include <algorithm>

#include "internal/address/address.h"
#include "internal/errors/gofmt.h"
#include "internal/http/client.h"
#include "internal/wire/json.h"
#include "tesseracirra/errors.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {
namespace {

constexpr std::size_t kDrainLimit = 2048;

Error ParseError(std::string_view text, std::string_view what) {
  return Errorf("parse {}: {}", errors::Quote(text), what);
}

Status CopyInto(http::Body& body, ByteSink& sink) {
  char buffer[32 * 1024];
  for (;;) {
    auto n = body.Read(buffer);
    if (!n) return Fail(n.error());
    if (*n == 0) return Ok();
    if (auto written = sink.Write(std::string_view(buffer, *n)); !written) return written;
  }
}

// An answer body as the decoder reads it.
class BodySource : public wire::ByteSource {
 public:
  explicit BodySource(http::Body& body) : body_(body) {}
  Result<std::size_t> Read(std::span<char> buffer) override { return body_.Read(buffer); }

 private:
  http::Body& body_;
};

// A relative path without scheme, authority or dot segments ("a:b" starts
// with a scheme).
bool IsPlainRelativePath(std::string_view reference) {
  const std::size_t end = std::min(reference.find_first_of("?#"), reference.size());
  const std::string_view path = reference.substr(0, end);
  if (path.empty() || path.front() == '/' || path.substr(0, path.find('/')).find(':') != std::string_view::npos) {
    return false;
  }
  for (std::size_t begin = 0; begin <= path.size();) {
    const std::size_t slash = std::min(path.find('/', begin), path.size());
    const std::string_view segment = path.substr(begin, slash - begin);
    if (segment == "." || segment == "..") return false;
    begin = slash + 1;
  }
  return true;
}

// base (its path ending with "/") with path appended to its path, and path's
// query: no dot segment of the base is removed, nothing re-encoded.
std::string Appended(std::string_view base, std::string_view path) {
  const std::size_t authority_end = address::Read(base, address::Form::kAddress)->end;
  const std::size_t path_end = std::min(base.find_first_of("?#", authority_end), base.size());
  return std::string(base.substr(0, path_end)) + std::string(path);
}

// The base as messages show it: it carries credentials of its own.
std::string Shown(std::string_view base) { return errors::RedactedCredentialAddress(base); }

// Why requests cannot be built on the base, as their error says it.
Error BaseError(std::string_view base, const address::BaseRefusal& refusal) {
  if (refusal.kind == address::BaseRefusal::kNoTrailingSlash) {
    return Errorf("base URL must have a trailing slash, but {} does not", errors::Quote(Shown(base)));
  }
  return ParseError(Shown(base), refusal.reason);
}

}  // namespace

ClientCore::ClientCore(std::shared_ptr<http::Client> http_client)
    : client(http_client ? std::move(http_client) : http::DefaultClient()),
      base_url_(kDefaultBaseURL),
      sent_base_(kDefaultBaseURL) {}

Status ClientCore::SetBaseURLText(std::string_view text) {
  // What cannot be read is refused here, the rest where a request is built on it.
  const auto refused = address::RefusalAsBase(text);
  if (refused && refused->kind <= address::BaseRefusal::kUnreadable) return Fail(BaseError(text, *refused));
  base_url_ = std::string(text);
  sent_base_ = address::ForSending(text);
  base_refusal_.reset();
  if (refused) base_refusal_ = BaseError(text, *refused);
  return Ok();
}

Result<http::Request> ClientCore::Build(const Context& ctx, std::string_view method, std::string_view path,
                                        const std::optional<wire::Ref>& body) {
  if (base_refusal_) return Fail(*base_refusal_);
  // Built on the base as the address reading sends it; no URL library reads
  // the base anew.
  if (auto fault = address::ReferenceFault(path)) return Fail(ParseError(path, *fault));
  // A plain relative path (what every service method sends) is appended as
  // it is, the base's own dot segments kept.
  const std::string url =
      IsPlainRelativePath(path) ? Appended(sent_base_, path) : address::Resolve(sent_base_, path);

  http::Request request;
  request.method = std::string(method);
  request.url = url;
  request.written_address = base_url_;
  request.ctx = ctx;
  if (body) {
    auto encoded = wire::EncodeBody(*body);
    if (!encoded) return Fail(encoded.error());
    auto bytes = std::make_shared<const std::string>(std::move(*encoded));
    request.body = bytes;
    request.get_body = [bytes]() -> Result<std::shared_ptr<const std::string>> { return bytes; };
  }
  if (!UserAgent.empty()) request.headers.Set("User-Agent", UserAgent);
  return request;
}

Result<http::Request> ClientCore::NewRequest(const Context& ctx, std::string_view method, std::string_view path,
                                             std::optional<wire::Ref> body) {
  auto request = Build(ctx, method, path, body);
  if (!request) return request;
  if (body) request->headers.Set("Content-Type", "application/json");
  request->headers.Add("Accept", "application/json");
  if (!UserAgent.empty()) request->headers.Set("User-Agent", UserAgent);
  return request;
}

Result<http::Request> ClientCore::NewGZipRequest(const Context& ctx, std::string_view method,
                                                 std::string_view path) {
  auto request = Build(ctx, method, path, std::nullopt);
  if (request) request->headers.Add("Accept", "application/gzip");
  return request;
}

Result<http::Request> ClientCore::NewPlainRequest(const Context& ctx, std::string_view method,
                                                  std::string_view path) {
  auto request = Build(ctx, method, path, std::nullopt);
  if (request) request->headers.Add("Accept", "text/plain");
  return request;
}

Result<http::Response> DoRequestWithClient(const Context& ctx, const http::Client& client,
                                           http::Request request) {
  request.ctx = ctx;
  auto answer = client.Do(std::move(request));
  if (!answer) {
    if (auto err = ctx.Err()) return Fail(*err);
  }
  return answer;
}

Status ClientCore::Do(const Context& ctx, http::Request request, Target target, Response* response) {
  auto answer = DoRequestWithClient(ctx, *client, std::move(request));
  if (!answer) return Fail(answer.error());
  if (onRequestCompleted) onRequestCompleted(answer->request, *answer);
  // Sent: no layer resends it now, and a large body need not live beside
  // the answer decoded below.
  answer->request.body.reset();
  answer->request.get_body = nullptr;

  auto shared = std::make_shared<http::Response>(std::move(*answer));
  // Every way out drains what is left of a short body and closes it, so the
  // connection can be reused.
  struct Closer {
    http::Response& answer;
    ~Closer() { http::DrainAndClose(answer, kDrainLimit); }
  } closer{*shared};

  Response result;
  result.Response = shared;
  if (auto err = CheckResponse(shared)) {
    if (response != nullptr) *response = result;
    return Fail(*err);
  }
  if (target.sink() != nullptr) {
    if (auto copied = CopyInto(*shared->body, *target.sink()); !copied) return copied;
  } else if (target.record()) {
    // Decoded as it arrives: a long answer is never held whole in memory.
    BodySource source(*shared->body);
    Status decoded = wire::DecodeStream(source, *target.record());
    if (!decoded) {
      if (response != nullptr) *response = result;
      return decoded;
    }
  }
  if (response != nullptr) *response = result;
  return Ok();
}

Status Download(GZipRequestDoer& doer, const Context& ctx, const Result<std::string>& path, ByteSink& out,
                Response* response) {
  if (!path) return Fail(path.error());
  auto request = doer.NewGZipRequest(ctx, "GET", *path);
  if (!request) return Fail(request.error());
  Response answer;
  if (auto sent = doer.Do(ctx, *request, out, &answer); !sent) return sent;
  if (response != nullptr) *response = std::move(answer);
  return Ok();
}

}  // namespace tessocli::tesseracirra
