#pragma once
// `config delete <name>`: asks for confirmation unless --force is given.

#include <memory>
#include <string>

#include "internal/cli/delete_opts.h"
#include "internal/cmdline/command.h"
#include "internal/config/profile.h"

namespace tessocli::cli::config {

struct DeleteOpts {
  std::shared_ptr<cli::DeleteOpts> deleteOpts;
  tessocli::config::Profile* profile = nullptr;

  // The profile must exist (exact name); then, unless --force, the question.
  Status Prompt();
  Status Run();
};

std::unique_ptr<cmdline::Command> DeleteBuilder(
    tessocli::config::Profile& profile = tessocli::config::Default());

}  // namespace tessocli::cli::config
