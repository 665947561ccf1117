/*
 * Builds the `iam users` command group: invite, describe and delete. Invite first runs
 * PrepareInput, which wires input and output and, except on Corvane, makes --country required. It
 * then runs the Printing step. Its call asks for a password if none was given and builds a
 * UserRequest from the flags, splitting each --orgRole and --projectRole with splitRole. The
 * request's role shape depends on config::IsCloud. Describe allows exactly one of --id and
 * --username.
 */
#include "internal/cli/iam/users/users.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "internal/cli/command_builders.h"
#include "internal/cli/input_opts.h"
#include "internal/cli/require/require.h"
#include "internal/config/profile.h"
#include "internal/store/identity.h"
#include "internal/utf8/case.h"

namespace tessocli::iam::users {
namespace {

// InputOpts supplies InReader and ReadPassword, which the prompt uses.
struct InviteOpts : cli::DescribeCommandOpts, cli::InputOpts {
  std::string username, password, country, email, mobile, firstName, lastName;
  std::vector<std::string> orgRoles, projectRoles;
  // Set only by PrepareInput; Prompt writes through it, so PrepareInput must run before the call.
  std::ostream* out = nullptr;

  // The input, and --country required everywhere but on Corvane, before the
  // library checks the required flags.
  Status PrepareInput(cmdline::Command& c, const cmdline::ArgList&) {
    InReader = &c.InOrStdin();
    out = &c.OutOrStdout();
    // Decided at run time from the service configured then, so one built command requires
    // --country on some services and not on others.
    if (config::Service() != config::CorvaneService) (void)c.MarkFlagRequired("country");
    return Ok();
  }

  // The password: asked without echo on a terminal, else the one word
  // ending the next input line.
  Status Prompt() {
    // A password given with --password skips the prompt entirely.
    if (!password.empty()) return Ok();
    auto answer = ReadPassword(*out);
    if (!answer) return Fail(answer.error());
    password = std::move(*answer);
    return Ok();
  }

  // Cloud accounts carry cloud roles; the management servers the user's own.
  Result<store::UserRequest> newUserRequest() const {
    store::UserRequest request;
    const bool cloud = config::IsCloud();
    // Organisation roles are handled before project roles, so the request keeps that order.
    for (const auto* values : {&orgRoles, &projectRoles}) {
      const bool org = values == &orgRoles;
      for (const auto& value : *values) {
        // For example, "o1:org_owner" gives id "o1" and role "ORG_OWNER". The first malformed
        // value aborts the whole request.
        auto split = splitRole(value);
        if (!split) return Fail(split.error());
        // Cloud roles go to CirraRoles; roles for other services go to the user's own Roles. The
        // role's id fills OrgID for --orgRole values and GroupID for --projectRole values.
        if (cloud) {
          request.CirraRoles.push_back(org ? tesseracirra::CirraRole{.OrgID = split->id, .RoleName = split->role}
                                           : tesseracirra::CirraRole{.GroupID = split->id, .RoleName = split->role});
        } else {
          request.User.Roles.push_back(org ? corvmgr::UserRole{.RoleName = split->role, .OrgID = split->id}
                                           : corvmgr::UserRole{.RoleName = split->role, .GroupID = split->id});
        }
      }
    }
    // These fields are copied as the flags left them, so an unset optional flag contributes an
    // empty string.
    auto& user = request.User;
    user.Username = username;
    user.Password = password;
    user.FirstName = firstName;
    user.LastName = lastName;
    user.EmailAddress = email;
    user.MobileNumber = mobile;
    user.Country = country;
    return request;
  }
};

struct UserDescribeOpts : cli::DescribeCommandOpts {
  std::string username, id;

