#pragma once
// `config rename <oldName> <newName>`.

#include <iosfwd>
#include <memory>
#include <string>

#include "internal/cmdline/command.h"
#include "internal/config/profile.h"

namespace tessocli::cli::config {

struct RenameOpts {
  std::string oldName;
  std::string newName;
  tessocli::config::Profile* profile = nullptr;

  // Asks before replacing an existing profile (names compared in lower case,
  // as the file stores them).
  Status Run(std::istream& in, std::ostream& out);
};

std::unique_ptr<cmdline::Command> RenameBuilder(
    tessocli::config::Profile& profile = tessocli::config::Default());

}  // namespace tessocli::cli::config
