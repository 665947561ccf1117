// The log collection job commands run as the built program against a fake
// management server that demands digest authentication.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

// Every job request is made under this project path; list adds ?verbose=true only when asked.
const std::string kJobs = std::string("/api/public/v1.0/groups/") + kProject + "/logCollectionJobs";

// Prefixes args with corvane logs jobs.
std::vector<std::string> Jobs(std::vector<std::string> args) {
  return Under("corvane", Under("logs", Under("jobs", std::move(args))));
}

// A configuration whose top-level service, which wins over the root's, is the cloud's.
const CaseFile kCloudConfig{"config/tessocli.toml",
                            "service = \"cloud\"\n[default]\n  public_api_key = \"pubkey\"\n"
                            "  private_api_key = \"privkey\"\n  project_id = \"5e2211c17a3e5a48f5497de3\"\n"
                            "  org_id = \"5e2211c17a3e5a48f5497de4\"\n"};

TEST(ManagerLogJobs, CommandsSendTheirRequestAndPrintTheirText) {
  // Holds two results, and only the second has a child job. The json-path case reads that child
  // job's hostName, while the table leaves child jobs out.
  const std::string two_jobs =
      R"({"links":[],"results":[)"
      R"({"id":"j1","creationDate":"2026-01-01","expirationDate":"2026-01-08","status":"SUCCESS","downloadUrl":"https://x/j1","redacted":false},)"
      R"({"id":"j2","creationDate":"2026-01-02","expirationDate":"2026-01-09","status":"IN_PROGRESS","downloadUrl":"https://x/j2","redacted":true,)"
      R"("childJobs":[{"hostName":"h1","status":"RUNNING"}]}],"totalCount":2})";
  // Both collect cases share this 201 answer, so both print job j1.
  const Route created{"POST", kJobs, {201, R"({"id":"j1","status":"IN_PROGRESS"})"}};
  // The expected bodies fix the key order: resourceType, resourceName, redacted, logTypes, then
  // sizeRequestedPerFileBytes. A size of 0 drops its key, but redacted true is still sent.
  const std::vector<Case> cases = {
      {"collect: the type in lower case, only the given keys, redacted always",
       Jobs({"collect", "REPLICASET", "rs0", "--type", "tessera,FTDC", "--sizeRequestedPerFileBytes", "1000"}), {created},
       {{"POST", kJobs,
         R"({"resourceType":"replicaset","resourceName":"rs0","redacted":false,"logTypes":["tessera","FTDC"],"sizeRequestedPerFileBytes":1000})"
         "\n"}},
       "Log collection job 'j1' started successfully.\n"},
      {"collect: a size of 0 is left out", Jobs({"collect", "cluster", "c1", "--type", "tessera", "--sizeRequestedPerFileBytes", "0", "--redacted"}),
       {created},
       {{"POST", kJobs, R"({"resourceType":"cluster","resourceName":"c1","redacted":true,"logTypes":["tessera"]})" "\n"}},
       "Log collection job 'j1' started successfully.\n"},
      {"list with child jobs", Jobs({"list", "--verbose"}), {{"GET", kJobs, {200, two_jobs}}},
       {{"GET", kJobs + "?verbose=true", ""}},
       "ID    CREATED AT   EXPIRES AT   STATUS        URL            REDACTED\n"
       "j1    2026-01-01   2026-01-08   SUCCESS       https://x/j1   false\n"
       "j2    2026-01-02   2026-01-09   IN_PROGRESS   https://x/j2   true\n"},
      {"list without jobs prints the head line", Jobs({"ls"}), {{"GET", kJobs, {200, R"({"results":[],"totalCount":0})"}}},
       {{"GET", kJobs, ""}}, "ID    CREATED AT   EXPIRES AT   STATUS   URL   REDACTED\n"},
      {"list by json path under ambrel", Under("ambrel", {"logs", "jobs", "list", "-o", "json-path=$.results[1].childJobs[0].hostName"}),
       {{"GET", kJobs, {200, two_jobs}}}, {{"GET", kJobs, ""}}, "h1\n"},
      {"list by template", Jobs({"list", "-o", "go-template={{range .Results}}{{.ID}}:{{.Status}} {{end}}"}),
       {{"GET", kJobs, {200, two_jobs}}}, {{"GET", kJobs, ""}}, "j1:SUCCESS j2:IN_PROGRESS "},
      {"delete with force", Jobs({"rm", "j1", "--force"}), {{"DELETE", kJobs + "/j1", {204, ""}}},
       {{"DELETE", kJobs + "/j1", ""}}, "Log collection Entry 'j1' deleted\n"},
      {"declined delete", Jobs({"delete", "j1"}), {}, {},
       "? Are you sure you want to delete: j1 (y/N) \nLog collection Entry not deleted\n", 0, "", "n\n"},
      {"collect: an unknown resource type", Jobs({"collect", "shard", "s1", "--type", "a", "--sizeRequestedPerFileBytes", "1"}),
       {}, {}, "", 1, "Error: invalid resource type 'shard', expected one of [cluster process replicaset]\n"},
      {"collect: two arguments exactly", Jobs({"collect", "cluster", "c1", "c2"}), {}, {}, "", 1,
       "Error: accepts 2 arg(s), received 3\n"},
      {"collect: types and size are required", Jobs({"collect", "process", "h1:27017"}), {}, {}, "", 1,
       "Error: required flag(s) \"sizeRequestedPerFileBytes\", \"type\" not set\n"},
      {"download: --out is required", Jobs({"download", "j1"}), {}, {}, "", 1,
       "Error: required flag(s) \"out\" not set\n"},
  };
  // Each case runs in its own sandbox with kProject as the configured project.
  for (const Case& c : cases) RunCase(c, kProject);
  // The cloud service from kCloudConfig is refused before any request is made.
  RunCase({"a service without log collection", Jobs({"list"}), {}, {}, "", 1, "Error: unsupported service: cloud\n"},
          kProject, {kCloudConfig});
}

