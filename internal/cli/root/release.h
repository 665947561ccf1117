#pragma once
// The program's latest published release, asked of the source-hosting
// service's release-lookup interface. Used only by the update notice.

#include <chrono>
#include <optional>
#include <string>

#include "internal/errors/error.h"

namespace tessocli::root {

struct ReleaseInformation {
  std::string Version;  // the tag as published, such as "v1.22.0"; empty when absent
  std::chrono::system_clock::time_point PublishedAt;  // the epoch when absent
};

class ReleaseVersionDescriber {
 public:
  virtual ~ReleaseVersionDescriber() = default;
  virtual Result<ReleaseInformation> LatestVersion() = 0;
};

// The lookup through the process's default HTTP client. The whole request,
// answer body included, is abandoned after timeout: the notice follows a
// command that already succeeded and must not hold it up.
class ReleaseVersionFetcher : public ReleaseVersionDescriber {
 public:
  explicit ReleaseVersionFetcher(std::chrono::milliseconds timeout) : timeout_(timeout) {}
  Result<ReleaseInformation> LatestVersion() override;

 private:
  std::chrono::milliseconds timeout_;
};

// Where the lookup goes: the build's release-lookup address, unless the
// environment variable TESSOCLI_RELEASE_LOOKUP_URL names another (a mirror,
// or a fake service in tests).
std::string LatestReleaseURL();

// The address of the installation instructions (a build setting).
std::string_view InstallationURL();

// "2024-05-01T10:20:30Z" (fractions and offsets allowed); none when the text
// is no such time.
std::optional<std::chrono::system_clock::time_point> ParsePublishedAt(std::string_view text);

// The release in a lookup's answer. A tag or publication time that is absent
// or null is empty or the epoch; one of another kind, or a publication time
// that is no time, fails the decoding.
Result<ReleaseInformation> DecodeRelease(std::string_view body);

}  // namespace tessocli::root
