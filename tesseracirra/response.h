#pragma once
// The answer of one call with its paging links, and the service version that
// the server announces in a header.

#include <memory>
#include <optional>
#include <string>

#include "internal/errors/error.h"
#include "internal/wire/containers.h"
#include "tesseracirra/records_core.h"

namespace tessocli::http {
struct Response;
}

namespace tessocli::tesseracirra {

inline constexpr std::string_view kServiceVersionHeader = "X-Tessera-Service-Version";

struct ServiceVersion {
  std::string GitHash;
  std::string Version;
  // "gitHash=%s; versionString=%s"
  std::string String() const;
  bool operator==(const ServiceVersion&) const = default;
};

struct Response {
  // The HTTP answer (status, headers, the request that was sent); its body
  // has been consumed and closed by the time a call returns.
  std::shared_ptr<const http::Response> Response;
  // Paging links of a list answer; absent when the answer had no "links" key.
  NullableLinks Links;
  std::string Raw;  // never filled by the clients

  bool IsLastPage() const;
  // The "pageNum" of the "self" link.
  Result<std::int64_t> CurrentPage() const;
  // From the "X-Tessera-Service-Version" header; absent when missing or empty.
  std::optional<tesseracirra::ServiceVersion> ServiceVersion() const;
};

// Parses a service-version header value ("gitHash=...; versionString=...").
std::optional<ServiceVersion> ParseServiceVersion(std::string_view header);

}  // namespace tessocli::tesseracirra
