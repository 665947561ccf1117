#pragma once
// `config list`: the names of the profiles in the configuration file.

#include <iosfwd>
#include <memory>
#include <string>

#include "internal/cli/config/print.h"
#include "internal/cmdline/command.h"
#include "internal/config/profile.h"

namespace tessocli::cli::config {

struct listOpts {
  OutputOpts output;
  tessocli::config::Profile* profile = nullptr;

  Status Run();
};

std::unique_ptr<cmdline::Command> ListBuilder(tessocli::config::Profile& profile = tessocli::config::Default());

}  // namespace tessocli::cli::config
