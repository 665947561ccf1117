// The cirra online-archive commands run as the built program against the
// digest-demanding fake: their requests, tables, output formats and failures.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// Project id passed to every RunCase and built into kArchives, so each expected request path names
// it.
constexpr const char* kArchiveProject = "5e2211c17a3e5a48f5497de3";
// Archive collection path of cluster c1. list and create hit it directly, and single-archive
// requests append /kArchiveID.
const std::string kArchives = std::string("/api/cirra/v1.0/groups/") + kArchiveProject + "/clusters/c1/onlineArchives";
// 24 hex digits, a valid object id for describe and delete. The pause case sends the same value
// minus its last digit.
const std::string kArchiveID = "61a1b2c3d4e5f6a7b8c9d0e1";
// An ACTIVE archive of sales.orders with a 30-day date criterion. Its _id equals kArchiveID, so
// any command that prints the answered id shows kArchiveID.
const std::string kArchive =
    R"({"_id":"61a1b2c3d4e5f6a7b8c9d0e1","clusterName":"c1","collName":"orders","dbName":"sales",)"
    R"("criteria":{"type":"DATE","dateField":"created","expireAfterDays":30},"state":"ACTIVE"})";

// Wraps the given words. For example, Archives({"list"}) becomes cirra clusters onlineArchives
// list --clusterName c1, so args[3] is the first word given.
std::vector<std::string> Archives(std::vector<std::string> args) {
  args.insert(args.begin(), {"cirra", "clusters", "onlineArchives"});
  args.insert(args.end(), {"--clusterName", "c1"});
  return args;
}

// Each case names the routes the fake answers and the requests it must receive, with their bodies.
// An empty body is written as "".
TEST(CirraOnlineArchives, CommandsSendTheirRequestAndPrintTheirText) {
  // Both routes answer with kArchive whatever id was sent, so pause of a 23-digit id still prints
  // kArchive's 24-digit id.
  const Route one{"GET", kArchives + "/" + kArchiveID, {200, kArchive}};
  const Route updated{"PATCH", kArchives + "/" + kArchiveID, {200, kArchive}};
  // In list with paging, --page 2 --limit 5 arrives as itemsPerPage=5&pageNum=2, and a2, which
  // lacks database and collection, prints blank columns. create sends expireAfterDays 30.5, adds
  // dateFormat ISODATE and numbers the partitions a,b as order 0 and 1. update sends 0 and start
  // sends paused false rather than dropping them. delete answered with n prints the question and
  // the refusal and sends nothing. watch of an ACTIVE archive polls once and prints no dot.
  const std::vector<Case> cases = {
      {"list with paging", Archives({"list", "--page", "2", "--limit", "5"}),
       {{"GET", kArchives, {200, R"({"results":[)" + kArchive + R"(,{"_id":"a2","state":"PENDING"}],"totalCount":2})"}}},
       {{"GET", kArchives + "?itemsPerPage=5&pageNum=2", ""}},
       "ID                         DATABASE   COLLECTION   STATE\n"
       "61a1b2c3d4e5f6a7b8c9d0e1   sales      orders       ACTIVE\n"
       "a2                                                 PENDING\n"},
      {"describe", Archives({"describe", kArchiveID}), {one}, {{"GET", kArchives + "/" + kArchiveID, ""}},
       "ID                         CLUSTER   DATABASE   COLLECTION   STATE\n"
       "61a1b2c3d4e5f6a7b8c9d0e1   c1        sales      orders       ACTIVE\n"},
      {"create with two partitions in order", Archives({"create", "--db", "sales", "--collection", "orders",
                                                          "--dateField", "created", "--archiveAfter", "30.5",
                                                          "--partition", "a,b"}),
       {{"POST", kArchives, {201, kArchive}}},
       {{"POST", kArchives,
         R"({"collName":"orders","criteria":{"dateField":"created","dateFormat":"ISODATE","expireAfterDays":30.5},)"
         R"("dbName":"sales","partitionFields":[{"fieldName":"a","order":0},{"fieldName":"b","order":1}]})"
         "\n"}},
       "Online archive '61a1b2c3d4e5f6a7b8c9d0e1' created.\n"},
      {"update sends an age limit of 0", Archives({"update", kArchiveID, "--archiveAfter", "0"}), {updated},
       {{"PATCH", kArchives + "/" + kArchiveID, R"({"_id":")" + kArchiveID + R"(","criteria":{"expireAfterDays":0}})" "\n"}},
       "Online archive '61a1b2c3d4e5f6a7b8c9d0e1' updated.\n"},
      {"start sends paused false", Archives({"start", kArchiveID}), {updated},
       {{"PATCH", kArchives + "/" + kArchiveID, R"({"_id":")" + kArchiveID + R"(","paused":false})" "\n"}},
       "Online archive '61a1b2c3d4e5f6a7b8c9d0e1' started.\n"},
      {"pause sends any identifier unchecked", Archives({"pause", "61a1b2c3d4e5f6a7b8c9d0e"}),
       {{"PATCH", kArchives + "/61a1b2c3d4e5f6a7b8c9d0e", {200, kArchive}}},
       {{"PATCH", kArchives + "/61a1b2c3d4e5f6a7b8c9d0e", R"({"_id":"61a1b2c3d4e5f6a7b8c9d0e","paused":true})" "\n"}},
       "Online archive '61a1b2c3d4e5f6a7b8c9d0e1' paused.\n"},
      {"delete with force", Archives({"rm", kArchiveID, "--force"}), {{"DELETE", kArchives + "/" + kArchiveID, {204, ""}}},
       {{"DELETE", kArchives + "/" + kArchiveID, ""}}, "Archive '" + kArchiveID + "' deleted\n"},
      {"delete answered no sends nothing", Archives({"delete", kArchiveID}), {}, {},
       "? Are you sure you want to delete: " + kArchiveID + " (y/N) \nArchive not deleted\n", 0, "", "n\n"},
      {"watch of an active archive polls once", Archives({"watch", kArchiveID}), {one},
       {{"GET", kArchives + "/" + kArchiveID, ""}}, "\nOnline archive available.\n"},
      {"list by json path", Archives({"list", "-o", "json-path=$.results[*]._id"}),
       {{"GET", kArchives, {200, R"({"results":[{"_id":"a1"},{"_id":"a2"}]})"}}}, {{"GET", kArchives, ""}}, "[a1 a2]\n"},
      {"list by template", Archives({"ls", "-o", "go-template={{range .Results}}{{.ID}}={{.State}} {{end}}"}),
       {{"GET", kArchives, {200, R"({"results":[{"_id":"a1","state":"PAUSED"}]})"}}}, {{"GET", kArchives, ""}},
       "a1=PAUSED "},
      {"describe as json", Archives({"describe", kArchiveID, "-o", "json"}),
       {{"GET", kArchives + "/" + kArchiveID, {200, R"({"_id":"a1","criteria":{"expireAfterDays":7},"paused":true})"}}},
       {{"GET", kArchives + "/" + kArchiveID, ""}},
       "{\n  \"_id\": \"a1\",\n  \"criteria\": {\n    \"expireAfterDays\": 7\n  },\n  \"paused\": true\n}\n"},
      {"describe by json path", Archives({"describe", kArchiveID, "-o", "json-path=$.criteria.dateField"}), {one},
       {{"GET", kArchives + "/" + kArchiveID, ""}}, "created\n"},
      {"describe by template", Archives({"describe", kArchiveID, "-o", "go-template={{.Criteria.ExpireAfterDays}} days"}),
       {one}, {{"GET", kArchives + "/" + kArchiveID, ""}}, "30 days"},
  };
  // Every case runs with kArchiveProject as the configured project.
  for (const Case& c : cases) clitest::RunCase(c, kArchiveProject);
}

