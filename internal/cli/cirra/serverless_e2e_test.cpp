// The cirra serverless commands run as the built program against a fake
// service that demands digest authentication.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"

namespace tessocli::clitest {
namespace serverless_e2e {

// The instances path of the clitest project; a single instance is this path followed by its name.
const std::string kInstances = std::string("/api/cirra/v1.0/groups/") + kProject + "/serverless";
// One instance as the fake returns it; its fields fill the printed table and the json-path answer.
const std::string kInstance =
    R"({"id":"61a1b2c3d4e5f6a7b8c9d0e1","name":"sl1","tesseraVersion":"6.0.2","stateName":"IDLE"})";

// Puts serverless before the arguments and hands them to Under along with the cirra group.
std::vector<std::string> Serverless(std::vector<std::string> args) {
  args.insert(args.begin(), "serverless");
  return Under("cirra", args);
}

TEST(CirraServerless, CommandsSendTheirRequestAndPrintTheirText) {
  // Columns padded to the widest cell and three spaces apart; list, describe and its alias get all
  // print this same table.
  const std::string table =
      "ID                         NAME   TDB VER   STATE\n"
      "61a1b2c3d4e5f6a7b8c9d0e1   sl1    6.0.2     IDLE\n";
  // The single-instance answer shared by describe, describe as json-path and watch.
  const Route one{"GET", kInstances + "/sl1", {200, kInstance}};
  // The go-template output ends without a newline; --page 2 --limit 1 becomes
  // ?itemsPerPage=1&pageNum=2; create sends lower-case aws unchanged as backingProviderName next
  // to the fixed SERVERLESS; a missing flag or argument fails with exit 1 and sends no request.
  const std::vector<Case> cases = {
      {"list", Serverless({"list"}), {{"GET", kInstances, {200, R"({"results":[)" + kInstance + R"(],"totalCount":1})"}}},
       {{"GET", kInstances, ""}}, table},
      {"list with paging as go-template", Serverless({"ls", "--page", "2", "--limit", "1", "-o",
                                                     "go-template={{range .Results}}{{.Name}}{{end}}"}),
       {{"GET", kInstances, {200, R"({"results":[)" + kInstance + "]}"}}},
       {{"GET", kInstances + "?itemsPerPage=1&pageNum=2", ""}}, "sl1"},
      {"describe", Serverless({"get", "sl1"}), {one}, {{"GET", kInstances + "/sl1", ""}}, table},
      {"describe as json-path", Serverless({"describe", "sl1", "-o", "json-path=$.stateName"}), {one},
       {{"GET", kInstances + "/sl1", ""}}, "IDLE\n"},
      {"create sends the provider as typed", Serverless({"create", "sl1", "--provider", "aws", "--region", "US_EAST_1"}),
       {{"POST", kInstances, {201, kInstance}}},
       {{"POST", kInstances,
         R"({"name":"sl1","providerSettings":{"backingProviderName":"aws","providerName":"SERVERLESS","regionName":"US_EAST_1"}})"
         "\n"}},
       "Serverless instance sl1 created.\n"},
      {"create needs a region", Serverless({"create", "sl1", "--provider", "AWS"}), {}, {}, "", 1,
       "Error: required flag(s) \"region\" not set\n"},
      {"watch of an idle instance", Serverless({"watch", "sl1"}), {one}, {{"GET", kInstances + "/sl1", ""}},
       "\nInstance available.\n"},
      {"delete with force", Serverless({"rm", "sl1", "--force"}), {{"DELETE", kInstances + "/sl1", {202, ""}}},
       {{"DELETE", kInstances + "/sl1", ""}}, "Serverless instance 'sl1' deleted\n"},
      {"delete answered no", Serverless({"delete", "sl1"}), {}, {},
       "? Are you sure you want to delete: sl1 (y/N) \nServerless instance not deleted\n", 0, "", "n\n"},
      {"describe takes one name", Serverless({"describe"}), {}, {}, "", 1,
       "Error: \"tessocli cirra serverless describe\" requires 1 argument, received 0\n\n"
       "Usage:  tessocli cirra serverless describe <instanceName> [flags]\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

TEST(CirraServerless, TheGovernmentServiceIsRefusedWithoutARequest) {
  // The cloudgov service line in the configuration makes list fail before any request, so the fake
  // has no routes and expects none.
  RunCase({"cloudgov", Serverless({"list"}), {}, {}, "", 1, "Error: unsupported service: cloudgov\n"}, kProject, {},
          "  service = \"cloudgov\"\n");
}

}  // namespace serverless_e2e
}  // namespace tessocli::clitest
