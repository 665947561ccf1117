/*
 * Builds the ldap command group for one project. Verify sends connection settings for a check and
 * prints the request it starts; status, which sits under verify, and its watch subcommand follow
 * that request by ID. Save stores the settings with at most one user-to-DN mapping, get shows
 * them, and delete removes them from the configured project. Verify and save share ConnectionOpts
 * and its flags, but only verify asks for a missing bind password. Request commands print
 * kRequestTable and settings commands print kSettingsTable.
 */
#include "internal/cli/cirra/security/ldap/ldap.h"

#include "internal/cli/command_builders.h"
#include "internal/cli/input_opts.h"
#include "internal/cli/require/require.h"
#include "internal/store/security.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::security::ldap {
namespace {

// One header row and one value row, with tabs between the columns; the PROJECT ID column shows the
// reply's GroupID.
constexpr const char* kRequestTable = "REQUEST ID\tPROJECT ID\tSTATUS\n{{.RequestID}}\t{{.GroupID}}\t{{.Status}}\n";
// Reads the nested LDAP settings of a saved configuration, which includes the two enable flags
// that save sets.
constexpr const char* kSettingsTable =
    "HOSTNAME\tPORT\tAUTHENTICATION\tAUTHORIZATION\n{{.LDAP.Hostname}}\t{{.LDAP.Port}}\t"
    "{{.LDAP.AuthenticationEnabled}}\t{{.LDAP.AuthorizationEnabled}}\n";

// The connection flags of verify and save.
struct ConnectionOpts : cli::DescribeCommandOpts, cli::InputOpts {
  std::string hostname;
  // Matches the flag default bound below, so the field and the flag agree even before parsing.
  std::int64_t port = 636;
  std::string bindUsername;
  std::string bindPassword;
  std::string caCertificate;
  std::string authzQueryTemplate;

  // Copies only the six connection fields; the enable flags and the mapping keep their defaults,
  // so verify never sends them.
  tesseracirra::LDAP connection() const {
    return {.Hostname = hostname,
            .Port = port,
            .BindUsername = bindUsername,
            .BindPassword = bindPassword,
            .CaCertificate = caCertificate,
            .AuthzQueryTemplate = authzQueryTemplate};
  }

  // The last pre-run step, so that it comes before a missing required flag
  // is reported.
  Status AskBindPassword(cmdline::Command& c, const cmdline::ArgList&) {
    // A password given by flag is used as is, without a prompt.
    if (!bindPassword.empty()) return Ok();
    auto answer = ReadPassword(c.OutOrStdout());
    if (!answer) return Fail(answer.error());
    // An empty typed answer is refused instead of being sent as an empty password.
    if (answer->empty()) return Fail(Error("no password provided"));
    bindPassword = std::move(*answer);
    return Ok();
  }
};

// Hostname and bindUsername are required; the port falls back to 636 and the other fields to
// empty.
void AddConnectionFlags(cmdline::Command& cmd, ConnectionOpts& opts) {
  cmd.Flags().StringVar(&opts.hostname, "hostname", "", "The hostname or IP address of the LDAP server.");
  cmd.Flags().Int64Var(&opts.port, "port", 636, "The port to which the LDAP server listens for client connections.");
  cmd.Flags().StringVar(&opts.bindUsername, "bindUsername", "",
                        "The user DN that Cirra uses to connect to the LDAP server.");
  cmd.Flags().StringVar(&opts.bindPassword, "bindPassword", "", "The password used to authenticate the bindUsername.");
  cmd.Flags().StringVar(&opts.caCertificate, "caCertificate", "",
                        "CA certificate used to verify the identify of the LDAP server.");
  cmd.Flags().StringVar(&opts.authzQueryTemplate, "authzQueryTemplate", "",
                        "An LDAP query template that Cirra executes to obtain the LDAP groups to which the "
                        "authenticated user belongs.");
  (void)cmd.MarkFlagRequired("hostname");
  (void)cmd.MarkFlagRequired("bindUsername");
}

std::unique_ptr<cmdline::Command> VerifyBuilder() {
  auto opts = std::make_shared<ConnectionOpts>();
  // Input and printing come first, and the password prompt comes last among the pre-run steps.
  auto cmd = cli::DescribeCommand(opts, {.use = "verify", .shortText = "Request verification of an LDAP configuration."},
                                  kRequestTable,
                                  {cli::Input, cli::Printing, cli::Prepare(&ConnectionOpts::AskBindPassword)},
                                  [](store::LDAPConfigurationVerifier& store, ConnectionOpts& opts) {
                                    return store.VerifyLDAPConfiguration(opts.ConfigProjectID(), opts.connection());
                                  });
  AddConnectionFlags(*cmd, *opts);
  return cmd;
}

struct SaveOpts : ConnectionOpts {
  std::string mappingMatch;
  std::string mappingLdapQuery;
  std::string mappingSubstitution;
  bool authenticationEnabled = false;
  bool authorizationEnabled = false;

  // A mapping needs exactly one of a query and a substitution.
  Status Validate() const {
    // With no match, a query or substitution given alone passes and is dropped, because
    // newLDAPConfiguration adds no mapping either.
    if (mappingMatch.empty()) return Ok();
    if (mappingLdapQuery.empty() && mappingSubstitution.empty()) {
      return Fail(Error("must supply either a query or a substitution for userToDNMapping"));
    }
    // For example, --mappingMatch with both --mappingLdapQuery and --mappingSubstitution is
    // refused here.
    if (!mappingLdapQuery.empty() && !mappingSubstitution.empty()) {
      return Fail(Error("can't supply both a query and a substitution for userToDNMapping"));
    }
    return Ok();
  }

