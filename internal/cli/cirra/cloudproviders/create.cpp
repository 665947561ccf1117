/*
 * Defines `cloudProviders accessRoles aws create`. It takes no arguments, asks the store to create
 * an AWS access role in the profile's project, and prints the new role's id, the service's account
 * ARN and the external id through the template.
 */
#include "internal/cli/cirra/cloudproviders/cloudproviders.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/networking.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::cloudproviders {

std::unique_ptr<cmdline::Command> CreateBuilder() {
  return cli::DescribeCommand({.use = "create", .shortText = "Create an AWS IAM role.", .args = require::NoArgs()},
                              "AWS IAM role '{{.RoleID}}' successfully created.\n"
                              "Cirra AWS Account ARN: {{.CirraAWSAccountARN}}\n"
                              "Unique External ID: {{.CirraAssumedRoleExternalID}}\n",
                              [](store::CloudProviderAccessRoleCreator& store, cli::DescribeCommandOpts& opts) {
                                // This command adds no options of its own, so the helper's
                                // overload without an options object is used. The project id comes
                                // from the profile.
                                return store.CreateCloudProviderAccessRole(opts.ConfigProjectID(), kAWSProvider);
                              });
}

}  // namespace tessocli::cirra::cloudproviders
