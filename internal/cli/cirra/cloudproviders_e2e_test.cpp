// The cirra cloudProviders commands run as the built program against a fake
// service that demands digest authentication.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"

namespace tessocli::clitest {
namespace cloudproviders_e2e {

// The list, create and authorize requests all go under this path. kProject comes from the shared
// test cases.
const std::string kRoles = std::string("/api/cirra/v1.0/groups/") + kProject + "/cloudProviderAccess";
// Only deauthorize uses this path, which adds the provider segment before the role. Authorize
// PATCHes kRoles + "/r1" without it.
const std::string kRole = kRoles + "/AWS/r1";

// Prefixes the group words and then places the whole command under cirra. For example, {"ls"}
// becomes cloudProviders accessRoles ls.
std::vector<std::string> Roles(std::vector<std::string> args) {
  args.insert(args.begin(), {"cloudProviders", "accessRoles"});
  return Under("cirra", args);
}

// One role record answers create and authorize, and it also sits inside list's array.
constexpr const char* kRoleAnswer =
    R"({"roleId":"r1","providerName":"AWS","cirraAWSAccountArn":"arn:acct","cirraAssumedRoleExternalId":"ext-1"})";

TEST(CirraCloudProviders, CommandsSendTheirRequestAndPrintTheirText) {
  // Cases with empty answer and request lists expect the program to send nothing. The argument
  // errors and the declined deauthorization are examples.
  const std::vector<Case> cases = {
      {"list", Roles({"ls"}),
       {{"GET", kRoles, {200, std::string(R"({"awsIamRoles":[)") + kRoleAnswer + "]}"}}}, {{"GET", kRoles, ""}},
       "ID    PROVIDER   CIRRA AWS ACCOUNT ARN   UNIQUE EXTERNAL ID\n"
       "r1    AWS        arn:acct                ext-1\n"},
      {"list without roles prints the heading", Roles({"list"}), {{"GET", kRoles, {200, R"({"awsIamRoles":[]})"}}},
       {{"GET", kRoles, ""}}, "ID    PROVIDER   CIRRA AWS ACCOUNT ARN   UNIQUE EXTERNAL ID\n"},
      {"list as json-path", Roles({"list", "-o", "json-path=$.awsIamRoles[0].roleId"}),
       {{"GET", kRoles, {200, std::string(R"({"awsIamRoles":[)") + kRoleAnswer + "]}"}}}, {{"GET", kRoles, ""}},
       "r1\n"},
      {"list takes no arguments", Roles({"list", "x"}), {}, {}, "", 1,
       "Error: \"tessocli cirra cloudProviders accessRoles list\" accepts no arguments\n\n"
       "Usage:  tessocli cirra cloudProviders accessRoles list [flags]\n"},
      {"create", Roles({"aws", "create"}), {{"POST", kRoles, {200, kRoleAnswer}}},
       {{"POST", kRoles, "{\"providerName\":\"AWS\"}\n"}},
       "AWS IAM role 'r1' successfully created.\nCirra AWS Account ARN: arn:acct\nUnique External ID: ext-1\n"},
      {"authorize", Roles({"aws", "authorize", "r1", "--iamAssumedRoleArn", "arn:role"}),
       {{"PATCH", kRoles + "/r1", {200, kRoleAnswer}}},
       {{"PATCH", kRoles + "/r1", "{\"providerName\":\"AWS\",\"iamAssumedRoleArn\":\"arn:role\"}\n"}},
       "AWS IAM role 'r1 successfully authorized.\n"},
      {"authorize sends an empty ARN", Roles({"aws", "authorize", "r1"}),
       {{"PATCH", kRoles + "/r1", {200, kRoleAnswer}}},
       {{"PATCH", kRoles + "/r1", "{\"providerName\":\"AWS\",\"iamAssumedRoleArn\":\"\"}\n"}},
       "AWS IAM role 'r1 successfully authorized.\n"},
      {"authorize needs the role", Roles({"aws", "authorize"}), {}, {}, "", 1,
       "Error: \"tessocli cirra cloudProviders accessRoles aws authorize\" requires 1 argument, received 0\n\n"
       "Usage:  tessocli cirra cloudProviders accessRoles aws authorize <roleId> [flags]\n"},
      {"deauthorize with force", Roles({"aws", "deauthorize", "r1", "--force"}), {{"DELETE", kRole, {204, ""}}},
       {{"DELETE", kRole, ""}}, "AWS IAM role successfully deauthorized.\n\n"},
      {"deauthorize answered no", Roles({"aws", "deauthorize", "r1"}), {}, {},
       "? Are you sure you want to deauthorize: r1 (y/N) \nAWS IAM role not deauthorized.\n\n", 0, "", "n\n"},
  };
  // Every case runs against the same project id.
  for (const Case& c : cases) RunCase(c, kProject);
}

TEST(CirraCloudProviders, AManagerServiceIsRefusedWithoutARequest) {
  // The extra profile line sets the service to corvane, which cirra's hook keeps because it fills
  // only an empty service. The run must end with exit status 1 and send no request.
  RunCase({"refused", Roles({"list"}), {}, {}, "", 1, "Error: unsupported service: corvane\n"}, kProject, {},
          "  service = \"corvane\"\n");
}

}  // namespace cloudproviders_e2e
}  // namespace tessocli::clitest
