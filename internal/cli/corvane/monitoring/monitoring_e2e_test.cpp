// The manager `monitoring` commands under both roots, run as the built
// program against the digest-demanding fake: enable and disable change
// exactly the host's agent entry of the automation configuration.
#include <gtest/gtest.h>

#include "internal/clitest/automation_doc.h"
#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// Builds the JSON of one monitoring agent entry; the default version is the one enable writes for
// a newly added host.
std::string Agent(const std::string& host, const std::string& version = "7.2.0.488-1") {
  return R"({"name":")" + version + R"(","hostname":")" + host + R"("})";
}

// Every case reads the automation document once, and only a successful edit is followed by a
// write. The failing cases therefore route and expect the read alone.
TEST(ManagerMonitoring, EnableAndDisableEditTheHostsAgentEntry) {
  const std::string h1 = Agent("h1", "7.1.0");
  const std::string h2 = Agent("h2", "7.1.0");
  // The documents differ only in their monitoring agents, so doc wraps a comma-joined list of
  // entries.
  auto doc = [](const std::string& agents) { return AutomationDoc{.monitoring = agents}; };
  // The notice is the output expected after each successful write, for the configured project.
  const std::string notice = ChangesNotice(kProject);
  const Sent read = AutomationRead(kProject);
  const Route write = WritesAutomation(kProject);
  // Enabling H1 next to h1 succeeds, so host names compare case-sensitively. Disabling h1 in
  // h1,h2,h1 leaves h2,h1, so only the first match is removed.
  const std::vector<Case> cases = {
      {"enable appends an entry", Under("corvane", {"monitoring", "enable", "h2"}),
       {ReadsAutomation(kProject, doc(h1)), write}, {read, AutomationWritten(kProject, doc(h1 + "," + Agent("h2")))},
       notice},
      {"the host name is taken exactly as typed", Under("ambrel", {"monitoring", "enable", "H1"}),
       {ReadsAutomation(kProject, doc(h1)), write}, {read, AutomationWritten(kProject, doc(h1 + "," + Agent("H1")))},
       notice},
      {"enable twice fails and writes nothing", Under("corvane", {"monitoring", "enable", "h1"}),
       {ReadsAutomation(kProject, doc(h1))}, {read}, "", 1, "Error: monitoring already enabled for 'h1'\n"},
      {"disable removes the first entry only", Under("ambrel", {"monitoring", "disable", "h1"}),
       {ReadsAutomation(kProject, doc(h1 + "," + h2 + "," + h1)), write},
       {read, AutomationWritten(kProject, doc(h2 + "," + h1))}, notice},
      {"disable without an entry fails", Under("corvane", {"monitoring", "disable", "h9"}),
       {ReadsAutomation(kProject, doc(h1))}, {read}, "", 1, "Error: no monitoring for 'h9'\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

// Stop sends one DELETE on the host path. --force skips the prompt, a y answer sends the request,
// and an n answer sends nothing yet still exits with status 0.
TEST(ManagerMonitoring, StopEndsTheHostsMonitoringOnceConfirmed) {
  // The host ID is used in the path exactly as given on the command line.
  const std::string host = std::string("/api/public/v1.0/groups/") + kProject + "/hosts/2c0f1a";
  const std::vector<Case> cases = {
      {"stop with --force", Under("corvane", {"monitoring", "stop", "2c0f1a", "--force"}),
       {{"DELETE", host, {204, ""}}}, {{"DELETE", host, ""}}, "Stopped monitoring '2c0f1a'\n"},
      {"stop confirmed", Under("ambrel", {"monitoring", "rm", "2c0f1a"}), {{"DELETE", host, {204, ""}}},
       {{"DELETE", host, ""}}, "? Are you sure you want to delete: 2c0f1a (y/N) \nStopped monitoring '2c0f1a'\n", 0,
       "", "y\n"},
      {"stop declined sends nothing", Under("corvane", {"monitoring", "stop", "2c0f1a"}), {}, {},
       "? Are you sure you want to delete: 2c0f1a (y/N) \nMonitoring did not stop\n", 0, "", "n\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

}  // namespace
}  // namespace tessocli::clitest