// Each case here expects no request, so the failure comes before any store call.
TEST(CirraOnlineArchives, BadArgumentsAndOtherServicesSendNothing) {
  // Two --partition flags count together: a,b plus c makes 3. A 23-digit id fails validation in
  // describe, and delete checks the id even with --force. The create case skips Archives, so
  // clusterName is reported missing together with the other required flags in one message.
  const std::vector<Case> cases = {
      {"three partitions", Archives({"create", "--db", "d", "--collection", "c", "--dateField", "f", "--archiveAfter",
                                     "1", "--partition", "a,b", "--partition", "c"}),
       {}, {}, "", 1, "Error: can only define up to 2 partition fields, got: 3\n"},
      {"describe refuses 23 digits", Archives({"describe", "61a1b2c3d4e5f6a7b8c9d0e"}), {}, {}, "", 1,
       "Error: the provided value '61a1b2c3d4e5f6a7b8c9d0e' is not a valid Id\n"},
      {"delete refuses a name", Archives({"delete", "old", "--force"}), {}, {}, "", 1,
       "Error: the provided value 'old' is not a valid Id\n"},
      {"create without its flags", {"cirra", "clusters", "onlineArchives", "create", "--db", "d"}, {}, {}, "", 1,
       "Error: required flag(s) \"archiveAfter\", \"clusterName\", \"collection\", \"dateField\" not set\n"},
  };
  for (const Case& c : cases) clitest::RunCase(c, kArchiveProject);

  // The text passed last sets service to cloudgov. Each of these commands then exits 1 before any
  // request, and args[3] names the case, as in "cloudgov: list".
  for (const auto& args : {Archives({"list"}), Archives({"describe", kArchiveID}), Archives({"pause", "a1"}),
                           Archives({"watch", "a1"})}) {
    clitest::RunCase({"cloudgov: " + args[3], args, {}, {}, "", 1, "Error: unsupported service: cloudgov\n"}, kArchiveProject, {},
            "  service = \"cloudgov\"\n");
  }
}

}  // namespace
}  // namespace tessocli::clitest
