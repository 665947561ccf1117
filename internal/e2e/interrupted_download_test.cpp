// A download stopped by Ctrl-C or a termination request leaves no partial
// file, and the program ends by that signal, as the shell expects; a quit
// leaves no core image. A failed download with --force leaves the file it
// was to replace as it was.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include "internal/clitest/run_cli.h"
#include "internal/clitest/fake_service.h"
#include "internal/testsupport/run_program.h"

namespace tessocli::e2e::interrupt {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

using clitest::kProject;
const std::string kFirstChunk("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xffpartial", 17);

// How long a wait for the program lasts before the test gives up on it.
constexpr auto kPatience = 20s;

// A log download that sends its first bytes, then stalls until released.
class StallingLogs {
 public:
  StallingLogs() {
    server_.OnMatch("GET", ".*/logs/tessera.gz", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/gzip", [this](size_t, httplib::DataSink& sink) {
        sink.write(kFirstChunk.data(), kFirstChunk.size());
        std::unique_lock lock(mu_);
        sent_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
        return false;
      });
    });
  }
  ~StallingLogs() {
    {
      std::lock_guard lock(mu_);
      released_ = true;
    }
    changed_.notify_all();
  }

  std::string BaseURL() const { return server_.BaseURL(); }
  // Whether the first bytes were sent before the test's patience ran out.
  bool WaitUntilSent() {
    std::unique_lock lock(mu_);
    return changed_.wait_for(lock, kPatience, [this] { return sent_; });
  }

 private:
  std::mutex mu_;
  std::condition_variable changed_;
  bool sent_ = false;
  bool released_ = false;
  clitest::FakeService server_{clitest::kNoAuth};
};

// A resource limit (as setrlimit takes it) and the value it gets, soft and hard.
struct Limit {
  int resource;
  rlim_t value;
};

// Starts the program in dir with the sandbox's environment; its output is
// dropped. The limits hold for the program (ulimit -f, ulimit -c).
pid_t Start(const clitest::CliSandbox& sandbox, const std::vector<std::string>& args,
            const std::vector<Limit>& limits = {}) {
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
    for (const Limit& limit : limits) {
      const struct rlimit both = {limit.value, limit.value};
      if (::setrlimit(limit.resource, &both) != 0) ::_exit(126);
    }
    ::execve(argp[0], argp.data(), envp.data());
    ::_exit(127);
  }
  return pid;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in dir, apart from the sandbox's configuration.
std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename() != "config") names.insert(entry.path().filename().string());
  }
  return names;
}

// Whether some file in dir holds just the first bytes of the answer.
bool HoldsFirstChunk(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::error_code ec;
    if (entry.is_regular_file(ec) && entry.file_size(ec) == kFirstChunk.size()) return true;
  }
  return false;
}

