#pragma once
// `config set <property> <value>`: one property of the active profile.

#include <iosfwd>
#include <memory>
#include <string>

#include "internal/cmdline/command.h"
#include "internal/config/profile.h"

namespace tessocli::cli::config {

struct SetOpts {
  std::string prop;
  std::string val;
  tessocli::config::SetSaver* store = nullptr;

  // Checks the value, sets it in memory, saves the file and reports it.
  Status Run(std::ostream& out) const;
};

std::unique_ptr<cmdline::Command> SetBuilder(tessocli::config::Profile& profile = tessocli::config::Default());

}  // namespace tessocli::cli::config
