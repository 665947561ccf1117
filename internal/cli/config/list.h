#pragma once
// `config list`: the names of the profiles in the configuration file.

#include <memory>
#include <string>

#include "internal/cli/output_opts.h"
#include "internal/cmdline/command.h"
#include "internal/config/profile.h"

namespace tessocli::cli::config {

inline constexpr std::string_view listTemplate = "PROFILE NAME{{range .}}\n{{.}}{{end}}\n";

struct listOpts : cli::OutputOpts {
  tessocli::config::Profile* profile = nullptr;

  Status Run();
};

std::unique_ptr<cmdline::Command> ListBuilder(tessocli::config::Profile& profile = tessocli::config::Default());

}  // namespace tessocli::cli::config
