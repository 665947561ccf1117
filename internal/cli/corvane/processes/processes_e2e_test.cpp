// The manager `processes` commands as the built program against a fake
// service that demands digest authentication, under both manager trees.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// The collection path of the hosts endpoint. Describe appends /<id>, and list adds only the query
// its flags produce.
const std::string kHosts = std::string("/api/public/v1.0/groups/") + kProject + "/hosts";
// A single host record that fills every column of both tables and the hostname read by the
// json-path output.
const std::string kHost =
    R"({"id":"9b2f1c","typeName":"REPLICA_PRIMARY","hostname":"db1.example","replicaStateName":"PRIMARY","port":27017})";

TEST(ManagerProcesses, CommandsSendTheirRequestAndPrintTheirTable) {
  // A one-result page. The list template ranges over results, so it prints exactly one data row
  // under the header.
  const std::string page = R"({"links":[],"results":[)" + kHost + R"(],"totalCount":1})";
  // Each case holds a name, the arguments under a root, the fake's routes, the requests expected,
  // and stdout. Failing cases also give the exit status and stderr. Two cases have neither routes
  // nor expected requests, because argument checks stop them before any request.
  const std::vector<Case> cases = {
      {"list without flags sends no query", Under("cv", {"processes", "list"}), {{"GET", kHosts, {200, page}}},
       {{"GET", kHosts, ""}},
       "ID       TYPE              HOSTNAME      STATE NAME   PORT\n"
       "9b2f1c   REPLICA_PRIMARY   db1.example   PRIMARY      27017\n"},
      {"list of one cluster, paged", Under("ab", {"process", "ls", "--clusterId", "c1", "--page", "2", "--limit", "50"}),
       {{"GET", kHosts, {200, page}}}, {{"GET", kHosts + "?clusterId=c1&itemsPerPage=50&pageNum=2", ""}},
       "ID       TYPE              HOSTNAME      STATE NAME   PORT\n"
       "9b2f1c   REPLICA_PRIMARY   db1.example   PRIMARY      27017\n"},
      {"a project without hosts prints the header", Under("cv", {"processes", "list"}),
       {{"GET", kHosts, {200, R"({"results":[],"totalCount":0})"}}}, {{"GET", kHosts, ""}},
       "ID    TYPE   HOSTNAME   STATE NAME   PORT\n"},
      {"describe", Under("cv", {"processes", "get", "9b2f1c"}), {{"GET", kHosts + "/9b2f1c", {200, kHost}}},
       {{"GET", kHosts + "/9b2f1c", ""}},
       "ID       TYPE              HOSTNAME      PORT\n9b2f1c   REPLICA_PRIMARY   db1.example   27017\n"},
      {"describe as JSON path", Under("ab", {"processes", "describe", "9b2f1c", "-o", "json-path=$.hostname"}),
       {{"GET", kHosts + "/9b2f1c", {200, kHost}}}, {{"GET", kHosts + "/9b2f1c", ""}}, "db1.example\n"},
      {"an empty host identifier is refused before any request", Under("cv", {"processes", "describe", ""}), {}, {},
       "", 1, "Error: hostID is invalid because must be set\n"},
      {"list takes no arguments", Under("cv", {"processes", "list", "x"}), {}, {}, "", 1,
       "Error: \"tessocli corvane processes list\" accepts no arguments\n\n"
       "Usage:  tessocli corvane processes list [flags]\n"},
  };
  // Every case runs against the same test project. This covers the `process`, `ls` and `get`
  // aliases under both root short names.
  for (const Case& c : cases) RunCase(c, kProject);
}

}  // namespace
}  // namespace tessocli::clitest
