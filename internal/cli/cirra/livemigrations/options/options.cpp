/*
 * Implements the option set that migration create and validation create share. GenerateFlags binds
 * each field to a flag, Validate checks the identifiers and the authentication rule, Prompt asks
 * the drop question and then the password, and NewCreateRequest turns the fields into the request
 * body. CreateCommand calls them in that order, so the later steps see values that Validate may
 * change, such as SourceSSL. The two private helpers read answers from InReader and write
 * questions through ConfigWriter.
 */
#include "internal/cli/cirra/livemigrations/options/options.h"

#include <utility>

#include "internal/prompt/prompt.h"

namespace tessocli::cirra::livemigrations::options {

void LiveMigrationsOpts::GenerateFlags(cmdline::Command& cmd) {
  auto& flags = cmd.Flags();
  // --orgId is bound here so the organisation is required and checked, although NewCreateRequest
  // never sends it.
  cli::AddOrgIDFlag(cmd, *this);
  flags.StringVar(&SourceClusterName, "sourceClusterName", "",
                  "Human-readable label that identifies the source Ambrel or Corvane cluster.");
  flags.StringVar(&SourceProjectID, "sourceProjectId", "",
                  "Unique 24-hexadecimal digit string that identifies the source project.");
  // The extra argument is the shorthand, which gives -u for the user and -p for the password.
  flags.StringVar(&SourceUsername, "sourceUsername", "u", "",
                  "Human-readable label that identifies the SCRAM-SHA user that connects to the source Ambrel or "
                  "Corvane cluster. Omit this value if --sourceManagedAuthentication is set.");
  flags.StringVar(&SourcePassword, "sourcePassword", "p", "",
                  "Password that authenticates the username to the source Ambrel or Corvane cluster. Omit this "
                  "value if --sourceManagedAuthentication is passed.");
  // Validate can also switch this on: a CA certificate path enables TLS even without --sourceSsl.
  flags.BoolVar(&SourceSSL, "sourceSsl", false, "Flag that indicates whether data source has TLS enabled.");
  flags.StringVar(&SourceCACertificatePath, "sourceCACertificatePath", "",
                  "Path to the CA certificate that signed TLS certificates used to authenticate to the source "
                  "Ambrel or Corvane cluster. Omit this value if --sourceSsl is not passed.");
  flags.BoolVar(&SourceManagedAuthentication, "sourceManagedAuthentication", false,
                "Flag that indicates whether Tessera Automation manages authentication to the source Ambrel or "
                "Corvane cluster. If you set this to true, don't provide values for --sourceUsername and "
                "--sourcePassword.");
  flags.StringVar(&DestinationClusterName, "clusterName", "",
                  "Human-readable label that identifies the Cirra destination cluster.");
  flags.StringSliceVar(&MigrationHosts, "migrationHost", {},
                       "List of hosts running the Tessera Agent that can transfer your Tessera data from the source "
                       "(Ambrel or Corvane) to destination (Cirra) deployments. Each live migration process uses its "
                       "own dedicated migration host.");
  flags.BoolVar(&DestinationDropEnabled, "drop", false,
                "Flag that indicates whether this process should drop existing collections from the destination "
                "(Cirra) cluster given in --clusterName before starting the migration of data from the source "
                "cluster.");
  // These four are marked only after binding; the parser reports every missing one in a single
  // error.
  for (const char* required : {"sourceClusterName", "sourceProjectId", "clusterName", "migrationHost"}) {
    (void)cmd.MarkFlagRequired(required);
  }
}

// The identifiers come first, then the rule that exactly one of managed authentication or a
// username is given. The password is not checked here, because Prompt may still read it.
Status LiveMigrationsOpts::Validate() {
  if (auto org = ValidateOrgID(); !org) return org;
  if (auto project = ValidateProjectID(); !project) return project;
  if (SourceManagedAuthentication && !SourceUsername.empty()) {
    return Fail(Errorf("--{} and --{} are exclusive", "sourceManagedAuthentication", "sourceUsername"));
  }
  if (!SourceManagedAuthentication && SourceUsername.empty()) {
    return Fail(Errorf("Tessera Automation is not managing authentication, --{} must be set", "sourceUsername"));
  }
  // TLS is turned on without a message, so --sourceCACertificatePath /etc/ca.pem without
  // --sourceSsl still sends ssl true.
  if (!SourceCACertificatePath.empty()) SourceSSL = true;
  return Ok();
}

// Fails both when the answer cannot be read and when the answer is no; the no case produces the
// user-aborted error that the caller shows.
Status LiveMigrationsOpts::askDestinationDropConfirm() {
  auto answer = prompt::New(*InReader, ConfigWriter())
                    .Ask(prompt::Confirm{.Message = "Are you sure you want to drop the destination collections?"});
  if (!answer) return Fail(answer.error());
  if (!*answer) return Fail(Error("user-aborted. Not dropping destination collections"));
  return Ok();
}

// Errors from reading, such as end of input or a second word on the line, are passed through
// unchanged; an empty result is refused only after it has been stored.
Status LiveMigrationsOpts::askPassword() {
  auto answer = ReadPassword(ConfigWriter());
  if (!answer) return Fail(answer.error());
  SourcePassword = std::move(*answer);
  if (SourcePassword.empty()) return Fail(Error("no password provided"));
  return Ok();
}

// The drop question comes before the password, so piped input must answer in that order, e.g. "y\n
// pw \n"; a declined drop returns before any password is read.
Status LiveMigrationsOpts::Prompt() {
  if (DestinationDropEnabled) {
    if (auto confirmed = askDestinationDropConfirm(); !confirmed) return confirmed;
  }
  // A password given with -p, or managed authentication, skips the password prompt.
  if (!SourceManagedAuthentication && SourcePassword.empty()) return askPassword();
  return Ok();
}

// The profile's project becomes the destination GroupID; the source project is the
// --sourceProjectId value.
tesseracirra::LiveMigration LiveMigrationsOpts::NewCreateRequest() {
  std::string project = ConfigProjectID();
  tesseracirra::LiveMigration migration{
      .Source = tesseracirra::Source{.ClusterName = SourceClusterName,
                                     .GroupID = SourceProjectID,
                                     .Username = SourceUsername,
                                     .Password = SourcePassword,
                                     .SSL = SourceSSL,
                                     .CACertificatePath = SourceCACertificatePath,
                                     .ManagedAuthentication = SourceManagedAuthentication},
      .Destination = tesseracirra::Destination{.ClusterName = DestinationClusterName, .GroupID = project},
      .DropEnabled = DestinationDropEnabled};
  // Hosts keep their flag order: --migrationHost h1,h2 sends ["h1","h2"].
  migration.MigrationHosts.assign(MigrationHosts.begin(), MigrationHosts.end());
  return migration;
}

}  // namespace tessocli::cirra::livemigrations::options
