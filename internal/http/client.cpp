#include "internal/http/client.h"

#include <cctype>

#include "internal/address/address.h"
#include "internal/address/parts.h"
#include "internal/errors/gofmt.h"
#include "internal/http/curl_transport.h"

namespace tessocli::http {
namespace {

// scheme://host:port as the address reading places them, the default port
// filled in. Only for an address the reading places a host in.
std::string Origin(const address::Parts& parts) {
  return address::SchemeOf(parts) + "://" + AsciiLower(parts.host) + ":" + address::PortOf(parts);
}

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

Result<std::string> Resolve(const std::string& base, const std::string& location) {
  if (address::ReferenceFault(location)) {
    return Fail(Errorf("failed to parse Location header {}", errors::Quote(errors::RedactedURL(location))));
  }
  return address::Resolve(base, location);
}

}  // namespace

Result<Response> Client::Do(Request request) const {
  if (!transport_) return Fail("http: no transport");
  // From here on the URL is the one the address reading sends (its user
  // part's "@" escaped), or refused; a redirect's target is read as every
  // address is before it is followed.
  request.url = address::ForSending(request.url);
  if (auto fault = address::FaultOf(request.url, address::Use::kRequest); fault != address::Fault::kNone) {
    return Fail(RequestError(request, address::Explain(fault)));
  }
  const auto first = address::PartsOf(request.url);
  if (!first) return Fail(RequestError(request, address::Explain(address::Fault::kNoHost)));
  const std::string first_origin = Origin(*first);
  for (int redirects = 0;; ++redirects) {
    auto response = transport_->RoundTrip(request);
    if (!response) {
      if (auto err = request.ctx.Err()) return Fail(*err);
      return response;
    }
    if (!IsRedirect(response->status_code)) return response;
    std::string location = response->headers.Get("Location");
    if (location.empty()) return response;
    if (redirects + 1 > kMaxRedirects) {
      DrainAndClose(*response);
      return Fail(RequestError(request, fmt::format("stopped after {} redirects", kMaxRedirects)));
    }
    auto target = Resolve(request.url, location);
    if (!target) {
      DrainAndClose(*response);
      return Fail(RequestError(request, target.error().Message()));
    }
    // Resolved against an absolute URL, the target starts with its scheme.
    auto scheme = AsciiLower(target->substr(0, target->find(':')));
    if (scheme != "http" && scheme != "https") {
      DrainAndClose(*response);
      return Fail(RequestError(request,
                               fmt::format("unsupported protocol scheme {}", errors::Quote(scheme))));
    }
    DrainAndClose(*response);
    // A target without a host is not followed, whatever a library makes of it.
    const auto parts = address::PartsOf(*target);
    if (!parts) {
      return Fail(RequestError(request, fmt::format("redirect to {}: {}", errors::Quote(errors::RedactedURL(*target)),
                                                    address::Explain(address::Fault::kNoHost))));
    }

    Request next = request;
    next.url = *target;
    int status = response->status_code;
    if (status == 301 || status == 302 || status == 303) {
      if (next.method != "HEAD") next.method = "GET";
      next.body.reset();
      next.get_body = nullptr;
      next.headers.Del("Content-Type");
      next.headers.Del("Content-Length");
    } else if (next.get_body) {
      auto fresh = next.get_body();
      if (!fresh) return Fail(fresh.error());
      next.body = *fresh;
    }
    if (Origin(*parts) != first_origin) {
      next.send_credentials = false;
      for (const char* sensitive : {"Authorization", "Www-Authenticate", "Cookie", "Cookie2"}) {
        next.headers.Del(sensitive);
      }
    }
    request = std::move(next);
  }
}

std::shared_ptr<RoundTripper> DefaultTransport() {
  static const std::shared_ptr<RoundTripper> transport = std::make_shared<CurlTransport>(TransportSettings{});
  return transport;
}

std::shared_ptr<Client> DefaultClient() {
  static const std::shared_ptr<Client> client = std::make_shared<Client>(DefaultTransport());
  return client;
}

}  // namespace tessocli::http
