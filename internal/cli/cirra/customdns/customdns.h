#pragma once
// The `customDns` group of the cirra tree: the project's custom DNS setting
// for clusters deployed to AWS (enable, disable, describe).

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::customdns {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> EnableBuilder();
std::unique_ptr<cmdline::Command> DisableBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();

}  // namespace tessocli::cirra::customdns