  // Runs as a Check step, before the call, so a bad pair sends no request.
  Status Validate() const {
    if (username.empty() && id.empty()) return Fail(Errorf("must supply one of 'id' or 'username'"));
    if (!username.empty() && !id.empty()) return Fail(Errorf("cannot supply both 'id' and 'username'"));
    return Ok();
  }
};

std::unique_ptr<cmdline::Command> InviteBuilder() {
  auto opts = std::make_shared<InviteOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "invite", .shortText = "Invite a user.", .args = require::NoArgs(), .scope = cli::Scope::kNone},
      "The user '{{.Username}}' has been invited.\n"
      "Invited users do not have access to the project until they accept the invitation.\n",
      {cli::Prepare(&InviteOpts::PrepareInput), cli::Printing},
      [](store::UserCreator& store, InviteOpts& opts) -> Result<store::UserRecord> {
        // The prompt happens inside the call, after the Prepare and Printing steps, so it can use
        // the output set by PrepareInput.
        if (auto asked = opts.Prompt(); !asked) return Fail(asked.error());
        auto request = opts.newUserRequest();
        if (!request) return Fail(request.error());
        return store.CreateUser(*request);
      });
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->username, "username", "", "Email address to use as the username.");
  flags.StringVar(&opts->password, "password", "", "Password for the user.");
  flags.StringVar(&opts->country, "country", "",
                  "The ISO 3166-1 alpha 2 country code of the user’s country of residence.");
  flags.StringVar(&opts->email, "email", "", "Email address for the user.");
  flags.StringVar(&opts->mobile, "mobile", "", "Mobile phone number for the user.");
  flags.StringVar(&opts->firstName, "firstName", "", "First name for the user.");
  flags.StringVar(&opts->lastName, "lastName", "", "Last name for the user.");
  flags.StringSliceVar(&opts->orgRoles, "orgRole", {},
                       "Organization role and the organization to which you want to assign the user. Format: "
                       "ORG_ID:ROLE_NAME.");
  flags.StringSliceVar(&opts->projectRoles, "projectRole", {},
                       "Project role and the project to which you want to assign the user. Format: "
                       "PROJECT_ID:ROLE_NAME.");
  // --country is left out here because PrepareInput makes it required when needed.
  for (const char* required : {"username", "email", "firstName", "lastName"}) (void)cmd->MarkFlagRequired(required);
  return cmd;
}

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  auto opts = std::make_shared<UserDescribeOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "describe", .aliases = {"get"}, .shortText = "Get a user by username or id.",
       .args = require::NoArgs(), .scope = cli::Scope::kNone},
      "ID\tFIRST NAME\tLAST NAME\tUSERNAME\tEMAIL\n"
      "{{.ID}}\t{{.FirstName}}\t{{.LastName}}\t{{.Username}}\t{{.EmailAddress}}\n",
      {cli::Printing, cli::Check(&UserDescribeOpts::Validate)},
      [](store::UserDescriber& store, UserDescribeOpts& opts) {
        // Validate guarantees exactly one is set, so testing username alone picks the lookup.
        if (!opts.username.empty()) return store.UserByName(opts.username);
        return store.UserByID(opts.id);
      });
  cmd->Flags().StringVar(&opts->username, "username", "", "The username of the user.");
  cmd->Flags().StringVar(&opts->id, "id", "", "The ID of the user.");
  return cmd;
}

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <UserID>", .aliases = {"rm"}, .shortText = "Delete an Corvane user.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kNone},
      "User '%s' deleted\n", "User not deleted",
      [](store::UserDeleter& store, cli::DeleteCommandOpts& opts) { return store.DeleteUser(opts.Entry); });
}

}  // namespace

// Requires exactly one colon: "ab" and "a:b:c" are refused. Empty halves pass, so ":x" gives id ""
// and role "X".
Result<SplitRole> splitRole(const std::string& value) {
  const auto colon = value.find(':');
  if (colon == std::string::npos || value.find(':', colon + 1) != std::string::npos) {
    return Fail(Errorf("unexpected role format: {}", value));
  }
  SplitRole split{value.substr(0, colon), value.substr(colon + 1)};
  // Only the role is upper-cased; the id is kept exactly as given.
  split.role = utf8::ToUpper(split.role);
  return split;
}

// invite, describe and delete are the only subcommands of this group.
std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("users", "Users operations.");
  cmd->Long = "Create, list and manage your Cirra, Ambrel or Corvane users.";
  cmd->AddCommand(InviteBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(DeleteBuilder());
  return cmd;
}

}  // namespace tessocli::iam::users
