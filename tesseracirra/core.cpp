#include "tesseracirra/core.h"

#include <boost/url.hpp>

#include "internal/address/address.h"
#include "internal/address/parts.h"
#include "internal/errors/gofmt.h"
#include "internal/http/client.h"
#include "internal/wire/json.h"
#include "tesseracirra/errors.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {
namespace {

namespace urls = boost::urls;

constexpr std::size_t kDrainLimit = 2048;

Error ParseError(std::string_view text, std::string_view what) {
  return Errorf("parse {}: {}", gofmt::Quote(text), what);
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

// A relative path without scheme, authority or dot segments.
bool IsPlainRelativePath(const urls::url_view& reference) {
  if (reference.has_scheme() || reference.has_authority()) return false;
  std::string_view path = reference.encoded_path();
  if (path.empty() || path.front() == '/') return false;
  for (auto segment : reference.encoded_segments()) {
    if (segment == "." || segment == "..") return false;
  }
  return true;
}

// The base as messages show it: it carries credentials of its own.
std::string Shown(std::string_view base) { return gofmt::RedactedCredentialAddress(base); }

}  // namespace

ClientCore::ClientCore(std::shared_ptr<http::Client> http_client)
    : client(http_client ? std::move(http_client) : http::DefaultClient()), base_url_(kDefaultBaseURL) {}

Status ClientCore::SetBaseURLText(std::string_view text) {
  auto parsed = urls::parse_uri_reference(address::ForSending(text));
  if (!parsed) return Fail(ParseError(Shown(text), parsed.error().message()));
  base_url_ = std::string(text);
  return Ok();
}

Result<http::Request> ClientCore::Build(const Context& ctx, std::string_view method, std::string_view path,
                                        const std::optional<wire::Ref>& body) {
  // The URL library reads the user part only up to its first "@": it is given
  // the base as the address reading sends it.
  const std::string sent_base = address::ForSending(base_url_);
  auto base = urls::parse_uri_reference(sent_base);
  if (!base) return Fail(ParseError(Shown(base_url_), base.error().message()));
  if (!base->encoded_path().ends_with("/")) {
    return Fail(Errorf("base URL must have a trailing slash, but {} does not", gofmt::Quote(Shown(base_url_))));
  }
  if (auto fault = address::FaultOf(base_url_, address::Use::kCredentials); fault != address::Fault::kNone) {
    return Fail(ParseError(Shown(base_url_), address::Explain(fault)));
  }
  auto reference = urls::parse_uri_reference(path);
  if (!reference) return Fail(ParseError(path, reference.error().message()));
  // The address reading finds a scheme only before "://": the URL library's
  // scheme of "user:pw@host/" is a user.
  const auto parts = address::PartsOf(sent_base);
  if (!base->has_scheme() || (parts && parts->scheme.empty())) {
    return Fail(ParseError(Shown(base_url_), "missing protocol scheme"));
  }
  urls::url resolved;
  if (auto result = urls::resolve(urls::url_view(*base), *reference, resolved); !result) {
    return Fail(ParseError(path, result.error().message()));
  }
  // The URL library's resolution turns "%2F" inside a segment back into a
  // slash, which would split an escaped identifier into two segments; a plain
  // relative path (what every service method sends) is merged by hand.
  if (IsPlainRelativePath(*reference)) {
    resolved.set_encoded_path(std::string(base->encoded_path()) + std::string(reference->encoded_path()));
  }

  http::Request request;
  request.method = std::string(method);
  request.url = std::string(resolved.buffer());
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
