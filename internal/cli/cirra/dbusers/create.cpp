/*
 * Builds dbusers create. Its steps first append role names given as arguments to the --role
 * values, then read input, set up printing and validate. The run then asks for a password if one
 * is needed and creates the user through the store. The external authentication types decide both
 * whether a password is allowed and which authentication database the user gets.
 */
#include "internal/cli/cirra/dbusers/dbusers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/convert/roles.h"
#include "internal/store/security.h"
#include "internal/validate/validate.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::dbusers {
namespace {

// Used as the command's valid arguments, so create accepts only these names as positional roles.
const std::vector<std::string> kBuiltInRoles = {"cirraAdmin", "readWriteAnyDatabase", "readAnyDatabase",
                                                "clusterMonitor", "backup", "dbAdminAnyDatabase",
                                                "enableSharding"};

// An external type is set unless it is empty or exactly "NONE".
bool IsSet(const std::string& type) { return !type.empty() && type != "NONE"; }

}  // namespace

struct CreateOpts : cli::DescribeCommandOpts, cli::InputOpts, UserFlags {
  std::string x509Type;
  std::string awsIamType;
  std::string ldapType;
  std::string deleteAfter;

  // The built-in role names given as arguments follow the --role values.
  Status TakeRoleArgs(cmdline::Command&, const cmdline::ArgList& args) {
    roles.insert(roles.end(), args.begin(), args.end());
    return Ok();
  }

  // Adds the three checks as 0 or 1 each, so x509Type MANAGED plus ldapType USER gives 2.
  int externalTypesSet() const { return IsSet(x509Type) + IsSet(awsIamType) + IsSet(ldapType); }

  // The order decides which error is shown. With an external type and a password, the
  // both-supplied error wins even when two types are set. Roles are checked first, so TakeRoleArgs
  // must run before this step or roles given only as arguments would be missed.
  Status Validate() const {
    if (roles.empty()) return Fail(Error("missing role for the user"));
    if (externalTypesSet() > 0 && !password.empty()) {
      return Fail(Error("can't supply both $external authentication and password"));
    }
    if (externalTypesSet() > 1) return Fail(Error("can't supply more than one $external type"));
    // Each type must be one of its listed values; the flag defaults are NONE, which passes all
    // three checks.
    if (auto ok = validate::FlagInSlice(x509Type, "x509Type", {"NONE", "MANAGED", "CUSTOMER"}); !ok) return ok;
    if (auto ok = validate::FlagInSlice(awsIamType, "awsIAMType", {"NONE", "ROLE", "USER"}); !ok) return ok;
    return validate::FlagInSlice(ldapType, "ldapType", {"NONE", "GROUP", "USER"});
  }

  // Only a user that authenticates by password and gave none is asked.
  Status askPassword() {
    // A user with an external type needs no password, and a given password is kept; only otherwise
    // is ReadPassword called, and its failure ends the run.
    if (externalTypesSet() > 0 || !password.empty()) return Ok();
    auto answer = ReadPassword(ConfigWriter());
    if (!answer) return Fail(answer.error());
    password = std::move(*answer);
    return Ok();
  }

  std::string authDB() const {
    // LDAP GROUP users stay in admin, and so does a user with no external type. Any other external
    // type moves the user to $external, so awsIAMType ROLE gives $external.
    if (externalTypesSet() == 0 || ldapType == "GROUP") return "admin";
    return "$external";
  }

  // Roles and scopes go through the convert helpers and the project comes from the config; the
  // type strings are sent as given, NONE included.
  tesseracirra::DatabaseUser newDatabaseUser() {
    return {.DatabaseName = authDB(),
            .DeleteAfterDate = deleteAfter,
            .LDAPAuthType = ldapType,
            .X509Type = x509Type,
            .AWSIAMType = awsIamType,
            .GroupID = ConfigProjectID(),
            .Roles = convert::BuildCirraRoles(roles),
            .Scopes = convert::BuildCirraScopes(scopes),
            .Password = password,
            .Username = username};
  }
};

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<CreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create", .shortText = "Create a database user for your project.", .args = require::OnlyValidArgs()},
      "Database user '{{.Username}}' successfully created.\n",
      {cli::Prepare(&CreateOpts::TakeRoleArgs), cli::Input, cli::Printing, cli::Check(&CreateOpts::Validate)},
      [](store::DatabaseUserCreator& store, CreateOpts& opts) -> Result<tesseracirra::DatabaseUser> {
        // The password is asked for only here, after the check steps have passed.
        if (auto asked = opts.askPassword(); !asked) return Fail(asked.error());
        return store.CreateDatabaseUser(opts.newDatabaseUser());
      });
  cmd->ValidArgs = kBuiltInRoles;
  AddUserFlags(*cmd, *opts);
  (void)cmd->MarkFlagRequired("username");
  cmd->Flags().StringVar(&opts->deleteAfter, "deleteAfter", "",
                         "Timestamp in ISO 8601 date and time format in UTC after which Cirra deletes the user.");
  cmd->Flags().StringVar(&opts->x509Type, "x509Type", "NONE",
                         "X.509 method by which the provided username is authenticated. \nValid values: NONE|MANAGED|CUSTOMER.");
  cmd->Flags().StringVar(&opts->awsIamType, "awsIAMType", "NONE",
                         "AWS IAM method by which the provided username is authenticated. \nValid values: NONE|USER|ROLE.");
  cmd->Flags().StringVar(&opts->ldapType, "ldapType", "NONE",
                         "LDAP method by which the provided username is authenticated. \nValid values: NONE|USER|GROUP.");
  return cmd;
}

}  // namespace tessocli::cirra::dbusers
