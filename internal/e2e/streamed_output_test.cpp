// A template's output leaves the program as the tab layout lets it: lines
// without a tab go out as they end, so a long output takes no more memory
// than its longest block, and a reader that stops early stops the command.
#include <signal.h>

#include <string>

#include <gtest/gtest.h>

#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::e2e::streamed {
namespace {

using clitest::CliResult;
using clitest::CliSandbox;
using clitest::FakeService;
using clitest::kProject;

const std::string kAlert = std::string("/api/cirra/v1.0/groups/") + kProject + "/alerts/a1";

// A run of a short template fits in some 30 MiB of address space.
constexpr std::size_t kRunLimit = std::size_t{50} << 20;
constexpr std::size_t kMiB = std::size_t{1} << 20;

struct StreamedOutput : ::testing::Test {
  StreamedOutput() : sandbox(fake.BaseURL(), kProject) {
    fake.On("GET", kAlert, {200, R"({"id":"a1","eventTypeName":"HOST_DOWN","status":"OPEN"})"});
  }
  testsupport::ProgramRun Describe(const std::string& tmpl) const {
    testsupport::ProgramRun run = sandbox.Program({"cirra", "alerts", "describe", "a1", "-o", "go-template=" + tmpl});
    run.address_space_limit = kRunLimit;
    return run;
  }
  FakeService fake;
  CliSandbox sandbox;
};

// Twice the limit in lines of 100 bytes; and one line of 32 MiB, made in
// pieces of 1 KiB, that may take little more than its own size.
TEST_F(StreamedOutput, MemoryIsBoundedByTheLongestLine) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer reserves terabytes of address space up front";
#endif
  struct Case {
    std::string tmpl;
    std::size_t held;  // the longest line
  };
  const Case cases[] = {
      {"{{range 1000000}}{{$.ID}}" + std::string(97, '.') + "\n{{end}}", 0},
      {"{{range 32768}}" + std::string(1024, 'w') + "{{end}}\n", 32 * kMiB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpl.substr(0, 24));
    testsupport::ProgramRun run = Describe(c.tmpl);
    run.address_space_limit += c.held;
    run.out_file = "/dev/null";
    CliResult result = testsupport::RunProgram(run);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.err, "");
  }
}

// The reader closes its end after the first lines, as `| head -1` does; the
// endless template then ends with the failed write, not with the memory.
TEST_F(StreamedOutput, AClosedPipeEndsTheCommand) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer reserves terabytes of address space up front";
#endif
  // Ignored in the test, ignored in the program it starts: the write fails
  // instead of ending the program by the signal.
  ::signal(SIGPIPE, SIG_IGN);
  testsupport::ProgramRun run = Describe("{{range 1000000000000}}{{$.ID}}\n{{end}}");
  run.out_read_limit = 6;
  CliResult result = testsupport::RunProgram(run);
  EXPECT_EQ(result.out, "a1\na1\n");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.err, "Error: write /dev/stdout: Broken pipe\n");
}

}  // namespace
}  // namespace tessocli::e2e::streamed
