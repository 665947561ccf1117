/*
 * Builds the `dbusers create` command, which adds a database user to the project's automation
 * document. After parsing, AskPassword prompts for the password if none was given. Then, inside
 * the patch, AddTo builds the user with its roles, mechanisms and SCRAM credentials and inserts
 * it. A credential failure ends the edit before anything is written back.
 */
#include <ostream>

#include "atmcfg/atmcfg.h"
#include "atmcfg/security.h"
#include "corvmgr/automation_records.h"
#include "internal/cli/automation_patch.h"
#include "internal/cli/corvane/dbusers/dbusers.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/input_opts.h"
#include "internal/cli/require/require.h"
#include "internal/convert/roles.h"

namespace tessocli::corvane::dbusers {

struct CreateOpts : cli::GlobalOpts, cli::InputOpts {
  std::string username;
  std::string password;
  std::string authDB;
  std::vector<std::string> roles;
  std::vector<std::string> mechanisms;

  // The password step: the flag, else asked for (never echoed, never printed).
  Result<bool> AskPassword(std::ostream& out) {
    // A --password given on the command line skips the prompt.
    if (!password.empty()) return true;
    auto read = ReadPassword(out);
    if (!read) return Fail(read.error());
    password = std::move(*read);
    return true;
  }

  // The new user with its SCRAM credentials; the password itself stays out.
  Result<corvmgr::TesseraUser> NewUser() const {
    // Restrictions and roles start as explicitly empty lists, and the mechanisms are copied from
    // the flag.
    corvmgr::TesseraUser user{
        .AuthenticationRestrictions = wire::List<corvmgr::AuthenticationRestriction>::Empty(),
        .Database = authDB,
        .Mechanisms = corvmgr::Texts(mechanisms),
        .Roles = decltype(corvmgr::TesseraUser::Roles)::Empty(),
        .Username = username,
    };
    user.Rest.MarkRead("mechanisms");  // written even when empty
    // Each --role string is parsed by convert::BuildCVRoles, and only its role and database are
    // copied into the user.
    for (const convert::CVRole& role : convert::BuildCVRoles(roles)) {
      user.Roles.push_back(corvmgr::Role{.Role = role.Role, .Database = role.Database});
    }
    // The credentials are derived from the password here; a failure fails the whole edit.
    if (auto creds = atmcfg::ConfigureScramCredentials(user, password); !creds) return Fail(creds.error());
    return user;
  }

  Status AddTo(corvmgr::AutomationConfig& config) const {
    auto user = NewUser();
    if (!user) return Fail(user.error());
    atmcfg::AddUser(config, std::move(*user));
    return Ok();
  }
};

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<CreateOpts>();
  // AskPassword is given as the step that runs before the edit, and the last callback is the edit
  // itself.
  auto cmd = cli::AutomationPatchCommand(
      opts,
      {.use = "create", .shortText = "Create a database user for your project.", .args = require::NoArgs()},
      {cli::Patching, cli::Input}, &CreateOpts::AskPassword,
      [](CreateOpts& opts, corvmgr::AutomationConfig& config) { return opts.AddTo(config); });
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->username, "username", "u", "", cli::usage::Username);
  flags.StringVar(&opts->password, "password", "p", "", cli::usage::Password);
  // kDefaultAuthDB is the authentication database used when --authDB is not given.
  flags.StringVar(&opts->authDB, "authDB", kDefaultAuthDB, cli::usage::AuthDB);
  flags.StringSliceVar(&opts->roles, "role", {}, cli::usage::DBUserRoles);
  // The mechanisms default to SCRAM-SHA-1 when the flag is absent.
  flags.StringSliceVar(&opts->mechanisms, "mechanisms", {"SCRAM-SHA-1"},
                       "Authentication mechanism. \nValid values: SCRAM-SHA-1|SCRAM-SHA-256");
  (void)cmd->MarkFlagRequired("username");
  return cmd;
}

}  // namespace tessocli::corvane::dbusers
