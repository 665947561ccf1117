// The `corvane serverUsage` commands as the built program against a fake
// service that demands digest authentication: their requests, their texts,
// the report download byte for byte, and what a failure leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

// Organization ID given with --orgId and placed in every organization path; organization commands
// do not take it from the profile, as the missing-flag case shows.
constexpr const char* kOrg = "6f3322d28b4f6b59a6508ef4";
const std::string kUsage = "/api/public/v1.0/usage";
// Project commands use the configured project (kProject, passed to RunCase) under the `groups`
// path segment.
const std::string kProjectUsage = kUsage + "/groups/" + kProject;
const std::string kOrgUsage = kUsage + "/organizations/" + kOrg;

// Prefixes the arguments with `cv serverUsage`; the error text of the invalid-type case shows `cv`
// running as `corvane`.
std::vector<std::string> Usage(std::vector<std::string> args) {
  args.insert(args.begin(), {"cv", "serverUsage"});
  return args;
}

const std::string kServerType = R"({"name":"PRODUCTION_SERVER","label":"Production Server"})";
// Two assignments; the second has a server type without a label, zero memory and is not
// chargeable, so the table must print 0 and false.
const std::string kAssignments =
    R"({"links":[],"results":[{"hostname":"h1.example","serverType":{"name":"DEV_SERVER","label":"Dev"},)"
    R"("memSizeMB":16384,"isChargeable":true},{"hostname":"h2.example","serverType":{"name":"RAM_POOL"},)"
    R"("memSizeMB":0,"isChargeable":false}],"totalCount":2})";
const std::string kAssignmentsTable =
    // Every row but the last ends in a cell of its own, padded like the others.
    "HOSTNAME     SERVER TYPE   MEM SIZE MB   CHARGEABLE   \n"
    "h1.example   DEV_SERVER    16384         true         \n"
    "h2.example   RAM_POOL      0             false\n";
// Query of the hosts list and the download; the expected targets list parameters in key order,
// with paging parameters slotting in between as in the organization case.
const std::string kDates = "endDate=2021-01-31&startDate=2021-01-01";

TEST(ServerUsage, CommandsSendTheirRequestAndPrintTheirText) {
  // Each case gives a name, the arguments, the fake's routes (method, path, status and body), the
  // requests it must record (method, full target, body), the expected output, and for failures the
  // exit status and error text; cases with no routes expect no request.
  const std::vector<Case> cases = {
      {"project server type", Usage({"projects", "serverType", "describe"}),
       {{"GET", kProjectUsage + "/defaultServerType", {200, kServerType}}},
       {{"GET", kProjectUsage + "/defaultServerType", ""}},
       "NAME                LABEL\nPRODUCTION_SERVER   Production Server\n"},
      {"organization server type by aliases, as a template",
       Usage({"organization", "server-type", "get", "--orgId", kOrg, "-o", "go-template={{.Label}}"}),
       {{"GET", kOrgUsage + "/defaultServerType", {200, kServerType}}},
       {{"GET", kOrgUsage + "/defaultServerType", ""}}, "Production Server"},
      {"set a project's server type", Usage({"projects", "serverType", "set", "PRODUCTION_SERVER"}),
       {{"PUT", kProjectUsage + "/defaultServerType", {200, "{}"}}},
       {{"PUT", kProjectUsage + "/defaultServerType", "{\"serverType\":{\"name\":\"PRODUCTION_SERVER\"}}\n"}},
       "Serve type PRODUCTION_SERVER correctly set\n"},
      {"set an organization's server type", Usage({"organizations", "serverType", "set", "RAM_POOL", "--orgId", kOrg}),
       {{"PUT", kOrgUsage + "/defaultServerType", {200, ""}}},
       {{"PUT", kOrgUsage + "/defaultServerType", "{\"serverType\":{\"name\":\"RAM_POOL\"}}\n"}},
       "Serve type RAM_POOL correctly set\n"},
      {"a server type outside the list", Usage({"projects", "serverType", "set", "dev_server"}), {}, {}, "", 1,
       "Error: invalid argument \"dev_server\" for \"tessocli corvane serverUsage projects serverType set\"\n\n"
       "Did you mean this?\n\tDEV_SERVER\n\n"},
      {"project hosts send only the dates", Usage({"projects", "hosts", "list", "--startDate", "2021-01-01",
                                                    "--endDate", "2021-01-31"}),
       {{"GET", kProjectUsage + "/hosts", {200, kAssignments}}}, {{"GET", kProjectUsage + "/hosts?" + kDates, ""}},
       kAssignmentsTable},
      {"organization hosts with paging, as JSON path",
       Usage({"organizations", "hosts", "ls", "--orgId", kOrg, "--startDate", "2021-01-01", "--endDate",
              "2021-01-31", "--page", "2", "--limit", "10", "-o", "json-path=$.results[1].hostname"}),
       {{"GET", kOrgUsage + "/hosts", {200, kAssignments}}},
       {{"GET", kOrgUsage + "/hosts?endDate=2021-01-31&itemsPerPage=10&pageNum=2&startDate=2021-01-01", ""}}, "h2.example\n"},
      {"organization commands need an organization", Usage({"organizations", "serverType", "describe"}), {}, {}, "", 1,
       "Error: required flag(s) \"orgId\" not set\n"},
      {"the dates are required", Usage({"projects", "hosts", "list", "--startDate", "2021-01-01"}), {}, {}, "", 1,
       "Error: required flag(s) \"endDate\" not set\n"},
      {"capture", Usage({"capture"}), {{"POST", kUsage + "/dailyCapture", {200, ""}}},
       {{"POST", kUsage + "/dailyCapture", ""}}, "Snapshot captured.\n"},
  };
  // Runs every case with kProject as the profile's project.
  for (const Case& c : cases) RunCase(c, kProject);
}

