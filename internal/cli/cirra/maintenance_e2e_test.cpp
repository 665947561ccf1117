// The cirra maintenanceWindows commands run as the built program against a
// fake service that demands digest authentication.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"

namespace tessocli::clitest {
namespace maintenance_e2e {

// The window path under the test project; the defer case appends "/defer".
const std::string kWindow = std::string("/api/cirra/v1.0/groups/") + kProject + "/maintenanceWindow";

// Prepends the group name, then places the arguments under the cirra command through Under.
std::vector<std::string> Windows(std::vector<std::string> args) {
  args.insert(args.begin(), "maintenanceWindows");
  return Under("cirra", args);
}

TEST(CirraMaintenanceWindows, CommandsSendTheirRequestAndPrintTheirText) {
  // One PATCH route answering 200 with an empty object, shared by every update case.
  const Route patch{"PATCH", kWindow, {200, "{}"}};
  // Each case gives arguments, served routes, expected requests with bodies and expected stdout,
  // optionally followed by exit code, stderr and stdin. The zeros case shows dayOfWeek 0 dropped
  // from the body while hourOfDay 0 stays. The "n" answer makes no request and exits 0.
  const std::vector<Case> cases = {
      {"update day and hour", Windows({"update", "--dayOfWeek", "3", "--hourOfDay", "4"}), {patch},
       {{"PATCH", kWindow, "{\"dayOfWeek\":3,\"hourOfDay\":4,\"startASAP\":false}\n"}},
       "Maintenance window updated.\n"},
      {"update zeros pass the flag check", Windows({"update", "--dayOfWeek", "0", "--hourOfDay", "0"}), {patch},
       {{"PATCH", kWindow, "{\"hourOfDay\":0,\"startASAP\":false}\n"}}, "Maintenance window updated.\n"},
      {"update start at once needs no day", Windows({"update", "--startASAP", "-o", "json"}), {patch},
       {{"PATCH", kWindow, "{\"hourOfDay\":0,\"startASAP\":true}\n"}}, "null\n"},
      {"update without a day", Windows({"update", "--hourOfDay", "4"}), {}, {}, "", 1,
       "Error: required flag(s) \"dayOfWeek\" not set\n"},
      {"defer ignores arguments", Windows({"defer", "now"}), {{"POST", kWindow + "/defer", {200, ""}}}, {{"POST", kWindow + "/defer", ""}},
       "Maintenance window deferred.\n"},
      {"clear with force", Windows({"delete", "--force"}), {{"DELETE", kWindow, {200, ""}}},
       {{"DELETE", kWindow, ""}}, "Maintenance window removed.\n"},
      {"clear answered no", Windows({"clear"}), {}, {},
       "? Are you sure you want to delete: maintenance window (y/N) \n", 0, "", "n\n"},
      {"describe", Windows({"get"}),
       {{"GET", kWindow, {200, R"({"dayOfWeek":7,"hourOfDay":0,"startASAP":false,"numberOfDeferrals":1})"}}},
       {{"GET", kWindow, ""}},
       "DAY OF THE WEEK   HOUR OF DAY   START ASAP\n"
       "7                 0             false\n"},
      {"describe as go-template", Windows({"describe", "-o", "go-template={{.NumberOfDeferrals}}"}),
       {{"GET", kWindow, {200, R"({"dayOfWeek":7,"numberOfDeferrals":1})"}}}, {{"GET", kWindow, ""}}, "1"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

TEST(CirraMaintenanceWindows, AManagerServiceIsRefusedWithoutARequest) {
  // The last argument adds a service = "ambrel" line to the configuration. No routes are served,
  // so the command must fail with exit 1 before any request.
  RunCase({"refused", Windows({"defer"}), {}, {}, "", 1, "Error: unsupported service: ambrel\n"}, kProject, {},
          "  service = \"ambrel\"\n");
}

}  // namespace maintenance_e2e
}  // namespace tessocli::clitest
