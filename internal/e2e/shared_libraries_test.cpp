// Both links of the program: the ordinary one (libcurl and its libraries loaded
// at start) answers as the program does; the lazy one, when a library it opens
// itself cannot be opened, fails as on any other error and leaves nothing
// behind. A library is hidden by an empty file of its name on
// LD_LIBRARY_PATH, which the loader searches first. Where the program itself
// is linked the ordinary way, each of these tests is skipped, saying why.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "internal/clitest/automation_doc.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"
#include "internal/testsupport/run_program.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::e2e::libraries {
namespace {

namespace fs = std::filesystem;
using clitest::kProject;

const std::string kJob = "5e2211c17a3e5a48f5497de4";
const std::string kDownload =
    std::string("/api/public/v1.0/groups/") + kProject + "/logCollectionJobs/" + kJob + "/download";

#ifdef TESSOCLI_LAZY_LINK
constexpr bool kLazyLink = true;
#else
constexpr bool kLazyLink = false;
#endif

TEST(OrdinaryLink, AnswersAsTheProgramDoes) {
  if (!kLazyLink) GTEST_SKIP() << "the program itself is linked the ordinary way: there is no other link to compare";
  clitest::FakeService server;
  server.On("GET", kDownload, {.body = "the logs", .content_type = "application/gzip"});
  clitest::CliSandbox sandbox(server.BaseURL(), kProject);
  auto run = [&](const fs::path& program, const std::vector<std::string>& args) {
    testsupport::ProgramRun run = sandbox.Program(args);
    run.program = program;
    auto result = testsupport::RunProgram(run);
    EXPECT_EQ(result.exit_status, 0) << program << ": " << result.err;
    return result;
  };
  const fs::path program = testsupport::ProgramPath(), ordinary = TESSOCLI_ORDINARY_PROGRAM;
  EXPECT_EQ(run(ordinary, {"--version"}).out, run(program, {"--version"}).out);
  for (const auto& [each, out] : {std::pair{ordinary, "ordinary.gz"}, std::pair{program, "program.gz"}}) {
    run(each, {"corvane", "logs", "jobs", "download", kJob, "--out", out});
    std::ifstream in(sandbox.Dir() / out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the logs") << each;
  }
  EXPECT_EQ(server.Targets(), std::vector<std::string>(2, "GET " + kDownload));
}

// The tests of the libraries the lazy link opens itself.
class LazyLink : public testing::Test {
 protected:
  void SetUp() override {
    if (!kLazyLink) {
      GTEST_SKIP() << "the program is linked the ordinary way: the loader opens every library at start, "
                      "the program none itself";
    }
  }
};
class LibraryOpenedAtStart : public LazyLink {};
class LibraryOpenedOnFirstCall : public LazyLink {};
class LibraryAnAnswerNeeds : public LazyLink {};
class LibraryNoAnswerNeeds : public LazyLink {};

// The derived table of the lazy link's entries.
struct Table {
  std::vector<std::string> opened_at_start;  // sonames, each after those it needs
  std::map<std::string, std::string> library_of;  // function: soname
};

Table ReadTable() {
  std::ifstream in(std::string(TESSOCLI_BINARY_DIR) + "/cmd/tessocli/lazy_functions.inc");
  const std::regex library(R"re(TESSOCLI_LAZY_LIBRARY\((\d+), "([^"]+)"\))re");
  const std::regex start(R"re(TESSOCLI_LAZY_OPEN_AT_START\((\d+)\))re");
  const std::regex function(R"re(TESSOCLI_LAZY_FUNCTION\((\d+), (\w+)\))re");
  std::map<std::string, std::string> soname;
  Table table;
  std::smatch m;
  for (std::string line; std::getline(in, line);) {
    if (std::regex_match(line, m, library)) soname[m[1]] = m[2];
    if (std::regex_match(line, m, start)) table.opened_at_start.push_back(soname.at(m[1]));
    if (std::regex_match(line, m, function)) table.library_of[m[2]] = soname.at(m[1]);
  }
  return table;
}

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// A sandbox whose runs find an empty file in place of a library.
class HiddenLibrary {
 public:
  HiddenLibrary(const std::string& base_url, const std::string& soname) : sandbox_(base_url, kProject) {
    std::ofstream(hidden_.File(soname));
    expected_error_ = "Error: cannot load " + soname + ": " + hidden_.File(soname).string() + ": file too short\n";
  }

  std::vector<std::string> Env() const {
    auto env = sandbox_.Env();
    env.push_back("LD_LIBRARY_PATH=" + hidden_.path().string());
    return env;
  }
  testsupport::ProgramResult Run(const std::vector<std::string>& args) const {
    testsupport::ProgramRun run = sandbox_.Program(args);
    run.env = Env();
    return testsupport::RunProgram(run);
  }
  const clitest::CliSandbox& sandbox() const { return sandbox_; }
  const std::string& expected_error() const { return expected_error_; }

 private:
  testsupport::TempDir hidden_{"hidden-library"};
  clitest::CliSandbox sandbox_;
  std::string expected_error_;
};

// Downloads into logs/, of a new file and over logs/old.gz, each failing with
// the hidden library's error and leaving logs/ as it was; the second round
// as the first, which left nothing in the way. The number of runs.
int ExpectDownloadsFailLeavingNothing(const HiddenLibrary& hidden) {
  const fs::path dir = hidden.sandbox().Dir();
  fs::create_directory(dir / "logs");
  hidden.sandbox().WriteFile("logs/old.gz", "the old log");
  int runs = 0;
  for (int round = 0; round < 2; ++round) {
    for (const auto& extra : std::vector<std::vector<std::string>>{
             {"--out", "logs/new.gz"}, {"--out", "logs/old.gz", "--force"}}) {
      std::vector<std::string> args = {"cirra", "logs", "download", "h1", "tessera.gz"};
      args.insert(args.end(), extra.begin(), extra.end());
      auto failed = hidden.Run(args);
      ++runs;
      EXPECT_EQ(failed.exit_status, 1);
      EXPECT_EQ(failed.out, "");
      EXPECT_EQ(failed.err, hidden.expected_error());
      EXPECT_EQ(Names(dir / "logs"), std::set<std::string>{"old.gz"}) << "a file was left behind";
    }
  }
  return runs;
}

const char kLogPath[] = ".*/logs/tessera.gz";

TEST_F(LibraryOpenedAtStart, MissingIsAnErrorBeforeAnyFileIsMade) {
  const Table table = ReadTable();
  ASSERT_FALSE(table.opened_at_start.empty());
  clitest::FakeService server{clitest::kNoAuth};
  server.OnMatch("GET", kLogPath, [](const httplib::Request&, httplib::Response& res) {
    res.set_content("the new log", "application/gzip");
  });
  for (const std::string& soname : table.opened_at_start) {
    SCOPED_TRACE(soname);
    ExpectDownloadsFailLeavingNothing(HiddenLibrary(server.BaseURL(), soname));
  }
  EXPECT_TRUE(server.AllRequests().empty()) << "a request was sent";
}

// What a plain request opens is what the table opens at start: the loader
// says which libraries the program opened (LD_DEBUG).
// The libraries the program opened itself in a run, as the loader reports them.
std::set<std::string> OpenedBy(testsupport::ProgramRun run, const fs::path& dir) {
  run.env.push_back("LD_DEBUG=files");
  run.env.push_back("LD_DEBUG_OUTPUT=" + dir.string() + "/loader");
  auto result = testsupport::RunProgram(run);
  EXPECT_EQ(result.exit_status, 0) << result.err;
  std::set<std::string> opened;
  const std::regex line(R"re(.*file=(\S+) \[0\];  dynamically loaded by .*)re");
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.path().filename().string().starts_with("loader")) continue;
    std::ifstream in(entry.path());
    std::smatch m;
    for (std::string text; std::getline(in, text);) {
      if (std::regex_match(text, m, line)) opened.insert(m[1]);
    }
  }
  return opened;
}

TEST_F(LibraryOpenedAtStart, APlainRequestOpensNothingElse) {
  clitest::FakeService server;
  server.On("GET", kDownload, {.body = "the logs", .content_type = "application/gzip"});
  clitest::CliSandbox sandbox(server.BaseURL(), kProject);
  const auto opened = OpenedBy(sandbox.Program({"corvane", "logs", "jobs", "download", kJob, "--out", "l.gz"}),
                               sandbox.Dir());
  const Table table = ReadTable();
  EXPECT_EQ(opened, std::set<std::string>(table.opened_at_start.begin(), table.opened_at_start.end()));
}

// Without a profile, the store a help page's command tree asks for (the
// default version's lookup) cannot be made: no library is opened for it.
TEST_F(LibraryOpenedAtStart, AHelpPageWithoutAProfileOpensNone) {
  const testsupport::TempDir home("home");
  const char* path = std::getenv("PATH");
  const testsupport::ProgramRun help{
      .args = {"cirra", "clusters", "list", "--help"},
      .env = {"HOME=" + home.path().string(), "XDG_CONFIG_HOME=" + home.File("config").string(),
              std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin")},
      .dir = home.path()};
  EXPECT_EQ(OpenedBy(help, home.path()), std::set<std::string>{});
}

// Answers a release lookup with a release newer than this program.
void AnswerNewerRelease(httplib::Response& res) {
  res.set_content(R"({"tag_name":"v99.0.0","published_at":"2020-01-01T00:00:00Z"})", "application/json");
}

// A command that succeeds, on a terminal, where the update notice follows it,
// its lookup sent to `lookup`.
testsupport::TerminalResult RunWithNotice(std::vector<std::string> env, const clitest::FakeService& lookup) {
  env.push_back("TESSOCLI_RELEASE_LOOKUP_URL=" + lookup.BaseURL() + "latest");
  return testsupport::RunOnTerminal({.args = {"config", "set", "output", "json"}, .env = env});
}

TEST_F(LibraryOpenedAtStart, MissingSilencesTheUpdateNoticeAlone) {
  clitest::FakeService lookup{clitest::kNoAuth};
  int lookups = 0;
  lookup.OnMatch("GET", "/latest", [&](const httplib::Request&, httplib::Response& res) {
    ++lookups;
    AnswerNewerRelease(res);
  });
  HiddenLibrary hidden(lookup.BaseURL(), ReadTable().opened_at_start.front());
  auto run = RunWithNotice(hidden.Env(), lookup);
  EXPECT_EQ(run.exit_status, 0) << run.output;
  EXPECT_EQ(run.output, "Updated property 'output'\r\n");
  EXPECT_EQ(lookups, 0);
}

// The libraries of the table that no plain request opens.
std::vector<std::string> NotOpenedAtStart(const Table& table) {
  std::set<std::string> others;
  for (const auto& [function, soname] : table.library_of) others.insert(soname);
  for (const std::string& soname : table.opened_at_start) others.erase(soname);
  return {others.begin(), others.end()};
}

// A lookup whose failure changes nothing (the update notice's, quick start's
// public address) opens what a plain request opens and no more while its
// answer, plain JSON, asks for nothing else: with any other library missing,
// each run answers as with none missing, byte for byte, and sends the same.
TEST_F(LibraryNoAnswerNeeds, MissingChangesNoUpdateNotice) {
  clitest::FakeService lookup{clitest::kNoAuth};
  lookup.OnMatch("GET", "/latest", [](const httplib::Request&, httplib::Response& res) { AnswerNewerRelease(res); });
  const clitest::CliSandbox sandbox(lookup.BaseURL(), kProject);
  auto notice = [&](const std::vector<std::string>& env) {
    auto run = RunWithNotice(env, lookup);
    EXPECT_EQ(run.exit_status, 0) << run.output;
    return run.output;
  };
  const std::string shown = notice(sandbox.Env());
  ASSERT_NE(shown.find("v99.0.0"), std::string::npos) << shown;
  const auto others = NotOpenedAtStart(ReadTable());
  for (const std::string& soname : others) {
    SCOPED_TRACE(soname);
    EXPECT_EQ(notice(HiddenLibrary(lookup.BaseURL(), soname).Env()), shown);
  }
  EXPECT_EQ(lookup.Targets(), std::vector<std::string>(others.size() + 1, "GET /latest"));
}

TEST_F(LibraryNoAnswerNeeds, MissingChangesNoQuickStart) {
  const std::string v1 = std::string("/api/cirra/v1.0/groups/") + kProject;
  const std::string v15 = std::string("/api/cirra/v1.5/groups/") + kProject;
  clitest::FakeService server;
  server.On("GET", "/api/private/ipinfo", {200, R"({"currentIpv4Address":"10.0.0.1"})"});
  server.On("POST", v1 + "/databaseUsers", {201, R"({"username":"u1"})"});
  server.On("POST", v1 + "/accessList", {201, R"({"results":[],"totalCount":1})"});
  server.On("POST", v15 + "/clusters", {201, R"({"name":"c1","stateName":"CREATING"})"});
  server.On("GET", v15 + "/clusters/c1", {200, R"({"name":"c1","stateName":"IDLE"})"});
  const std::vector<std::string> args = {"cirra",   "quickstart", "-Y",           "--force",         "--clusterName",
                                         "c1",      "--username", "u1",           "--password",      "Secret-Passw0rd",
                                         "--skipTessosh", "--skipSampleData"};
  // The run's output and the requests it sent.
  auto quickstart = [&](const clitest::CliSandbox& sandbox, std::vector<std::string> env) {
    const std::size_t before = server.RequestLines().size();
    testsupport::ProgramRun run = sandbox.Program(args);
    run.env = std::move(env);
    auto result = testsupport::RunProgram(run);
    EXPECT_EQ(result.exit_status, 0) << result.err;
    auto lines = server.RequestLines();
    return std::tuple{result.out, result.err, std::vector<std::string>(lines.begin() + before, lines.end())};
  };
  const clitest::CliSandbox plain(server.BaseURL(), kProject);
  const auto answered = quickstart(plain, plain.Env());
  ASSERT_NE(std::get<2>(answered).size(), 0u);
  for (const std::string& soname : NotOpenedAtStart(ReadTable())) {
    SCOPED_TRACE(soname);
    const HiddenLibrary hidden(server.BaseURL(), soname);
    EXPECT_EQ(quickstart(hidden.sandbox(), hidden.Env()), answered);
  }
}

// A transfer coding an answer names needs its decoder's library, which no
// plain request opens: the transfer opens it as it reads the answer's head,
// before any of the body. Each coding with a function of its library.
struct Coding {
  const char* name;
  const char* decoder;
};
constexpr Coding kCodings[] = {{"br", "BrotliDecoderCreateInstance"}, {"zstd", "ZSTD_createDStream"}};

// Answers every request in the coding.
clitest::FakeService::Handler AnswerIn(const Coding& coding) {
  return [&coding](const httplib::Request&, httplib::Response& res) {
    res.set_header("Transfer-Encoding", coding.name);
    res.set_content("not in any coding", "application/json");
  };
}

// The update notice follows a command that succeeded: whatever its lookup's
// answer makes the transfer need, the outcome stays the command's.
TEST_F(LibraryAnAnswerNeeds, MissingLeavesTheUpdateNoticeSilent) {
  const Table table = ReadTable();
  for (const Coding& coding : kCodings) {
    SCOPED_TRACE(coding.name);
    clitest::FakeService lookup{clitest::kNoAuth};
    lookup.OnMatch("GET", "/latest", AnswerIn(coding));
    HiddenLibrary hidden(lookup.BaseURL(), table.library_of.at(coding.decoder));
    auto run = RunWithNotice(hidden.Env(), lookup);
    EXPECT_EQ(run.exit_status, 0) << run.output;
    EXPECT_EQ(run.output, "Updated property 'output'\r\n");
  }
}

// A command's own request fails with the error before any of the body is
// written: the download's file is removed, as on any failed request.
TEST_F(LibraryAnAnswerNeeds, MissingEndsADownloadLeavingNothing) {
  const Table table = ReadTable();
  for (const Coding& coding : kCodings) {
    SCOPED_TRACE(coding.name);
    clitest::FakeService server{clitest::kNoAuth};
    server.OnMatch("GET", kLogPath, AnswerIn(coding));
    const HiddenLibrary hidden(server.BaseURL(), table.library_of.at(coding.decoder));
    const int runs = ExpectDownloadsFailLeavingNothing(hidden);
    EXPECT_EQ(server.AllRequests().size(), static_cast<std::size_t>(runs));
  }
}

// A watch on a terminal: the spinner's frame is erased before the error, which
// starts its line, and none is drawn after it.
TEST_F(LibraryAnAnswerNeeds, MissingEndsAWatchWithItsFrameErased) {
  const Coding& coding = kCodings[0];
  clitest::FakeService server{clitest::kNoAuth};
  server.OnMatch("GET", ".*/clusters/c1", AnswerIn(coding));
  HiddenLibrary hidden(server.BaseURL(), ReadTable().library_of.at(coding.decoder));
  auto run = testsupport::RunOnTerminal({.args = {"cirra", "clusters", "watch", "c1"}, .env = hidden.Env()});
  EXPECT_EQ(run.exit_status, 1);
  std::string error = hidden.expected_error();
  error.insert(error.size() - 1, "\r");
  // Drawn before the request failed, or not yet.
  EXPECT_TRUE(run.output == error || run.output == "|\b \b" + error) << run.output;
}

// A library no request opens, opened by a first call half way through a run
// (the password preparation of new database credentials, after the
// automation document is read), ends the run as a fatal signal does: with the
// error, exit 1 and nothing written back, the second run as the first.
TEST_F(LibraryOpenedOnFirstCall, MissingEndsTheRunAsASignalWould) {
  const Table table = ReadTable();
  const auto preparation = table.library_of.find("stringprep_profile");
  ASSERT_NE(preparation, table.library_of.end());
  clitest::FakeService server{clitest::kNoAuth};
  const std::string config = clitest::AutomationConfigPath(kProject);
  server.On("GET", config, {200, clitest::AutomationDoc{}.Text()});
  server.On("PUT", config, {200, "{}"});
  HiddenLibrary hidden(server.BaseURL(), preparation->second);
  for (int run = 0; run < 2; ++run) {
    auto failed = hidden.Run({"corvane", "dbusers", "create", "-u", "bob", "-p", "pw", "--mechanisms", "SCRAM-SHA-256"});
    EXPECT_EQ(failed.exit_status, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(failed.err, hidden.expected_error());
  }
  EXPECT_EQ(server.Targets(), std::vector<std::string>(2, "GET " + config));
}

}  // namespace
}  // namespace tessocli::e2e::libraries
