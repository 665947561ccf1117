#include "internal/cli/default_version.h"

#include "internal/config/profile.h"
#include "internal/store/narrow.h"
#include "internal/store/options.h"
#include "internal/store/service_facts.h"

namespace tessocli::cli {
namespace {
// Read and written by the command thread only.
std::string cachedDefaultVersion;
}  // namespace

Result<std::string> DefaultTesseraMajorVersion() {
  if (!cachedDefaultVersion.empty()) return cachedDefaultVersion;
  auto s = store::New({store::UnauthenticatedPreset(config::Default())});
  if (!s) return Fail(s.error());
  // The lookup's own error is not the caller's concern: no default is known.
  cachedDefaultVersion =
      store::Narrow<store::DefaultVersionGetter>(std::move(*s))->DefaultTesseraVersion().value_or("");
  return cachedDefaultVersion;
}

}  // namespace tessocli::cli
