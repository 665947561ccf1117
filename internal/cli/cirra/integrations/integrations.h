#pragma once
// The `integrations` group of the cirra tree: a project's settings for outside
// alerting and monitoring services, one record per integration type.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::integrations {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();

}  // namespace tessocli::cirra::integrations
