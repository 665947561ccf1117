/*
 * Defines `cloudProviders accessRoles aws deauthorize <roleId>`. StoreCommand receives a list of
 * steps — scope check, store, output with no template, entry and the confirmation question —
 * together with the body. The body reads the entry and the confirmation answer those steps leave
 * in the options. A declined question prints a refusal and sends nothing. An accepted one sends
 * the deauthorization and prints success.
 */
#include <string>

#include "internal/cli/cirra/cloudproviders/cloudproviders.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/networking.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::cloudproviders {

// The Confirm and Entry fields read in the body come from these bases.
struct DeauthorizeOpts : cli::GlobalOpts, cli::OutputOpts, cli::DeleteOpts {};

// Both outcomes are printed as results, without a default template, so an
// output format of the profile applies to them too.
std::unique_ptr<cmdline::Command> DeauthorizeBuilder() {
  auto opts = std::make_shared<DeauthorizeOpts>();
  auto cmd = cli::StoreCommand(
      opts,
      {.use = "deauthorize <roleId>",
       .shortText = "Deauthorize an AWS IAM role.",
       .args = require::ExactArgs(1),
       .argName = "roleId",
       .argDescription = "Unique ID of the role to authorize."},
      {cli::CheckScope, cli::Store, cli::Output(""), cli::Entry,
       cli::Confirm("Are you sure you want to deauthorize: %s")},
      [](store::CloudProviderAccessRoleDeauthorizer& store, DeauthorizeOpts& opts) -> Status {
        // Declining is not an error. The command prints its text and exits with 0, as the
        // "answered no" e2e case shows.
        if (!opts.Confirm) return opts.Print(std::string("AWS IAM role not deauthorized.\n"));
        // The role is identified by provider, project and entry. For r1 this gives DELETE
        // .../cloudProviderAccess/AWS/r1.
        const tesseracirra::CloudProviderDeauthorizationRequest request{
            .ProviderName = kAWSProvider, .GroupID = opts.ConfigProjectID(), .RoleID = opts.Entry};
        // A store failure becomes the command's error, and no text is printed.
        if (auto done = store.DeauthorizeCloudProviderAccessRoles(request); !done) return Fail(done.error());
        return opts.Print(std::string("AWS IAM role successfully deauthorized.\n"));
      });
  // With --force the question is not shown, and the e2e case deletes directly.
  cli::AddForceFlag(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::cirra::cloudproviders
