// The only file compiled with the build values, so a new revision rebuilds it alone.

#include "internal/version/version.h"

#include "tessocli_git_revision.h"

namespace tessocli::version {

std::string_view Version() { return TESSOCLI_BUILD_VERSION; }
std::string_view GitCommit() { return TESSOCLI_BUILD_GIT_REVISION; }
std::string_view Toolchain() { return TESSOCLI_BUILD_TOOLCHAIN; }
std::string_view OS() { return TESSOCLI_BUILD_OS; }
std::string_view Arch() { return TESSOCLI_BUILD_ARCH; }
std::string_view Compiler() { return TESSOCLI_BUILD_COMPILER; }

}  // namespace tessocli::version
