#pragma once
// The `cirra privateEndpoints` group: the older AWS private links (every leaf
// deprecated in favour of the provider groups), then the `aws` and `azure`
// endpoint services and the regionalized setting.

#include <memory>
#include <string_view>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::privateendpoints {

// --provider of create and watch.
inline constexpr std::string_view kProviderUsage =
    "Name of the cloud provider you want to create the private endpoint connection for.";

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();
std::unique_ptr<cmdline::Command> WatchBuilder();

}  // namespace tessocli::cirra::privateendpoints
