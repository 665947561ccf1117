#pragma once
// Start-up: read the configuration and pick the active profile.

#include <string>

#include "internal/errors/error.h"

namespace tessocli::config {

class Profile;

// Loads the file with the environment overlay, then names the active profile
// (always lower-cased): `profileName` (the --profile flag) when given; else
// the `profile` setting (environment, file top level, then the "default"
// table), which is also stored into `profileName`; else the only profile of
// the file; else it stays "default". Only a load failure is an error.
Status InitProfile(Profile& profile, std::string& profileName);

}  // namespace tessocli::config
