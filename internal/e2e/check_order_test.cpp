// Which refusal a command line meets first: the checks of a command run in a
// fixed order, and one that comes before the identifier check or the store
// sends nothing and builds nothing. Every case breaks two rules at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace check_order_e2e {

// With --orgId given, the organisation check passes and the next check in line decides the
// outcome.
constexpr const char* kOrg = "5e2211c17a3e5a48f5497de1";
// The version is asked of this unauthenticated endpoint; Version() below answers it only through a
// header.
const std::string kVersionPath = "/api/private/unauth/version";
// A service name the store does not accept. Reaching "unsupported service: elsewhere" shows that a
// case got past every earlier check.
const std::string kUnknownService = "  service = \"elsewhere\"\n";
// A profile line selecting corvane, under which the access-list delete asks for the service
// version.
const std::string kCorvane = "  service = \"corvane\"\n";

// A Case together with the profile it runs under; an empty project leaves the profile without one.
struct OrderCase {
  Case c;
  std::string project;  // of the profile; empty: none
  std::string profile;  // further profile lines
};

// Answers 200 with an empty text body; the version is only in the versionString part of the
// X-Tessera-Service-Version header.
Route Version(const std::string& version) {
  return {"GET", kVersionPath,
          {200, "", "text/plain", {{"X-Tessera-Service-Version", "gitHash=abc; versionString=" + version}}}};
}

std::vector<std::string> AccessListDelete(std::vector<std::string> more) {
  std::vector<std::string> args = {"iam", "organizations", "apiKeys", "accessLists", "delete", "1.2.3.4",
                                   "--apiKey", "k1", "--orgId", kOrg};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Each case breaks two rules and shows which one wins. Three partitions fail before the missing
// projectId, and two partitions then fail on projectId itself. Without --orgId, the missing
// organisation is reported before the unknown service. A declined delete still sends the version
// request: a good header gives "not deleted" with exit 0, while a missing header turns the same
// decline into exit 1. A case with an empty project shows that the earlier check fires before the
// project is needed.
TEST(CheckOrder, TheFirstCheckOfTheCommandDecides) {
  // The confirmation prompt is printed to standard output; every delete case answers it with "n\n"
  // on standard input.
  const std::string question = "? Are you sure you want to delete: 1.2.3.4 (y/N) \n";
  const std::vector<OrderCase> cases = {
      {{"archive partitions before the project",
        {"cirra", "clusters", "onlineArchives", "create", "--clusterName", "c1", "--partition", "a,b", "--partition",
         "c"},
        {}, {}, "", 1, "Error: can only define up to 2 partition fields, got: 3\n"},
       "", ""},
      {{"archive project before the required flags",
        {"cirra", "clusters", "onlineArchives", "create", "--clusterName", "c1", "--partition", "a,b"}, {}, {}, "", 1,
        "Error: required flag(s) \"projectId\" not set\n"},
       "", ""},
      {{"project organisation before the store",
        {"iam", "projects", "create", "p1", "--ownerId", "5e2211c17a3e5a48f5497de9"}, {}, {}, "", 1,
        "Error: required flag(s) \"orgId\" not set\n"},
       kProject, kUnknownService},
      {{"project store once the organisation is known",
        {"iam", "projects", "create", "p1", "--orgId", kOrg}, {}, {}, "", 1,
        "Error: unsupported service: elsewhere\n"},
       kProject, kUnknownService},
      {{"invitation address before the store",
        {"iam", "organizations", "invitations", "update", "--orgId", kOrg, "--role", "ORG_MEMBER"}, {}, {}, "", 1,
        "Error: you must provide the email address or the invitationId\n"},
       kProject, kUnknownService},
      {{"invitation organisation before the address",
        {"iam", "organizations", "invitations", "update", "--role", "ORG_MEMBER"}, {}, {}, "", 1,
        "Error: required flag(s) \"orgId\" not set\n"},
       kProject, kUnknownService},
      {{"declined access-list delete still asks the version", AccessListDelete({}), {Version("6.0.1")},
        {{"GET", kVersionPath, ""}}, question + "Access list entry not deleted\n", 0, "", "n\n"},
       kProject, kCorvane},
      {{"declined access-list delete ends with the version error", AccessListDelete({}),
        {{"GET", kVersionPath, {200, ""}}}, {{"GET", kVersionPath, ""}}, question, 1,
        "Error: the service did not report its version\n", "n\n"},
       kProject, kCorvane},
      {{"data lake: nothing to update before the project", {"cirra", "dataLakes", "update", "lake"}, {}, {}, "", 1,
        "Error: nothing to update\n"},
       "", ""},
      {{"search index: file and name before the project",
        {"cirra", "clusters", "search", "indexes", "create", "idx", "--file", "i.json", "--clusterName", "c1"}, {},
        {}, "", 1, "Error: when passing --file no indexName should be provided\n"},
       "", ""},
      {{"checkpoints: the cluster identifier before the project",
        {"corvane", "backups", "checkpoints", "list", "c1"}, {}, {}, "", 1,
        "Error: the provided value 'c1' is not a valid Id\n"},
       "", ""},
      {{"metrics: a missing granularity before the process name", {"cirra", "metrics", "processes", "no-port"}, {},
        {}, "", 1, "Error: required flag(s) \"granularity\" not set\n"},
       kProject, ""},
      {{"snapshot delete: a missing cluster before the question", {"cirra", "backups", "snapshots", "delete", "s1"},
        {}, {}, "", 1, "Error: required flag(s) \"clusterName\" not set\n"},
       kProject, ""},
  };
  // Runs each case with its own project and extra profile lines, and with no files.
  for (const OrderCase& c : cases) RunCase(c.c, c.project, {}, c.profile);
}

}  // namespace check_order_e2e
}  // namespace tessocli::clitest
