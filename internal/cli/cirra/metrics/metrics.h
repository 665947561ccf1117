#pragma once
// The `metrics` group of the cirra tree: the measurements of one database
// process ("hostname:port"), of its disk partitions and of its databases.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::metrics {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> ProcessesBuilder();
std::unique_ptr<cmdline::Command> DisksListBuilder();
std::unique_ptr<cmdline::Command> DisksDescribeBuilder();
std::unique_ptr<cmdline::Command> DatabasesListBuilder();
std::unique_ptr<cmdline::Command> DatabasesDescribeBuilder();

}  // namespace tessocli::cirra::metrics
