/*
 * Defines `cloudProviders accessRoles list` (alias ls). It fetches the project's access roles and
 * prints a heading plus one tab-separated row per AWS IAM role.
 */
#include "internal/cli/cirra/cloudproviders/cloudproviders.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/networking.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::cloudproviders {

std::unique_ptr<cmdline::Command> ListBuilder() {
  // Each row begins with its own newline and one newline follows the range. An empty list
  // therefore prints just the heading and a newline, as the e2e test expects.
  return cli::DescribeCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List AWS IAM role access in Cirra.", .args = require::NoArgs()},
      "ID\tPROVIDER\tCIRRA AWS ACCOUNT ARN\tUNIQUE EXTERNAL ID{{range .AWSIAMRoles}}\n"
      "{{.RoleID}}\t{{.ProviderName}}\t{{.CirraAWSAccountARN}}\t{{.CirraAssumedRoleExternalID}}{{end}}\n",
      [](store::CloudProviderAccessRoleLister& store, cli::DescribeCommandOpts& opts) {
        return store.CloudProviderAccessRoles(opts.ConfigProjectID());
      });
}

}  // namespace tessocli::cirra::cloudproviders
