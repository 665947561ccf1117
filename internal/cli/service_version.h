#pragma once
// Version checks against the version the service reports about itself.

#include <string_view>

#include "internal/errors/error.h"
#include "internal/semver/semver.h"

namespace tessocli::cli {

// The first two dot-separated parts of version, parsed leniently: "5.0.4.100"
// gives 5.0.0, "4" gives 4.0.0; "" fails with the parse error.
Result<semver::Version> ParseServiceVersion(std::string_view version);

// Any service-version record with a Version text.
template <class ServiceVersion>
  requires requires(const ServiceVersion& v) { std::string_view(v.Version); }
Result<semver::Version> ParseServiceVersion(const ServiceVersion& serviceVersion) {
  return ParseServiceVersion(std::string_view(serviceVersion.Version));
}

}  // namespace tessocli::cli
