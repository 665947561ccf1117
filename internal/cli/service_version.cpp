/*
 * Parses a service's reported version by cutting it at its second dot and handing the rest to
 * semver.
 */
#include "internal/cli/service_version.h"

namespace tessocli::cli {

Result<semver::Version> ParseServiceVersion(std::string_view version) {
  std::size_t first = version.find('.');
  std::size_t second =
      first == std::string_view::npos ? first : version.find('.', first + 1);
  return semver::NewVersion(version.substr(0, second));
}

}  // namespace tessocli::cli
