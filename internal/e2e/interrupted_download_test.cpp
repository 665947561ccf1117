// A download stopped by Ctrl-C or a termination request leaves no partial
// file, and the program ends by that signal, as the shell expects.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "internal/clitest/run_cli.h"
#include "internal/http/fake_server.h"
#include "internal/testsupport/run_program.h"

namespace tessocli::e2e_interrupt {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kProject = "5e2211c17a3e5a48f5497de3";
const std::string kFirstChunk("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xffpartial", 17);

// Waits up to 20 seconds for done(); false when time ran out.
template <class Done>
bool WaitFor(Done done) {
  for (auto until = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < until;) {
    if (done()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

// A log download that sends its first bytes, then stalls until released.
class StallingLogs {
 public:
  StallingLogs() {
    server_.server().Get(".*/logs/tessera.gz", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/gzip", [this](size_t, httplib::DataSink& sink) {
        sink.write(kFirstChunk.data(), kFirstChunk.size());
        sent_ = true;
        WaitFor([this] { return released_.load(); });
        return false;
      });
    });
    base_ = server_.Start() + "/";
  }
  ~StallingLogs() { released_ = true; }

  const std::string& BaseURL() const { return base_; }
  bool Sent() const { return sent_; }

 private:
  std::atomic<bool> sent_{false};
  std::atomic<bool> released_{false};
  http::testing::FakeServer<> server_;
  std::string base_;
};

// Starts the program in dir with the sandbox's environment; its output is dropped.
pid_t Start(const clitest::CliSandbox& sandbox, const std::vector<std::string>& args) {
  std::vector<std::string> env = {"HOME=" + sandbox.Dir().string(),
                                  "XDG_CONFIG_HOME=" + (sandbox.Dir() / "config").string(), "PATH=/usr/bin:/bin"};
  std::vector<std::string> argv = {testsupport::ProgramPath().string()};
  argv.insert(argv.end(), args.begin(), args.end());
  // Everything the child needs is made before the fork.
  std::vector<char*> argp, envp;
  for (auto& a : argv) argp.push_back(a.data());
  for (auto& e : env) envp.push_back(e.data());
  argp.push_back(nullptr);
  envp.push_back(nullptr);
  const std::string dir = sandbox.Dir().string();
  pid_t pid = ::fork();
  if (pid == 0) {
    int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    ::execve(argp[0], argp.data(), envp.data());
    ::_exit(127);
  }
  return pid;
}

TEST(InterruptedDownload, LeavesNoPartialFileAndEndsByTheSignal) {
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    StallingLogs server;
    clitest::CliSandbox sandbox(server.BaseURL(), kProject);
    const fs::path file = sandbox.Dir() / "tessera.log.gz";
    pid_t pid = Start(sandbox, {"cirra", "logs", "download", "h1", "tessera.gz"});
    ASSERT_GT(pid, 0);
    bool partial = WaitFor([&] {
      std::error_code ec;
      return server.Sent() && fs::file_size(file, ec) == kFirstChunk.size();
    });
    EXPECT_TRUE(partial) << "the first bytes never reached the file";
    ::kill(pid, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_FALSE(fs::exists(file));
  }
}

}  // namespace
}  // namespace tessocli::e2e_interrupt
