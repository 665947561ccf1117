// The manager `servers` command as the built program against a fake service
// that demands digest authentication, under both manager trees.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// The agent type is a path segment, not a query, so only automation agents are requested.
const std::string kAgents = std::string("/api/public/v1.0/groups/") + kProject + "/agents/AUTOMATION";

TEST(ManagerServers, ListAsksForTheAutomationAgents) {
  // The page holds two agents with different states, so the table shows two aligned rows.
  const std::string page =
      R"({"results":[{"hostname":"db1.example","stateName":"ACTIVE","typeName":"AUTOMATION"},)"
      R"({"hostname":"db2.example","stateName":"STANDBY","typeName":"AUTOMATION"}],"totalCount":2})";
  // Each column is as wide as its widest cell plus three spaces. "db1.example" has 11 characters,
  // so the HOSTNAME column pads to 14.
  const std::string table = "HOSTNAME      STATE\ndb1.example   ACTIVE\ndb2.example   STANDBY\n";
  // The second case uses the `server` and `ls` aliases, and its go-template output replaces the
  // table entirely.
  const std::vector<Case> cases = {
      {"corvane", Under("cv", {"servers", "list"}), {{"GET", kAgents, {200, page}}}, {{"GET", kAgents, ""}}, table},
      {"ambrel, alias, template", Under("ab", {"server", "ls", "-o", "go-template={{range .Results}}{{.Hostname}} {{end}}"}),
       {{"GET", kAgents, {200, page}}}, {{"GET", kAgents, ""}}, "db1.example db2.example "},
      {"no paging flags", Under("cv", {"servers", "list", "--limit", "5"}), {}, {}, "", 1,
       "Error: unknown flag: --limit\n"},
  };
  // Each case runs against the test project; the flag case expects no request.
  for (const Case& c : cases) RunCase(c, kProject);
}

}  // namespace
}  // namespace tessocli::clitest
