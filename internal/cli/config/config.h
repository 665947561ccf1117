#pragma once
// The `config` group: profiles are created and changed here. The group has no
// persistent pre-run step, so its commands need no API keys.

#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "internal/cmdline/command.h"
#include "internal/config/profile.h"

namespace tessocli::store {
class OrganizationLister;
class ProjectLister;
}  // namespace tessocli::store
namespace tessocli::prompt {
class Prompter;
}

namespace tessocli::cli::config {

using Profile = tessocli::config::Profile;

// The set-up's view of the service store: the organisations and projects that
// the keys reach.
struct ProjectOrgsLister {
  std::shared_ptr<store::OrganizationLister> orgs;
  std::shared_ptr<store::ProjectLister> projects;
};

// Choice labels "name (id)" in the order received, each with its identifier.
using LabeledIDs = std::vector<std::pair<std::string, std::string>>;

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
  ProjectOrgsLister store;
  Profile* profile = nullptr;

  Status Run(cmdline::Command& cmd);
  Status Run(const Context& ctx, prompt::Prompter& prompter, std::ostream& out);

  bool IsCloud() const;
  bool IsCorvane() const;

 private:
  Status SetUpAccess(prompt::Prompter& prompter);
  Status initStore(const Context& ctx);
  Status SetUpOrg(prompt::Prompter& prompter, std::ostream& out);
  Status SetUpProject(prompt::Prompter& prompter, std::ostream& out);
  Status SetUpDefaults(prompt::Prompter& prompter);
  Result<LabeledIDs> orgs(std::ostream& out);
  Result<LabeledIDs> projects(std::ostream& out);
};

// The group with set, list, describe, rename and delete, in this order. Every
// command works on `profile` (the process-wide one unless a test gives another).
std::unique_ptr<cmdline::Command> Builder(Profile& profile = tessocli::config::Default());

}  // namespace tessocli::cli::config
