// The diagnostic archive download runs as the built program against a fake
// management server that demands digest authentication.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

const std::string kDiagnostics = std::string("/api/public/v1.0/groups/") + kProject + "/diagnostics";

TEST(ManagerDiagnoseArchives, DownloadWritesTheArchiveAsServedAndNeverOverwrites) {
  const std::string archive("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\x00\xfe\r\n", 14);
  FakeService fake;
  fake.On("GET", kDiagnostics, {200, archive, "application/gzip"});
  CliSandbox sandbox(fake.BaseURL(), kProject);
  auto read = [&](const std::string& name) {
    std::ifstream in(sandbox.Dir() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };

  // Without --out the archive gets its default name; limit and minutes of 0 stay out.
  CliResult first = sandbox.Run({"corvane", "diagnoseArchives", "download"});
  EXPECT_EQ(first.exit_status, 0) << first.err;
  EXPECT_EQ(first.out, "");
  EXPECT_EQ(read("diagnose-archive.tar.gz"), archive);

  // A second run finds the file and sends nothing: the command has no --force.
  CliResult again = sandbox.Run({"corvane", "diagnoseArchives", "get"});
  EXPECT_EQ(again.exit_status, 1);
  EXPECT_NE(again.err.find("exists"), std::string::npos) << again.err;

  CliResult limited = sandbox.Run(
      {"corvane", "diagnoseArchives", "download", "--out", "last.tgz", "--limit", "10", "--minutes", "5"});
  EXPECT_EQ(limited.exit_status, 0) << limited.err;
  EXPECT_EQ(read("last.tgz"), archive);

  auto requests = fake.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].target, kDiagnostics);
  EXPECT_EQ(requests[0].accept, "application/gzip");
  EXPECT_EQ(requests[1].target, kDiagnostics + "?limit=10&minutes=5");
}

TEST(ManagerDiagnoseArchives, AFailedDownloadLeavesNoFile) {
  FakeService fake;  // no route: the server answers 404
  CliSandbox sandbox(fake.BaseURL(), kProject);
  CliResult failed = sandbox.Run({"corvane", "diagnoseArchives", "download", "--out", "d.tgz"});
  EXPECT_EQ(failed.exit_status, 1);
  EXPECT_NE(failed.err.find(": 404 "), std::string::npos) << failed.err;
  EXPECT_FALSE(std::filesystem::exists(sandbox.Dir() / "d.tgz"));
  EXPECT_EQ(fake.Requests().size(), 1u);

  CliResult malformed = sandbox.Run({"corvane", "diagnoseArchives", "download", "--projectId", "x"});
  EXPECT_EQ(malformed.exit_status, 1);
  EXPECT_EQ(malformed.err, "Error: the provided value 'x' is not a valid Id\n");
  EXPECT_EQ(fake.Requests().size(), 1u);

  // A service without archives refuses after the file was opened: the file goes again.
  sandbox.WriteFile("config/tessocli.toml",
                    "service = \"cloud\"\n[default]\n  public_api_key = \"pubkey\"\n  private_api_key = \"privkey\"\n"
                    "  project_id = \"5e2211c17a3e5a48f5497de3\"\n");
  CliResult refused = sandbox.Run({"corvane", "diagnoseArchives", "download"});
  EXPECT_EQ(refused.exit_status, 1);
  EXPECT_EQ(refused.err, "Error: unsupported service: cloud\n");
  EXPECT_FALSE(std::filesystem::exists(sandbox.Dir() / "diagnose-archive.tar.gz"));
  EXPECT_EQ(fake.Requests().size(), 1u);
}

}  // namespace
}  // namespace tessocli::clitest