  tesseracirra::LDAPConfiguration newLDAPConfiguration() const {
    tesseracirra::LDAP settings = connection();
    settings.AuthenticationEnabled = authenticationEnabled;
    settings.AuthorizationEnabled = authorizationEnabled;
    // At most one mapping is sent; after Validate, exactly one of Substitution and LDAPQuery is
    // non-empty.
    if (!mappingMatch.empty()) {
      settings.UserToDNMapping.push_back(tesseracirra::UserToDNMapping{
          .Match = mappingMatch, .Substitution = mappingSubstitution, .LDAPQuery = mappingLdapQuery});
    }
    return {.LDAP = std::move(settings)};
  }
};

std::unique_ptr<cmdline::Command> SaveBuilder() {
  auto opts = std::make_shared<SaveOpts>();
  // Validate runs as a check before the run, so a bad mapping combination sends no request; save
  // binds no password prompt.
  auto cmd = cli::DescribeCommand(opts, {.use = "save", .shortText = "Save an LDAP configuration."}, kSettingsTable,
                                  {cli::Input, cli::Printing, cli::Check(&SaveOpts::Validate)},
                                  [](store::LDAPConfigurationSaver& store, SaveOpts& opts) {
                                    return store.SaveLDAPConfiguration(opts.ConfigProjectID(),
                                                                       opts.newLDAPConfiguration());
                                  });
  AddConnectionFlags(*cmd, *opts);
  cmd->Flags().StringVar(&opts->mappingMatch, "mappingMatch", "",
                         "An ECMAScript-formatted regular expression (regex) to match against a provided username.");
  cmd->Flags().StringVar(&opts->mappingLdapQuery, "mappingLdapQuery", "",
                         "An LDAP query formatting template that inserts the authentication name matched by the match "
                         "regex into an LDAP query URI encoded respecting RFC4515 and RFC4516.");
  cmd->Flags().StringVar(&opts->mappingSubstitution, "mappingSubstitution", "",
                         "An LDAP distinguished name (DN) formatting template that converts the authentication name "
                         "matched by the match regex into a LDAP DN.");
  cmd->Flags().BoolVar(&opts->authenticationEnabled, "authenticationEnabled", false,
                       "Specifies whether user authentication with LDAP is enabled.");
  cmd->Flags().BoolVar(&opts->authorizationEnabled, "authorizationEnabled", false,
                       "Specifies whether user authorization with LDAP is enabled.");
  return cmd;
}

std::unique_ptr<cmdline::Command> StatusBuilder() {
  // name carries the request ID printed by verify.
  auto cmd = cli::DescribeCommand(
      {.use = "status <ID>", .shortText = "Get the status of an LDAP configuration request.", .args = require::ExactValidArgs(1)},
      kRequestTable, [](store::LDAPConfigurationDescriber& store, cli::DescribeCommandOpts& opts) {
        return store.GetStatusLDAPConfiguration(opts.ConfigProjectID(), opts.name);
      });
  // Watch is reached as `ldap verify status watch <ID>`.
  cmd->AddCommand(WatchBuilder());
  return cmd;
}

std::unique_ptr<cmdline::Command> GetBuilder() {
  return cli::DescribeCommand({.use = "get", .shortText = "Get an LDAP configuration."}, kSettingsTable,
                              [](store::LDAPConfigurationGetter& store, cli::DescribeCommandOpts& opts) {
                                return store.GetLDAPConfiguration(opts.ConfigProjectID());
                              });
}

// The entry is the project itself, so the command takes no argument.
std::unique_ptr<cmdline::Command> DeleteBuilder() {
  // Entry is set from the project ID before Confirm, so the question and the delete both name the
  // project.
  return cli::DeleteCommand(
      std::make_shared<cli::DeleteCommandOpts>(),
      {.use = "delete",
       .aliases = {"rm"},
       .shortText = "Delete an LDAP configuration userToDNMapping from an LDAP configuration."},
      "LDAP configuration userToDNMapping deleted from project'%s'\n", "LDAP configuration userToDNMapping not deleted",
      {cli::CheckScope, cli::Store, cli::Entry(&cli::GlobalOpts::ConfigProjectID), cli::Confirm},
      [](store::LDAPConfigurationDeleter& store, cli::DeleteCommandOpts& opts) {
        // The project ID taken from Entry is the only key of the delete.
        return store.DeleteLDAPConfiguration(opts.Entry);
      });
}

}  // namespace

// A request has ended once it succeeded or failed; both end the watch.
std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<cli::WatchCommandOpts> opts) {
  // Callers without options, such as StatusBuilder, get a fresh default set.
  if (!opts) opts = std::make_shared<cli::WatchCommandOpts>();
  return cli::WatchCommand(
      opts,
      {.use = "watch <ID>", .shortText = "Watch for an LDAP configuration request to complete.", .args = require::ExactArgs(1)},
      "\nLDAP Configuration request completed.\n",
      [](store::LDAPConfigurationDescriber& store, cli::WatchCommandOpts& opts) -> Result<bool> {
        // A failed fetch ends the watch with its error.
        auto request = store.GetStatusLDAPConfiguration(opts.ConfigProjectID(), opts.name);
        if (!request) return Fail(request.error());
        // Any other status returns false and keeps the watch polling.
        return request->Status == "SUCCESS" || request->Status == "FAILED";
      });
}

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("ldap", "LDAP operations.");
  auto verify = VerifyBuilder();
  // Status is attached to verify, not to the group, so request lookups sit under the command that
  // starts the requests.
  verify->AddCommand(StatusBuilder());
  cmd->AddCommand(std::move(verify));
  cmd->AddCommand(SaveBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(GetBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::security::ldap
