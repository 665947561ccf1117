// The events commands run as the built program against a fake service that
// demands digest authentication: the query each list builds from its filters,
// the table and JSON it prints, and the older combined list's choice.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

constexpr const char* kOrg = "5e2211c17a3e5a48f5497de4";
// In these cases project events use the cirra path and organisation events the public one, even
// when the command runs under corvane or ambrel.
const std::string kProjectEvents = std::string("/api/cirra/v1.0/groups/") + kProject + "/events";
const std::string kOrgEvents = std::string("/api/public/v1.0/orgs/") + kOrg + "/events";

const std::string kPage =
    R"({"results":[{"id":"e1","eventTypeName":"HOST_UP","created":"2026-01-02T00:00:00Z"}],"totalCount":1})";
const std::string kTable =
    "ID    TYPE      CREATED\n"
    "e1    HOST_UP   2026-01-02T00:00:00Z\n";

// Expected on the error stream ahead of any other text each time the older list runs, refusals
// included: the deprecation line followed by the command's notice.
const std::string kDeprecated =
    "Command \"list\" is deprecated,   \n  To return project events prefer\n"
    "  $ tessocli cirra|corvane|ambrel events projects list [--projectId <projectId>]\n\n"
    "  To return organization events prefer\n"
    "  $ tessocli cirra|corvane|ambrel events organizations list [--orgId <orgId>]\n\n";

TEST(Events, ListsSendTheirFiltersAndPrintTheirTable) {
  // The first case shows the filter query: each --type value, split at commas, becomes its own
  // eventType in typed order, beside minDate and the page as pageNum. The words orgs, ls and
  // project reach the same lists, and JSON output prints every field of the record, empty ones
  // included.
  const std::vector<Case> cases = {
      {"project events repeat eventType per value, in order",
       Under("cirra", {"events", "projects", "list", "--type", "HOST_UP,HOST_DOWN", "--type", "host_restarted",
                       "--minDate", "2026-01-01", "--page", "2"}),
       {{"GET", kProjectEvents, {200, kPage}}},
       {{"GET", kProjectEvents + "?eventType=HOST_UP&eventType=HOST_DOWN&eventType=host_restarted&minDate=2026-01-01&pageNum=2", ""}},
       kTable},
      {"organisation events from the profile's organisation", Under("corvane", {"events", "orgs", "ls", "--maxDate", "2026-02-01"}),
       {{"GET", kOrgEvents, {200, kPage}}}, {{"GET", kOrgEvents + "?maxDate=2026-02-01", ""}}, kTable},
      {"an answer's port prints as Port",
       Under("cirra", {"events", "project", "list", "-o", "json"}),
       {{"GET", kProjectEvents, {200, R"({"results":[{"id":"e1","eventTypeName":"HOST_UP","port":27017}]})"}}},
       {{"GET", kProjectEvents, ""}},
       "{\n  \"results\": [\n    {\n      \"alertId\": \"\",\n      \"alertConfigId\": \"\",\n"
       "      \"created\": \"\",\n      \"eventTypeName\": \"HOST_UP\",\n      \"hostname\": \"\",\n"
       "      \"id\": \"e1\",\n      \"links\": null,\n      \"Port\": 27017\n    }\n  ]\n}\n"},
      {"the older list takes an organisation", Under("ambrel", {"events", "list", "--orgId", kOrg}),
       {{"GET", kOrgEvents, {200, kPage}}}, {{"GET", kOrgEvents, ""}}, kTable, 0, kDeprecated},
      {"the older list sends a project as typed", Under("cirra", {"events", "list", "--projectId", "p1"}),
       {{"GET", "/api/cirra/v1.0/groups/p1/events", {200, kPage}}}, {{"GET", "/api/cirra/v1.0/groups/p1/events", ""}},
       kTable, 0, kDeprecated},
  };
  // Every case gets a profile with the test project and this organisation, so lists without
  // identifier flags take theirs from it.
  for (const Case& c : cases) RunCase(c, kProject, {}, std::string("  org_id = \"") + kOrg + "\"\n");
}

TEST(Events, RefusalsSendNothing) {
  // The older list refuses before any request when given both identifiers or neither, and it
  // ignores the profile's project; the organisations list rejects an identifier that is not in
  // identifier form.
  const std::vector<Case> cases = {
      {"the older list with both identifiers", Under("cirra", {"events", "list", "--orgId", kOrg, "--projectId", kProject}),
       {}, {}, "", 1, kDeprecated + "Error: both --projectId and --orgId set\n"},
      {"the older list ignores the profile's project", Under("corvane", {"events", "list"}), {}, {}, "", 1,
       kDeprecated + "Error: --projectId or --orgId must be set\n"},
      {"malformed organisation", Under("cirra", {"events", "organizations", "list", "--orgId", "x"}), {}, {}, "", 1,
       "Error: the provided value 'x' is not a valid Id\n"},
  };
  // No organisation in the profile here, so only a flag can supply one.
  for (const Case& c : cases) RunCase(c, kProject);
}

}  // namespace
}  // namespace tessocli::clitest
