/*
 * Builds the customerCerts group (alias certs) for the project's X.509 settings. Describe prints
 * the stored authorities through a template, create uploads the file named by --casFile, and
 * disable removes the configuration once the user agrees. Describe and create use the
 * describe-command helper. Disable uses the plain store command, so its own options carry the
 * output stream and the answer from the prepare step to the run.
 */
#include "internal/cli/cirra/security/customercerts/customercerts.h"

#include <ostream>

#include <fmt/core.h>

#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/fileread/fileread.h"
#include "internal/prompt/prompt.h"
#include "internal/store/security.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::security::customercerts {
namespace {

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe",
       .shortText = "Get the current customer-managed X.509 configuration details for an Cirra project.",
       .args = require::NoArgs()},
      "{{.Cas}}\n", [](store::X509CertificateConfDescriber& store, cli::DescribeCommandOpts& opts) {
        // The project comes from the configuration, so the command takes no argument.
        return store.X509Configuration(opts.ConfigProjectID());
      });
}

struct SaveOpts : cli::DescribeCommandOpts {
  std::string casPath;
};

// The options are shared with the run, which reads casPath after flag parsing has filled it.
std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<SaveOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create",
       .shortText = "Saves a customer-managed X.509 configuration for an Cirra project.",
       .args = require::NoArgs()},
      "Certificate successfully created.\n",
      [](store::X509CertificateConfSaver& store, SaveOpts& opts) -> Result<tesseracirra::CustomerX509> {
        // The whole file, unchanged: the service judges what it holds.
        auto cas = fileread::ReadRegular(opts.casPath);
        // An unreadable or missing file ends the command before the store is called.
        if (!cas) return Fail(cas.error());
        return store.SaveX509Configuration(opts.ConfigProjectID(), *cas);
      });
  cmd->Flags().StringVar(&opts->casPath, "casFile", "",
                         "Path to a PEM file containing one or more CAs for database user authentication.");
  (void)cmd->MarkFlagRequired("casFile");
  return cmd;
}

struct DisableOpts : cli::GlobalOpts {
  bool confirm = false;
  // Null until Ask runs; the run writes through it, so Ask must stay among the pre-run steps.
  std::ostream* out = nullptr;

  Status Ask(cmdline::Command& c, const cmdline::ArgList&) {
    out = &c.OutOrStdout();
    auto answer = prompt::New(c.InOrStdin(), c.OutOrStdout())
                      .Ask(prompt::Confirm{.Message = "Are you sure you want to delete the X509 configuration for this project?"});
    // A failed prompt, for example on unreadable input, stops the command before the store is
    // used.
    if (!answer) return Fail(answer.error());
    confirm = *answer;
    return Ok();
  }
};

// Always asks; a no is not an error.
std::unique_ptr<cmdline::Command> DisableBuilder() {
  auto opts = std::make_shared<DisableOpts>();
  return cli::StoreCommand(
      opts,
      {.use = "disable", .shortText = "Disables customer-managed X.509 for a project.", .args = require::NoArgs()},
      {cli::CheckScope, cli::Store, cli::Prepare(&DisableOpts::Ask)},
      [](store::X509CertificateConfDisabler& store, DisableOpts& opts) -> Status {
        // A refusal prints its own message and exits with success.
        if (!opts.confirm) {
          *opts.out << "X.509 configuration was not disabled.\n";
          return Ok();
        }
        const std::string project = opts.ConfigProjectID();
        // On failure the error is returned and no success line is printed.
        if (auto disabled = store.DisableX509Configuration(project); !disabled) return Fail(disabled.error());
        *opts.out << fmt::format("X.509 configuration for project {} was deleted.\n", project);
        return Ok();
      });
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  // Groups the three commands; certs is accepted as another name for the group.
  auto cmd = cli::NewGroup("customerCerts", "Manage customer x509 certificates for your project.", {"certs"});
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DisableBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::security::customercerts