TEST(ManagerLogJobs, DownloadWritesTheArchiveAsServedAndNothingOnFailure) {
  // The explicit length of 15 keeps the embedded zero bytes, which a C-string constructor would
  // stop at. The downloaded file must equal these exact bytes.
  const std::string archive("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff\x00\x01tar", 15);
  FakeService fake;
  // Only j1's download is routed, so the later j9 run meets an unknown job.
  fake.On("GET", kJobs + "/j1/download", {200, archive, "application/gzip"});
  CliSandbox sandbox(fake.BaseURL(), kProject);
  // Reads the file back in binary so zero bytes stay as they were written.
  auto read = [&](const std::string& name) {
    std::ifstream in(sandbox.Dir() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };

  CliResult first = sandbox.Run(Jobs({"download", "j1", "--out", "j1.tar.gz"}));
  EXPECT_EQ(first.exit_status, 0) << first.err;
  // A successful download prints nothing; the archive is written only to --out.
  EXPECT_EQ(first.out, "");
  EXPECT_EQ(read("j1.tar.gz"), archive);

  // The file exists now: refused without --force before any request, replaced with it.
  sandbox.WriteFile("j1.tar.gz", "older");
  CliResult again = sandbox.Run(Jobs({"download", "j1", "--out", "j1.tar.gz"}));
  EXPECT_EQ(again.exit_status, 1);
  EXPECT_NE(again.err.find("exists"), std::string::npos) << again.err;
  EXPECT_EQ(read("j1.tar.gz"), "older");
  CliResult forced = sandbox.Run(Jobs({"download", "j1", "--out", "j1.tar.gz", "--force"}));
  EXPECT_EQ(forced.exit_status, 0) << forced.err;
  EXPECT_EQ(read("j1.tar.gz"), archive);

  // A job the server does not know (404) leaves no file.
  CliResult failed = sandbox.Run(Jobs({"download", "j9", "--out", "j9.tar.gz"}));
  EXPECT_EQ(failed.exit_status, 1);
  // The failed request leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(sandbox.Dir() / "j9.tar.gz"));

  auto requests = fake.Requests();
  // There are three requests, not four: the refused run sent none, so index 1 is the forced
  // download of j1 and index 2 is j9.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].target, kJobs + "/j1/download");
  // The download asks for the archive's content type through the Accept header.
  EXPECT_EQ(requests[0].accept, "application/gzip");
  EXPECT_EQ(requests[2].target, kJobs + "/j9/download");
}

}  // namespace
}  // namespace tessocli::clitest
