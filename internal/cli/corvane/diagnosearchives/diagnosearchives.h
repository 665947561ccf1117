#pragma once
// The diagnostic archive of a management-server project, saved to a file.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::diagnosearchives {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> DownloadBuilder();

}  // namespace tessocli::corvane::diagnosearchives
