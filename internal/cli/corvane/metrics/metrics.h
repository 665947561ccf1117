#pragma once
// The `metrics` group of the manager trees: the measurements of a monitored
// host, of its disk partitions and of its databases.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::metrics {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> ProcessBuilder();
std::unique_ptr<cmdline::Command> DisksBuilder();
std::unique_ptr<cmdline::Command> DisksListBuilder();
std::unique_ptr<cmdline::Command> DisksDescribeBuilder();
std::unique_ptr<cmdline::Command> DatabasesBuilder();
std::unique_ptr<cmdline::Command> DatabasesListBuilder();
std::unique_ptr<cmdline::Command> DatabasesDescribeBuilder();

}  // namespace tessocli::corvane::metrics
