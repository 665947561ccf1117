#pragma once
// The `config` group: profiles are created and changed here. The group has no
// persistent pre-run step, so its commands need no API keys.

#include <memory>
#include <string>

#include "internal/cmdline/command.h"
#include "internal/config/profile.h"

namespace tessocli::cli::config {

using Profile = tessocli::config::Profile;

// The option record of the interactive set-up (`tessocli config`).
struct configOpts {
  std::string Service;
  std::string PublicAPIKey;
  std::string PrivateAPIKey;
  std::string CorvaneURL;
  std::string ProjectID;
  std::string OrgID;
  std::string TessoShellPath;
  std::string Output;

  Status Run(cmdline::Command& cmd);
};

// The group with set, list, describe, rename and delete, in this order. Every
// command works on `profile` (the process-wide one unless a test gives another).
std::unique_ptr<cmdline::Command> Builder(Profile& profile = tessocli::config::Default());

}  // namespace tessocli::cli::config
