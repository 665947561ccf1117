// A run whose standard output is lost fails: on a full device and on a closed
// descriptor alike, whichever road the text takes out of the program (a
// record printed, a confirmation line, a download's completion line).
#include <gtest/gtest.h>

#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::e2e::output {
namespace {

using clitest::CliResult;
using clitest::CliSandbox;
using clitest::FakeService;
using clitest::kProject;

const std::string kGroup = std::string("/api/cirra/v1.0/groups/") + kProject;

TEST(OutputErrors, ALostStandardOutputFailsTheRun) {
  FakeService fake;
  fake.On("DELETE", kGroup, {204, ""});
  fake.On("GET", kGroup + "/alerts/a1", {200, R"({"id":"a1","eventTypeName":"HOST_DOWN","status":"OPEN"})"});
  fake.On("GET", kGroup + "/clusters/h1/logs/tessera.gz", {200, "gz", "application/gzip"});
  CliSandbox sandbox(fake.BaseURL(), kProject);

  struct Command {
    std::string kind;
    std::vector<std::string> args;
    std::string printed;  // on a working standard output
  };
  const std::vector<Command> commands = {
      {"a delete message", {"iam", "projects", "delete", kProject, "--force"},
       std::string("Project '") + kProject + "' deleted\n"},
      {"a printed record", {"cirra", "alerts", "describe", "a1"},
       "ID    TYPE        METRIC   STATUS\na1    HOST_DOWN            OPEN\n"},
      {"a download's completion",
       {"cirra", "logs", "download", "h1", "tessera.gz", "--out", "log.gz", "--force"},
       "Download of log.gz completed.\n"},
  };
  struct Output {
    std::string name;
    std::string file;
    bool closed;
    std::string error;
  };
  const std::vector<Output> outputs = {
      {"a full device", "/dev/full", false, "Error: write /dev/stdout: No space left on device\n"},
      {"a closed descriptor", "", true, "Error: write /dev/stdout: Bad file descriptor\n"},
  };
  for (const Command& command : commands) {
    CliResult working = sandbox.Run(command.args);
    EXPECT_EQ(working.exit_status, 0) << command.kind << ": " << working.err;
    EXPECT_EQ(working.out, command.printed) << command.kind;
    for (const Output& output : outputs) {
      auto run = sandbox.Program(command.args);
      run.out_file = output.file;
      run.out_closed = output.closed;
      const size_t sent = fake.Requests().size();
      CliResult lost = testsupport::RunProgram(run);
      EXPECT_EQ(lost.exit_status, 1) << command.kind << " on " << output.name;
      EXPECT_EQ(lost.err, output.error) << command.kind << " on " << output.name;
      // The request went out whole: no text was written into the connection.
      ASSERT_EQ(fake.Requests().size(), sent + 1) << command.kind << " on " << output.name;
      EXPECT_EQ(fake.Requests().back().body, "") << command.kind << " on " << output.name;
    }
  }
}

// A download sent to a standard output that was closed fails before anything
// is asked of the service; /dev/null named on purpose still takes it (and
// then the completion line fails).
TEST(OutputErrors, ADownloadIntoAClosedStandardOutputFails) {
  FakeService fake;
  fake.On("GET", kGroup + "/clusters/h1/logs/tessera.gz", {200, "gz", "application/gzip"});
  CliSandbox sandbox(fake.BaseURL(), kProject);
  struct Case {
    std::string out;
    bool closed;
    int exit_status;
    std::string error;
    bool requested;
  };
  const Case cases[] = {
      {"/dev/stdout", true, 1, "Error: write /dev/stdout: Bad file descriptor\n", false},
      {"/dev/fd/1", true, 1, "Error: write /dev/fd/1: Bad file descriptor\n", false},
      {"/proc/self/fd/1", true, 1, "Error: write /proc/self/fd/1: Bad file descriptor\n", false},
      {"/dev/null", true, 1, "Error: write /dev/stdout: Bad file descriptor\n", true},
      {"/dev/stdout", false, 0, "", true},
  };
  for (const Case& c : cases) {
    auto run = sandbox.Program({"cirra", "logs", "download", "h1", "tessera.gz", "--out", c.out, "--force"});
    run.out_closed = c.closed;
    const size_t sent = fake.Requests().size();
    CliResult result = testsupport::RunProgram(run);
    EXPECT_EQ(result.exit_status, c.exit_status) << c.out << " " << result.err;
    EXPECT_EQ(result.err, c.error) << c.out;
    EXPECT_EQ(fake.Requests().size(), sent + (c.requested ? 1 : 0)) << c.out;
  }
}

}  // namespace
}  // namespace tessocli::e2e::output
