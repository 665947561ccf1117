// The update notice: the decision against a fake release, and the built
// program on a pseudo-terminal against a fake release service.

#include "internal/cli/root/update_notice.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <fmt/format.h>

#include "internal/clitest/fake_service.h"
#include "internal/testsupport/run_program.h"
#include "internal/testsupport/temp_dir.h"
#include "internal/cli/root/release.h"

namespace tessocli::root {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::RunOnTerminal;

// A release lookup that returns the same fixed answer, success or error, on every call, so the
// decision can be tested without a network.
class FixedRelease : public ReleaseVersionDescriber {
 public:
  explicit FixedRelease(Result<ReleaseInformation> answer) : answer_(std::move(answer)) {}
  Result<ReleaseInformation> LatestVersion() override { return answer_; }

 private:
  Result<ReleaseInformation> answer_;
};

// A fixed "now" shared by the clock seam and the table: each case's publication time is this
// instant minus the case's age.
const Clock::time_point kNow = Clock::from_time_t(1'700'000'000);

// One row of the decision table: newer is the tag expected back, and failed marks rows where
// hasNewVersionAvailable must return an error instead of a value.
struct DecisionCase {
  std::string name;
  std::string running;
  std::string tag;
  Clock::duration age;  // of the release; zero: no publication time
  bool homebrew;
  std::optional<std::string> newer;  // nullopt with failed: an error
  bool failed = false;
};

TEST(UpdateNoticeTest, DecidesWhetherTheReleaseIsNewer) {
  // The rows cover tag prefixes and pre-releases. They test the Homebrew day rule on both sides of
  // its edge: 24h minus a minute stays silent and exactly 24h announces. They also cover missing
  // publication times, an empty running version that gives no notice and no error, and malformed
  // versions that must fail.
  const std::vector<DecisionCase> cases = {
      {"newer tag keeps its v", "1.21.0", "v1.22.0", 1h, false, "v1.22.0"},
      {"pre-release counts as its release", "1.22.0-beta.1", "1.22.0", 1h, false, std::nullopt},
      {"pre-release below a newer release", "1.22.0-beta.1", "1.22.1", 1h, false, "1.22.1"},
      {"equal", "1.22.0", "v1.22", 1h, false, std::nullopt},
      {"running is newer", "2.0.0", "1.99.9", 1h, false, std::nullopt},
      {"released tag is a pre-release of a later one", "1.0.0", "1.1.0-rc.1", 1h, false, "1.1.0-rc.1"},
      {"no publication time outside homebrew", "1.0.0", "1.1.0", Clock::duration::zero(), false, "1.1.0"},
      {"homebrew, a minute short of a day", "1.0.0", "1.1.0", 24h - 1min, true, std::nullopt},
      {"homebrew, exactly a day", "1.0.0", "1.1.0", 24h, true, "1.1.0"},
      {"homebrew, no publication time", "1.0.0", "1.1.0", Clock::duration::zero(), true, std::nullopt},
      {"no running version: no lookup, no notice", "", "garbage", 1h, false, std::nullopt},
      {"tag is a word", "1.0.0", "latest", 1h, false, std::nullopt, true},
      {"empty tag", "1.0.0", "", 1h, false, std::nullopt, true},
      {"running version malformed", "dev", "1.0.0", 1h, false, std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Zero age becomes the default time_point, the same value DecodeRelease gives a null
    // publication time (checked below); otherwise, for example, an age of 1h gives kNow minus one
    // hour.
    Clock::time_point published = c.age == Clock::duration::zero() ? Clock::time_point{} : kNow - c.age;
    FixedRelease release(ReleaseInformation{c.tag, published});
    // Both seams are replaced, so neither brew nor the real clock is consulted.
    BuilderOpts opts{&release, c.running, [&] { return c.homebrew; }, [] { return kNow; }};
    auto newer = opts.hasNewVersionAvailable();
    // A value and an error exclude each other: rows marked failed must have no value, and all
    // others must have one.
    ASSERT_EQ(newer.has_value(), !c.failed);
    if (newer) {
      EXPECT_EQ(*newer, c.newer);
    }
  }
}

TEST(UpdateNoticeTest, LookupErrorPrintsNothing) {
  // A lookup error must come back as a failed status with nothing written, so the post-run step
  // can drop it without any output.
  FixedRelease release(Fail("network down"));
  BuilderOpts opts{&release, "1.0.0", [] { return false; }};
  std::ostringstream out;
  EXPECT_FALSE(opts.printNewVersionAvailable(out).has_value());
  EXPECT_EQ(out.str(), "");
}

TEST(UpdateNoticeTest, HintDependsOnInstallation) {
  // The Homebrew text names the brew upgrade command; the other text, checked by substring, points
  // at InstallationURL instead.
  EXPECT_EQ(NewVersionText("v2.0.0", true),
            "\nA new version of tessocli is available 'v2.0.0'!\n"
            "To upgrade, run \"brew update && brew upgrade tessocli\".\n\n"
            "To disable this alert, run \"tessocli config set skip_update_check true\".\n");
  EXPECT_THAT(NewVersionText("v2.0.0", false),
              HasSubstr(fmt::format("!\nTo upgrade, see: {}.\n\n", InstallationURL())));
}

// The installation check runs `brew` from the absolute directories of PATH
// only: an empty entry must not run the one in the working directory.
TEST(UpdateNoticeTest, InstallationCheckRunsOnlyProgramsFromAbsoluteDirectories) {
  namespace fs = std::filesystem;
  // The directory holds a fake brew that creates the file ran and exits 1, so whether it was
  // executed shows afterwards, whatever isHomebrew answers.
  const testsupport::TempDir dir("brew");
  const fs::path ran = dir.File("ran");
  {
    std::ofstream script(dir.File("brew"));
    script << "#!/bin/sh\n: > '" << ran.string() << "'\nexit 1\n";
  }
  // owner_all makes the script executable; without it even the absolute-directory case could not
  // run it.
  fs::permissions(dir.File("brew"), fs::perms::owner_all);
  struct Lookup {
    std::string path;
    bool runs;
  };
  // An empty leading entry and "." both name the working directory, where the fake lies; only the
  // third PATH, which names that directory absolutely, may run it.
  for (const Lookup& lookup : {Lookup{":/nonexistent", false}, Lookup{"/nonexistent:.", false},
                               Lookup{"/nonexistent:" + dir.path().string(), true}}) {
    SCOPED_TRACE(lookup.path);
    // Cleared for each case, so a marker from the previous case cannot satisfy this one.
    fs::remove(ran);
    // The body runs in a death-test child, so chdir and setenv do not leak into the test process.
    // Exit 3 marks a failed setup and 4 a Homebrew answer; only 0 passes.
    EXPECT_EXIT(
        {
          if (::chdir(dir.path().c_str()) != 0 || ::setenv("PATH", lookup.path.c_str(), 1) != 0) ::_exit(3);
          ::_exit(isHomebrew() ? 4 : 0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(fs::exists(ran), lookup.runs);
  }
}

TEST(UpdateNoticeTest, ReadsPublicationTimes) {
  const auto base = Clock::from_time_t(1'714'558'830);  // 2024-05-01T10:20:30Z
  // 12:20:30 at +02:00 is 10:20:30 UTC, so the offset form must give the same instant as the Z
  // form.
  EXPECT_EQ(ParsePublishedAt("2024-05-01T10:20:30Z"), base);
  EXPECT_EQ(ParsePublishedAt("2024-05-01T12:20:30.25+02:00"), base);
  // Rejected forms: a space for T, an unpadded month, an impossible date, hour 24, no zone, an
  // empty fraction, an offset without a colon, and a leading space.
  for (const char* text : {"", "yesterday", "2020-01-01 00:00:00", "2020-1-01T00:00:00Z", "2020-02-30T00:00:00Z",
                           "2020-01-01T24:00:00Z", "2020-01-01T00:00:00", "2020-01-01T00:00:00.Z",
                           "2020-01-01T00:00:00+0200", " 2020-01-01T00:00:00Z"}) {
    EXPECT_EQ(ParsePublishedAt(text), std::nullopt) << text;
  }
}

TEST(UpdateNoticeTest, DecodesTheReleaseOrFails) {
  struct Case {
    const char* body;
    bool decodes;
  };
  // A publication time that is null or absent decodes, and so does a null tag. A publication time
  // that is present but unparsable or not a string fails, and so do a numeric tag and a body that
  // is not an object.
  for (const Case& c : {Case{R"({"tag_name":"v1.0.0","published_at":"2020-01-01T00:00:00Z"})", true},
                        Case{R"({"tag_name":"v1.0.0"})", true},
                        Case{R"({"tag_name":"v1.0.0","published_at":null})", true},
                        Case{R"({"tag_name":null,"published_at":null})", true},
                        Case{R"({"tag_name":"v1.0.0","published_at":"yesterday"})", false},
                        Case{R"({"tag_name":"v1.0.0","published_at":12345})", false},
                        Case{R"({"tag_name":"v1.0.0","published_at":"2020-01-01 00:00:00"})", false},
                        Case{R"({"tag_name":1,"published_at":"2020-01-01T00:00:00Z"})", false},
                        Case{R"([])", false}}) {
    EXPECT_EQ(DecodeRelease(c.body).has_value(), c.decodes) << c.body;
  }
  // A null publication time must decode to the default time_point, the value the decision reads as
  // "no publication time".
  auto absent = DecodeRelease(R"({"tag_name":"v1.0.0","published_at":null})");
  ASSERT_TRUE(absent.has_value());
  EXPECT_EQ(absent->PublishedAt, Clock::time_point{});
}

// Runs the built program on a pseudo-terminal against a local fake release service. The service
// builds its answer from tag_ and published_ and counts each lookup.
class UpdateNoticeProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.OnMatch("GET", "/latest", [this](const httplib::Request&, httplib::Response& response) {
      ++lookups_;
      // published_ is spliced in right after the tag's closing quote, so it must start with a
      // comma or be empty; the default gives
      // {"tag_name":"v99.0.0","published_at":"2020-01-01T00:00:00Z"}.
      response.set_content(R"({"tag_name":")" + tag_ + "\"" + published_ + "}", "application/json");
    });
    url_ = server_.BaseURL() + "latest";
  }

  // A private HOME and config directory keep any user setting out of the child; the lookup address
  // reaches it through TESSOCLI_RELEASE_LOOKUP_URL, and extra adds one more variable.
  std::vector<std::string> Env(const std::string& lookup_url, const std::string& extra = "") const {
    std::vector<std::string> env = {"HOME=" + home_.path().string(), "XDG_CONFIG_HOME=" + home_.path().string(),
                                    "PATH=/usr/bin:/bin", "TESSOCLI_RELEASE_LOOKUP_URL=" + lookup_url};
    if (!extra.empty()) env.push_back(extra);
    return env;
  }

  testsupport::TempDir home_{"update-notice"};
  clitest::FakeService server_{clitest::kNoAuth};
  std::string url_;
  std::string tag_ = "v99.0.0";
  // Published years before any run, so the day-old rule can never hold the notice back.
  std::string published_ = R"(,"published_at":"2020-01-01T00:00:00Z")";  // follows the tag
  std::atomic<int> lookups_{0};
};

TEST_F(UpdateNoticeProgramTest, NewerReleaseIsAnnouncedOnATerminal) {
  auto run = RunOnTerminal({.args = {"config", "list"}, .env = Env(url_)});
  EXPECT_EQ(run.exit_status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("A new version of tessocli is available 'v99.0.0'!"));
  EXPECT_THAT(run.output, HasSubstr("To upgrade, see: "));
  // Exactly one lookup per run.
  EXPECT_EQ(lookups_, 1);
}

TEST_F(UpdateNoticeProgramTest, CurrentReleaseOrFailedLookupIsSilent) {
  tag_ = "v0.0.1";
  auto current = RunOnTerminal({.args = {"config", "list"}, .env = Env(url_)});
  EXPECT_EQ(current.exit_status, 0);
  EXPECT_THAT(current.output, Not(HasSubstr("new version")));
  // A path the fake does not serve makes the lookup fail; the output must equal the silent
  // current-release run, so a failure adds nothing.
  auto missing = RunOnTerminal({.args = {"config", "list"}, .env = Env(url_ + "/nowhere")});
  EXPECT_EQ(missing.exit_status, 0);
  EXPECT_EQ(missing.output, current.output);
}

TEST_F(UpdateNoticeProgramTest, APublicationTimeThatIsNoTimeSilencesTheNotice) {
  struct Case {
    std::string published;
    bool announced;
  };
  // Only a publication time that is present but is no valid time silences the notice; null or
  // absent ones still announce.
  for (const Case& c : {Case{R"(,"published_at":"yesterday")", false}, Case{R"(,"published_at":12345)", false},
                        Case{R"(,"published_at":"2020-01-01 00:00:00")", false},
                        Case{R"(,"published_at":null)", true}, Case{"", true}}) {
    SCOPED_TRACE(c.published);
    published_ = c.published;
    auto run = RunOnTerminal({.args = {"config", "list"}, .env = Env(url_)});
    EXPECT_EQ(run.exit_status, 0) << run.output;
    EXPECT_EQ(run.output.find("A new version of tessocli") != std::string::npos, c.announced) << run.output;
  }
}

// Both ways of skipping must happen before any lookup, so lookups_ stays 0 across the two runs.
TEST_F(UpdateNoticeProgramTest, SkippedWithoutALookupWhenTurnedOffOrNotATerminal) {
  auto turned_off = RunOnTerminal({.args = {"config", "list"}, .env = Env(url_, "TCLI_SKIP_UPDATE_CHECK=yes")});
  EXPECT_EQ(turned_off.exit_status, 0);
  EXPECT_THAT(turned_off.output, Not(HasSubstr("new version")));

  // No pseudo-terminal here, so the output is not a terminal.
  auto piped = testsupport::RunProgram({.args = {"config", "list"}, .env = Env(url_)});
  EXPECT_EQ(piped.exit_status, 0);
  EXPECT_THAT(piped.err, Not(HasSubstr("new version")));
  EXPECT_EQ(lookups_, 0);
}

TEST_F(UpdateNoticeProgramTest, SilentServiceDelaysByAtMostTheTimeOut) {
  // Connections are queued by the kernel and never answered.
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  // Port left at zero, so bind lets the kernel pick a free port; listen queues connections that
  // are never accepted, so a request waits for an answer that never comes.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 8), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  std::string silent = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/latest";

  auto run = RunOnTerminal({.args = {"config", "list"}, .env = Env(silent)});
  ::close(listener);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_THAT(run.output, Not(HasSubstr("new version")));
  // The 2s margin covers program start and the command itself on top of the lookup budget.
  EXPECT_LT(run.took, kReleaseLookupTimeout + 2s);
}

TEST_F(UpdateNoticeProgramTest, EndlessAnswerIsCutOffWithoutANotice) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer reserves terabytes of address space up front, so it cannot start under "
                  "the address-space limit";
#endif
  // A newer release's answer that never ends.
  server_.OnMatch("GET", "/endless", [](const httplib::Request&, httplib::Response& response) {
    // The first chunk opens an object and an unterminated string (27 bytes); each later call adds
    // 64 KiB of x, so the body never ends and never parses.
    response.set_chunked_content_provider("application/json", [](std::size_t offset, httplib::DataSink& sink) {
      static const std::string filler(64 * 1024, 'x');
      if (offset == 0) return sink.write(R"({"tag_name":"v99.0.0","x":")", 27);
      return sink.write(filler.data(), filler.size());
    });
  });
  // Swaps the last path segment of url_ so the endless route is served by the same fake.
  const std::string endless = url_.substr(0, url_.rfind('/')) + "/endless";
  // A run keeps some 16 MiB resident. The notice silences running out of
  // memory too, so the address space is limited only to spare the machine a
  // gigabyte should the answer be read whole; the resident peak tells.
  constexpr std::size_t kAddressSpace = std::size_t{128} << 20;
  // Twice the resident size of a normal run: a reader that buffered the whole answer would go past
  // it well before the address-space limit.
  constexpr std::size_t kPeak = std::size_t{32} << 20;
  auto run = RunOnTerminal({.args = {"config", "list"}, .env = Env(endless), .address_space_limit = kAddressSpace});
  EXPECT_EQ(run.exit_status, 0) << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr("new version")));
  // The cut-off answer must fail silently, with no error text and no notice.
  EXPECT_THAT(run.output, Not(HasSubstr("Error")));
  EXPECT_LT(run.peak_memory, kPeak);
}

}  // namespace
}  // namespace tessocli::root
