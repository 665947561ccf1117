#pragma once
// The cloud service's default database major version, asked once per process.

#include <string>

#include "internal/errors/error.h"

namespace tessocli::cli {

// The cached answer when there is one. Otherwise builds an unauthenticated
// store from the active profile (its error is returned) and asks it; an
// error of the lookup itself gives the empty text, which is not cached, so a
// later call asks again.
Result<std::string> DefaultTesseraMajorVersion();

}  // namespace tessocli::cli
