#pragma once
// `config describe <name>`: the settings of one profile, API keys redacted.

#include <memory>
#include <string>

#include "internal/cli/config/print.h"
#include "internal/cmdline/command.h"
#include "internal/config/profile.h"

namespace tessocli::cli::config {

struct describeOpts {
  std::string name;
  OutputOpts output;
  tessocli::config::Profile* profile = nullptr;

  // Makes the described profile the active one, so its own output setting
  // applies when no --output is given.
  Status Run();
};

std::unique_ptr<cmdline::Command> DescribeBuilder(
    tessocli::config::Profile& profile = tessocli::config::Default());

}  // namespace tessocli::cli::config
