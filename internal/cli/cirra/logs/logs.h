#pragma once
// `logs download`: the compressed log file of one host of a project.

#include <memory>
#include <string>
#include <vector>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::logs {

// The log names the service offers, in order.
const std::vector<std::string>& LogNames();

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> DownloadBuilder();

}  // namespace tessocli::cirra::logs
