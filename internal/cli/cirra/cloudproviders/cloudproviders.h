#pragma once
// The `cloudProviders` group of the cirra tree: the IAM roles through which
// the service reaches the user's AWS account (list, create, authorize,
// deauthorize).

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::cloudproviders {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> AuthorizeBuilder();
std::unique_ptr<cmdline::Command> DeauthorizeBuilder();

// The only provider these roles serve.
inline constexpr const char* kAWSProvider = "AWS";

}  // namespace tessocli::cirra::cloudproviders
