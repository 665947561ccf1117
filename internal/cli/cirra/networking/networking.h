#pragma once
// The `networking` group of the cirra tree: the project's network peering
// containers and the connections that hang on them.

#include <memory>
#include <string_view>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::networking {

// The help of --provider, shared by the container and connection lists; the
// value is sent as typed.
inline constexpr std::string_view kProviderUsage = "Name of your cloud service provider.\nValid values: AWS|AZURE|GCP.";

std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::cirra::networking
