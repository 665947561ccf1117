#pragma once
// `config describe <name>`: the settings of one profile, API keys redacted.

#include <memory>
#include <string>

#include "internal/cli/output_opts.h"
#include "internal/cmdline/command.h"
#include "internal/config/profile.h"

namespace tessocli::cli::config {

inline constexpr std::string_view describeTemplate =
    "SETTING\tVALUE{{ range $key, $value := . }}\n{{$key}}\t{{$value}}{{end}}\n";

struct describeOpts : cli::OutputOpts {
  std::string name;  // the first positional argument
  tessocli::config::Profile* profile = nullptr;

  // Makes the described profile the active one, so its own output setting
  // applies when no --output is given.
  Status Run();
};

std::unique_ptr<cmdline::Command> DescribeBuilder(
    tessocli::config::Profile& profile = tessocli::config::Default());

}  // namespace tessocli::cli::config
