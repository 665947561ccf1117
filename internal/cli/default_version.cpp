#include "internal/cli/default_version.h"

#include "internal/cli/store_factory.h"
#include "internal/config/profile.h"
#include "internal/store/options.h"
#include "internal/store/service_facts.h"

namespace tessocli::cli {
namespace {
// Read and written by the command thread only.
std::string cachedDefaultVersion;
}  // namespace

Result<std::string> DefaultTesseraMajorVersion() {
  if (!cachedDefaultVersion.empty()) return cachedDefaultVersion;
  auto facts = MakeStore<store::DefaultVersionGetter>(store::UnauthenticatedPreset(config::Default()),
                                                      Context::Background());
  if (!facts) return Fail(facts.error());
  // The lookup's own error is not the caller's concern: no default is known.
  cachedDefaultVersion = (*facts)->DefaultTesseraVersion().value_or("");
  return cachedDefaultVersion;
}

}  // namespace tessocli::cli