// Reads in binary mode so the carriage return and the other bytes of the report compare exactly.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

TEST(ServerUsage, DownloadWritesTheReportByteForByteOrNoFileAtAll) {
  // The explicit length keeps the bytes after the embedded NUL, which a plain C-string constructor
  // would drop; the CR LF and the high byte check that nothing is translated.
  const std::string report("\x1f\x8b\x08\x00\xff\x00report\r\n\x80", 15);
  struct DownloadCase {
    std::string name;
    std::vector<std::string> more;
    std::string file;
    std::string format;
    int status = 200;
  };
  // Without --out the name is serverUsage-<start>-<end>.<format>, e.g.
  // serverUsage-2021-01-01-2021-01-31.zip for --format zip; --out changes only the name, so the
  // query still asks for tar.gz.
  const std::vector<DownloadCase> cases = {
      {"default name from the dates and format", {}, "serverUsage-2021-01-01-2021-01-31.tar.gz", "tar.gz"},
      {"zip", {"--format", "zip"}, "serverUsage-2021-01-01-2021-01-31.zip", "zip"},
      {"named file", {"--out", "usage.tgz"}, "usage.tgz", "tar.gz"},
      {"a failed download leaves no file", {}, "serverUsage-2021-01-01-2021-01-31.tar.gz", "tar.gz", 404},
  };
  for (const DownloadCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeService fake;
    // The fake serves the report body even with the 404, so a file written on failure would be
    // found by the exists check.
    fake.On("GET", kUsage + "/report", {c.status, report, "application/gzip"});
    CliSandbox sandbox(fake.BaseURL(), kProject);
    std::vector<std::string> args = Usage({"download", "--startDate", "2021-01-01", "--endDate", "2021-01-31"});
    args.insert(args.end(), c.more.begin(), c.more.end());
    CliResult result = sandbox.Run(args);
    // Exactly one request is made, on success and failure alike.
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.Requests()[0].target, kUsage + "/report?" + "endDate=2021-01-31&fileFormat=" + c.format +
                                             "&startDate=2021-01-01");
    const auto path = sandbox.Dir() / c.file;
    if (c.status == 200) {
      EXPECT_EQ(result.exit_status, 0) << result.err;
      EXPECT_EQ(result.out, "Download of " + c.file + " completed.\n");
      EXPECT_EQ(ReadFile(path), report);
    } else {
      // A failed download exits 1, prints nothing on standard output and leaves no file, not even
      // an empty or partial one.
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_EQ(result.out, "");
      EXPECT_FALSE(std::filesystem::exists(path));
    }
  }
}

TEST(ServerUsage, DownloadToStandardOutputByAnyNameHoldsOnlyTheReport) {
  const std::string report("\x1f\x8b\x08\x00\xff\x00report\n", 13);
  const Route served{"GET", kUsage + "/report", {200, report, "application/gzip"}};
  const Sent asked{"GET", kUsage + "/report?endDate=2021-01-31&fileFormat=tar.gz&startDate=2021-01-01", ""};
  // Three names for standard output; --force is needed since these paths exist and the next test
  // shows an existing file is refused without it.
  for (const std::string out : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
    // The expected output is the report alone: no completion message is mixed into the stream.
    RunCase({out, Usage({"download", "--startDate", "2021-01-01", "--endDate", "2021-01-31", "--out", out, "--force"}),
             {served}, {asked}, report},
            kProject);
  }
}

TEST(ServerUsage, DownloadKeepsAnExistingFileUnlessForced) {
  FakeService fake;
  fake.On("GET", kUsage + "/report", {200, "new report", "application/gzip"});
  CliSandbox sandbox(fake.BaseURL(), kProject);
  // An existing file holding the old report, first to be refused and then overwritten.
  const auto path = sandbox.WriteFile("usage.tgz", "old report");
  const std::vector<std::string> args =
      Usage({"download", "--startDate", "2021-01-01", "--endDate", "2021-01-31", "--out", "usage.tgz"});
  CliResult refused = sandbox.Run(args);
  // Refusal happens before any request, and the file keeps its old content.
  EXPECT_EQ(refused.exit_status, 1);
  EXPECT_TRUE(fake.Requests().empty());
  EXPECT_EQ(ReadFile(path), "old report");

  // The same sandbox and file, now with --force: the new report replaces the old one.
  std::vector<std::string> forced = args;
  forced.push_back("--force");
  CliResult overwritten = sandbox.Run(forced);
  EXPECT_EQ(overwritten.exit_status, 0) << overwritten.err;
  EXPECT_EQ(ReadFile(path), "new report");
}

}  // namespace
}  // namespace tessocli::clitest
