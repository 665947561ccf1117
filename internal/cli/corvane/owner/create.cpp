/*
 * Builds `owner create`, which registers a new server's first user through the unauthenticated
 * interface rather than the profile's credentials. The pre-run steps choose that store, set up
 * output and input, and ask for the password when -p is missing. Run then builds the user record,
 * sends it with the access list and prints whatever keys the server returns through
 * kOwnerTemplate.
 */
#include <ostream>

#include "corvmgr/owner_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/owner/owner.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/input_opts.h"
#include "internal/config/profile.h"
#include "internal/cli/require/require.h"
#include "internal/store/options.h"
#include "internal/store/owner.h"

namespace tessocli::corvane::owner {
namespace {

// Each key line appears only if the server returned that key. The trim markers leave a blank line
// where the personal key is missing: "created.\n\nPublic API Key: ...".
constexpr const char* kOwnerTemplate =
    "Owner successfully created.\n{{if .APIKey}}Personal API Key: {{.APIKey}}{{end}}\n"
    "{{- if .ProgrammaticAPIKey}}\nPublic API Key: {{.ProgrammaticAPIKey.PublicKey}}\n"
    "Private API Key: {{.ProgrammaticAPIKey.PrivateKey}}\n{{- end}}\n";

// There is no API key yet: the server's unauthenticated interface takes the call.
store::Option Unauthenticated() { return store::UnauthenticatedPreset(config::Default()); }

}  // namespace

// One record holds the flags, the password answer and the output settings, and is shared by the
// pre-run steps and Run.
struct CreateOpts : cli::GlobalOpts, cli::OutputOpts, cli::InputOpts {
  std::string email;
  std::string password;
  std::string firstName;
  std::string lastName;
  // Both --accessListIp and --whitelistIp append here in command-line order; each entry becomes a
  // whitelist query key.
  std::vector<std::string> accessIps;

  // The pre-run step Prepare(&CreateOpts::AskPassword): the question goes to
  // the command's output.
  Status AskPassword(cmdline::Command& c, const cmdline::ArgList&) {
    // Only an empty password prompts, so an explicitly empty -p value still asks.
    if (!password.empty()) return Ok();
    auto answer = ReadPassword(c.OutOrStdout());
    // A failed read, such as empty input or two words on the line, stops the command before any
    // request is sent.
    if (!answer) return Fail(answer.error());
    password = std::move(*answer);
    return Ok();
  }

  Status Run(store::OwnerCreator& store) {
    // The email is also sent as the username.
    const corvmgr::User user{.EmailAddress = email,
                             .FirstName = firstName,
                             .LastName = lastName,
                             .Links = tesseracirra::NullableLinks::Empty(),
                             .Password = password,
                             .Username = email};
    auto created = store.CreateOwner(user, accessIps);
    // A store error is returned as is, and nothing is printed.
    if (!created) return Fail(created.error());
    return Print(*created);
  }
};

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<CreateOpts>();
  // Scope kNone needs no project. The tests show the password step running before the
  // required-flag check, so a missing email is reported only once a password is known.
  auto cmd = cli::StoreCommand(
      opts,
      {.use = "create",
       .shortText = "Create the first user for Corvane.",
       .longText = "Create the first user for Corvane. Use this command to automate "
                   "Corvane installation.",
       .args = require::OnlyValidArgs(),
       .scope = cli::Scope::kNone},
      {cli::Store(&Unauthenticated), cli::Output(kOwnerTemplate), cli::Input,
       cli::Prepare(&CreateOpts::AskPassword)},
      [](store::OwnerCreator& store, CreateOpts& opts) { return opts.Run(store); });
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->email, "email", "", cli::usage::Email);
  // -p is the short form of --password.
  flags.StringVar(&opts->password, "password", "p", "", cli::usage::Password);
  flags.StringVar(&opts->firstName, "firstName", "", "User’s first name.");
  flags.StringVar(&opts->lastName, "lastName", "", "User’s last name.");
  flags.StringSliceVar(&opts->accessIps, "accessListIp", {}, cli::usage::AccessListIP);
  flags.StringSliceVar(&opts->accessIps, "whitelistIp", {}, cli::usage::AccessListIP);
  (void)flags.MarkDeprecated("whitelistIp", "please use --accessListIp instead");
  cli::AddOutputFlag(*cmd, *opts);
  for (const char* required : {"email", "firstName", "lastName"}) (void)cmd->MarkFlagRequired(required);
  return cmd;
}

}  // namespace tessocli::corvane::owner
