#pragma once
// `cirra privateEndpoints interfaces`: the interface endpoints of the older
// private links. Every leaf is deprecated in favour of `aws interfaces`.
// --privateEndpointId names the private link, the argument the interface.

#include <memory>
#include <string>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::privateendpoints::interfaces {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();

// --privateEndpointId, required.
void AddPrivateLinkFlag(cmdline::Command& cmd, std::string& privateLinkID);

}  // namespace tessocli::cirra::privateendpoints::interfaces
