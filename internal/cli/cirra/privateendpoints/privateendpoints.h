#pragma once
// The `cirra privateEndpoints` group: the older AWS private links (every leaf
// deprecated in favour of the provider groups), then the `aws` and `azure`
// endpoint services and the regionalized setting.

#include <memory>
#include <string>
#include <string_view>

#include "internal/cli/command_builders.h"

namespace tessocli::cirra::privateendpoints {

std::unique_ptr<cmdline::Command> Builder();

// --provider of create and watch.
inline constexpr std::string_view kProviderUsage =
    "Name of the cloud provider you want to create the private endpoint connection for.";

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();

// `watch` over a record the caller keeps (tests replace its Sleep).
struct WatchOpts : cli::WatchCommandOpts {
  std::string provider;  // accepted and not sent
};
std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<WatchOpts> opts);

}  // namespace tessocli::cirra::privateendpoints
