// Build settings of the release lookup, passed in by CMake (cache variables
// TESSOCLI_RELEASE_API_URL, TESSOCLI_RELEASE_REPOSITORY, TESSOCLI_INSTALL_URL).
#include <cstdlib>
#include <string>

#include "internal/cli/root/release.h"

namespace tessocli::root {

std::string LatestReleaseURL() {
  if (const char* url = std::getenv("TESSOCLI_RELEASE_LOOKUP_URL"); url != nullptr && *url != '\0') return url;
  return std::string(TESSOCLI_RELEASE_API_URL) + "/repos/" + TESSOCLI_RELEASE_REPOSITORY + "/releases/latest";
}

std::string_view InstallationURL() { return TESSOCLI_INSTALL_URL; }

}  // namespace tessocli::root
