// Memory running out ends a command like any other error: "Error: out of
// memory" and exit status 1, never an abort (and its core dump, which would
// hold the keys), and no file left behind half written.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "internal/clitest/run_cli.h"
#include "internal/clitest/fake_service.h"
#include "internal/testsupport/run_program.h"

namespace tessocli::e2e::out_of_memory {
namespace {

namespace fs = std::filesystem;

using clitest::kProject;
// A run takes some 40 MiB of address space; each input below needs more than
// the limit, in one text that must be held whole.
constexpr std::size_t kLimit = std::size_t{160} << 20;
constexpr std::size_t kAnswerText = std::size_t{192} << 20;
constexpr std::uintmax_t kFileSize = std::uintmax_t{1} << 30;

// An alert list whose one alert carries a long text, written as it is asked
// for, so the test never holds it.
class LongAnswer : public clitest::FakeService {
 public:
  LongAnswer() : FakeService(clitest::kNoAuth) {
    OnMatch("GET", ".*/alerts", [](const httplib::Request&, httplib::Response& res) {
      const std::string head = std::string(R"({"results":[{"id":")") + kProject + R"(","eventTypeName":")";
      const std::string tail = R"("}],"totalCount":1})";
      const std::string filler(1 << 20, 'x');
      res.set_content_provider(
          head.size() + kAnswerText + tail.size(), "application/json",
          [=](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset < head.size()) return sink.write(head.data() + offset, head.size() - offset);
            const std::size_t into_text = offset - head.size();
            if (into_text < kAnswerText) {
              return sink.write(filler.data(), std::min(filler.size(), kAnswerText - into_text));
            }
            const std::size_t into_tail = into_text - kAnswerText;
            return sink.write(tail.data() + into_tail, tail.size() - into_tail);
          });
    });
  }
};

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

TEST(OutOfMemory, EndsTheCommandWithAnError) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer reserves terabytes of address space up front, so no address-space limit "
                  "(RLIMIT_AS) lets the program start";
#endif
  LongAnswer server;
  clitest::CliSandbox sandbox(server.BaseURL(), kProject);
  // Sparse: a gigabyte that takes no room on the disk.
  fs::resize_file(sandbox.WriteFile("big.json", ""), kFileSize);
  const std::set<std::string> before = Names(sandbox.Dir());
  const std::vector<std::vector<std::string>> commands = {
      {"cirra", "alerts", "list"},
      {"cirra", "clusters", "create", "--file", "big.json"},
  };
  for (const auto& args : commands) {
    SCOPED_TRACE(args[1]);
    testsupport::ProgramRun run = sandbox.Program(args);
    run.address_space_limit = kLimit;
    auto result = testsupport::RunProgram(run);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "Error: out of memory\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(Names(sandbox.Dir()), before);
  }
}

}  // namespace
}  // namespace tessocli::e2e::out_of_memory
