#pragma once
// The option set that validation create and migration create share: the
// source cluster and how to reach it, the destination cluster and the
// migration hosts, from flags, the profile and two questions.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "internal/cli/command_builders.h"
#include "internal/cli/input_opts.h"
#include "internal/cmdline/command.h"
#include "tesseracirra/live_migration_records.h"

namespace tessocli::cirra::livemigrations::options {

// The Long text of every live-migration command.
inline constexpr const char* kOwnerRoleNote =
    "Your API Key must have the Organization Owner role to successfully run this command.";

struct LiveMigrationsOpts : cli::DescribeCommandOpts, cli::InputOpts {
  std::string DestinationClusterName;
  bool DestinationDropEnabled = false;
  std::vector<std::string> MigrationHosts;
  std::string SourceCACertificatePath;
  std::string SourceClusterName;
  std::string SourceProjectID;
  bool SourceSSL = false;
  bool SourceManagedAuthentication = false;
  std::string SourceUsername;
  std::string SourcePassword;

  // Binds the flags (with --orgId) and marks the four required ones.
  void GenerateFlags(cmdline::Command& cmd);
  // The organisation (although the request does not carry it) and the
  // profile's project, then the authentication rule; a CA certificate turns
  // TLS on.
  Status Validate();
  // The drop confirmation (with --drop), then the password when neither a
  // flag nor managed authentication gives one.
  Status Prompt();
  // The request: the source, the destination in the project, the hosts and
  // the drop choice.
  tesseracirra::LiveMigration NewCreateRequest();

 private:
  Status askDestinationDropConfirm();
  Status askPassword();
};

// A create command of the shared option set: its texts, its template and its
// store call on the project and the request. The input stream comes first,
// then the usual chain and Validate; the questions are asked in the run step.
template <class Interface, class Call>
std::unique_ptr<cmdline::Command> CreateCommand(const cli::Texts& texts, std::string tmpl, Call call) {
  using Answer = std::invoke_result_t<Call&, Interface&, std::string, tesseracirra::LiveMigration>;
  auto opts = std::make_shared<LiveMigrationsOpts>();
  auto cmd = cli::DescribeCommand(opts, texts, std::move(tmpl),
                                  {cli::Input, cli::Printing, cli::Check(&LiveMigrationsOpts::Validate)},
                                  [call = std::move(call)](Interface& store, LiveMigrationsOpts& opts) -> Answer {
                                    if (auto asked = opts.Prompt(); !asked) return Fail(asked.error());
                                    return call(store, opts.ConfigProjectID(), opts.NewCreateRequest());
                                  });
  opts->GenerateFlags(*cmd);
  return cmd;
}

}  // namespace tessocli::cirra::livemigrations::options