// Whether some file in dir comes to hold just the first bytes of the answer
// before the test's patience runs out: looked at again on each change the
// directory reports.
bool WaitForFirstChunk(const fs::path& dir) {
  const int changes = ::inotify_init1(IN_CLOEXEC);
  if (changes < 0) return false;
  bool held = ::inotify_add_watch(changes, dir.c_str(), IN_CREATE | IN_MODIFY) >= 0 && HoldsFirstChunk(dir);
  for (auto until = std::chrono::steady_clock::now() + kPatience; !held;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd ready{changes, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    char events[4096];
    if (::read(changes, events, sizeof events) < 0) break;
    held = HoldsFirstChunk(dir);
  }
  ::close(changes);
  return held;
}

TEST(InterruptedDownload, LeavesNoPartialFileAndEndsByTheSignal) {
  // With --force, the file that was there before stays as it was.
  for (bool force : {false, true}) {
    for (int signal : {SIGINT, SIGTERM}) {
      SCOPED_TRACE(testing::Message() << "signal " << signal << " force " << force);
      StallingLogs server;
      clitest::CliSandbox sandbox(server.BaseURL(), kProject);
      const fs::path file = sandbox.Dir() / "tessera.log.gz";
      if (force) sandbox.WriteFile("tessera.log.gz", "the old log");
      std::vector<std::string> args = {"cirra", "logs", "download", "h1", "tessera.gz"};
      if (force) args.push_back("--force");
      pid_t pid = Start(sandbox, args);
      ASSERT_GT(pid, 0);
      bool partial = server.WaitUntilSent() && WaitForFirstChunk(sandbox.Dir());
      EXPECT_TRUE(partial) << "the first bytes never reached a file";
      ::kill(pid, signal);
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
      EXPECT_EQ(WTERMSIG(status), signal);
      if (force) {
        EXPECT_EQ(Read(file), "the old log");
        EXPECT_EQ(Names(sandbox.Dir()), std::set<std::string>{"tessera.log.gz"});
      } else {
        EXPECT_TRUE(Names(sandbox.Dir()).empty());
      }
    }
  }
}

// A quit (Ctrl-\\) with core files enabled leaves no core image: it would
// hold the keys the run read. Written into a device, the download has no
// file to undo, so nothing but the program's start stands in the way.
TEST(InterruptedDownload, QuitLeavesNoCoreImage) {
  StallingLogs server;
  clitest::CliSandbox sandbox(server.BaseURL(), kProject);
  const std::set<std::string> before = Names(sandbox.Dir());
  pid_t pid = Start(sandbox, {"cirra", "logs", "download", "h1", "tessera.gz", "--force", "--out", "/dev/null"},
                    {{RLIMIT_CORE, RLIM_INFINITY}});
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(server.WaitUntilSent()) << "the download never began";
  ::kill(pid, SIGQUIT);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGQUIT);
  EXPECT_FALSE(WCOREDUMP(status)) << "a core image was written";
  EXPECT_EQ(Names(sandbox.Dir()), before);
}

// A log download that answers as the test says: the whole log, 404, or
// its first bytes and then a closed connection.
class ScriptedLogs {
 public:
  enum class Answer { kWhole, kNotFound, kCutShort };
  static constexpr const char* kLog = "the new log";

  ScriptedLogs() {
    server_.OnMatch("GET", ".*/logs/tessera.gz", [this](const httplib::Request&, httplib::Response& res) {
      switch (answer) {
        case Answer::kWhole:
          res.set_content(kLog, "application/gzip");
          break;
        case Answer::kNotFound:
          res.status = 404;
          res.set_content(R"({"error":404,"errorCode":"NOT_FOUND","detail":"gone"})", "application/json");
          break;
        case Answer::kCutShort:
          res.set_chunked_content_provider("application/gzip", [](size_t, httplib::DataSink& sink) {
            sink.write(kFirstChunk.data(), kFirstChunk.size());
            return false;
          });
          break;
      }
    });
  }

  Answer answer = Answer::kWhole;
  std::string BaseURL() const { return server_.BaseURL(); }

 private:
  clitest::FakeService server_{clitest::kNoAuth};
};

