#pragma once
// The `versionManifest` group of the corvane tree: installing a published
// version manifest on the server.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::versionmanifest {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> UpdateBuilder();

}  // namespace tessocli::corvane::versionmanifest
