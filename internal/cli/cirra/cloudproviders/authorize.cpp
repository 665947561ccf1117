/*
 * Defines `cloudProviders accessRoles aws authorize <roleId>`. The describe-command helper calls
 * the lambda with the store and the options. The record it returns is printed through the success
 * template. The role id comes from the single argument, and the role ARN comes from an optional
 * flag.
 */
#include "internal/cli/cirra/cloudproviders/cloudproviders.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/networking.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::cloudproviders {

// Describe options plus the value bound to --iamAssumedRoleArn.
struct AuthorizeOpts : cli::DescribeCommandOpts {
  std::string iamAssumedRoleARN;

  // The ARN is sent also when empty; the service decides.
  tesseracirra::CloudProviderAuthorizationRequest NewRequest() const {
    // The provider is always AWS. The e2e test shows the body
    // `{"providerName":"AWS","iamAssumedRoleArn":"arn:role"}`.
    return {.ProviderName = kAWSProvider, .IAMAssumedRoleARN = iamAssumedRoleARN};
  }
};

std::unique_ptr<cmdline::Command> AuthorizeBuilder() {
  auto opts = std::make_shared<AuthorizeOpts>();
  // The missing quote after the role is the command's established text.
  auto cmd = cli::DescribeCommand(opts,
                                  {.use = "authorize <roleId>",
                                   .shortText = "Authorize an AWS IAM role.",
                                   .args = require::ExactArgs(1),
                                   .argName = "roleId",
                                   .argDescription = "Unique ID of the role to authorize."},
                                  "AWS IAM role '{{.RoleID}} successfully authorized.\n",
                                  [](store::CloudProviderAccessRoleAuthorizer& store, AuthorizeOpts& opts) {
                                    // opts.name carries the positional role id, which ends the
                                    // request path. For example, r1 becomes a PATCH to
                                    // .../cloudProviderAccess/r1.
                                    return store.AuthorizeCloudProviderAccessRole(opts.ConfigProjectID(), opts.name,
                                                                                  opts.NewRequest());
                                  });
  // Defaults to empty and is not required, so leaving it out sends `"iamAssumedRoleArn":""`.
  cmd->Flags().StringVar(&opts->iamAssumedRoleARN, "iamAssumedRoleArn", "",
                         "Role ARN that Cirra assumes to access your AWS account.");
  (void)cmd->MarkFlagFilename("iamAssumedRoleArn");
  return cmd;
}

}  // namespace tessocli::cirra::cloudproviders