mode_t Permissions(const fs::path& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(ForcedDownload, ReplacesTheFileOnlyWhenComplete) {
  using Answer = ScriptedLogs::Answer;
  ScriptedLogs server;
  clitest::CliSandbox sandbox(server.BaseURL(), kProject);
  const fs::path dir = sandbox.Dir();
  auto download = [&](const std::string& out) {
    return sandbox.Run({"cirra", "logs", "download", "h1", "tessera.gz", "--force", "--out", out});
  };
  fs::create_directory(dir / "logs");
  sandbox.WriteFile("logs/old.gz", "the old log");
  ::chmod((dir / "logs/old.gz").c_str(), 0640);
  // A link is followed: its target is what gets replaced, the link stays.
  fs::create_symlink("logs/old.gz", dir / "link.gz");
  const std::set<std::string> before = Names(dir / "logs");

  for (Answer failure : {Answer::kNotFound, Answer::kCutShort}) {
    SCOPED_TRACE(static_cast<int>(failure));
    server.answer = failure;
    for (const char* out : {"logs/old.gz", "link.gz", "logs/new.gz"}) {
      SCOPED_TRACE(out);
      auto failed = download(out);
      EXPECT_EQ(failed.exit_status, 1) << failed.out;
      EXPECT_EQ(Read(dir / "logs/old.gz"), "the old log");
      EXPECT_EQ(Permissions(dir / "logs/old.gz"), 0640u);
      EXPECT_TRUE(fs::is_symlink(dir / "link.gz"));
      EXPECT_EQ(Names(dir / "logs"), before) << "a temporary file was left behind";
    }
  }

  server.answer = Answer::kWhole;
  for (const char* out : {"link.gz", "logs/old.gz", "logs/new.gz"}) {
    SCOPED_TRACE(out);
    sandbox.WriteFile("logs/old.gz", "the old log");
    auto replaced = download(out);
    EXPECT_EQ(replaced.exit_status, 0) << replaced.err;
    EXPECT_EQ(replaced.out, std::string("Download of ") + out + " completed.\n");
    EXPECT_EQ(Read(dir / out), ScriptedLogs::kLog);
    EXPECT_TRUE(fs::is_symlink(dir / "link.gz"));
    // The replaced file keeps its permissions.
    EXPECT_EQ(Permissions(dir / "logs/old.gz"), 0640u);
  }
  EXPECT_EQ(Names(dir / "logs"), (std::set<std::string>{"new.gz", "old.gz"}));
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(Permissions(dir / "logs/new.gz"), 0766u & ~mask);
}

// Under a file-size limit the write fails instead of ending the program by
// SIGXFSZ, so the partial file is removed as after any failed download.
TEST(ForcedDownload, BeyondTheFileSizeLimitFailsAndLeavesNoPartialFile) {
  ScriptedLogs server;
  clitest::CliSandbox sandbox(server.BaseURL(), kProject);
  for (bool force : {false, true}) {
    SCOPED_TRACE(force);
    std::vector<std::string> args = {"cirra", "logs", "download", "h1", "tessera.gz"};
    if (force) {
      sandbox.WriteFile("tessera.log.gz", "old");
      args.push_back("--force");
    }
    pid_t pid = Start(sandbox, args, {{RLIMIT_FSIZE, 4}});
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    if (force) {
      EXPECT_EQ(Read(sandbox.Dir() / "tessera.log.gz"), "old");
      EXPECT_EQ(Names(sandbox.Dir()), std::set<std::string>{"tessera.log.gz"});
    } else {
      EXPECT_TRUE(Names(sandbox.Dir()).empty());
    }
  }
}

// A named pipe stands for /dev/stdout, a terminal or a device: written in
// place, and never replaced or removed, whatever the answer.
TEST(ForcedDownload, WritesIntoASpecialFileInPlace) {
  using Answer = ScriptedLogs::Answer;
  ScriptedLogs server;
  clitest::CliSandbox sandbox(server.BaseURL(), kProject);
  const fs::path fifo = sandbox.Dir() / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (Answer answer : {Answer::kWhole, Answer::kNotFound, Answer::kCutShort}) {
    SCOPED_TRACE(static_cast<int>(answer));
    server.answer = answer;
    // Opened before the run, so the program's open does not wait for a reader.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    auto run = sandbox.Run({"cirra", "logs", "download", "h1", "tessera.gz", "--force", "--out", "pipe"});
    std::string received(4096, '\0');
    const ssize_t n = ::read(reader, received.data(), received.size());
    received.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    ::close(reader);
    EXPECT_EQ(run.exit_status, answer == Answer::kWhole ? 0 : 1) << run.err;
    if (answer == Answer::kWhole) {
      EXPECT_EQ(received, ScriptedLogs::kLog);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Names(sandbox.Dir()), std::set<std::string>{"pipe"});
  }
}

}  // namespace
}  // namespace tessocli::e2e::interrupt
