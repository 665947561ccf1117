// `corvane versionManifest update` as the built program: the server's version
// is asked of the digest-demanding fake, the manifest is fetched from a plain
// site without credentials, and the server receives the document as the site
// served it (keys the program does not model and exact integers included).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

// Where the server is asked its version; the answer is read from a response header, not the body.
const std::string kVersionPath = "/api/private/unauth/version";
// The server's manifest endpoint, which receives the PUT.
const std::string kManifestPath = "/api/public/v1.0/versionManifest";
// The buildId is checked digit for digit in the body after the PUT.
const std::string kManifest =
    R"({"updated":1767225600000,"schemaRevision":3,"versions":[{"name":"4.4.7","builds":[)"
    R"({"architecture":"amd64","gitVersion":"4a1b2c","platform":"linux","url":"https://downloads.example/t-4.4.7.tgz",)"
    R"("modules":["enterprise"],"buildId":9007199254740993,"win2008plus":false}],"releaseNotes":{"major":true}}]})";

// `status` is the expected exit status; out and err are the whole expected streams.
struct ManifestCase {
  std::string name;
  std::vector<std::string> args;
  std::string file;              // the manifest file fetched; empty: none may be
  bool asks_version = true;      // the server is asked for its version first
  bool puts = true;              // the manifest reaches the server
  std::string out;
  std::string err;
  int status = 0;
};

TEST(VersionManifestUpdate, ChecksTheVersionThenRelaysTheManifestUnchanged) {
  const std::string updated = "Version manifest updated.\n";
  // A name matches when its major and minor equal those of the server's 4.4.7; 4.4.5 fails because
  // the patch level is also compared, --force skips the question entirely, and a name that does
  // not parse stops before any request.
  const std::vector<ManifestCase> cases = {
      {"major and minor match", {"cv", "versionManifest", "update", "4.4"}, "4.4.json", true, true, updated},
      {"a leading v passes and stays in the file name", {"cv", "version-manifest", "update", "v4.4"}, "v4.4.json",
       true, true, updated},
      {"a patch level differs from the server's", {"cv", "versionManifest", "update", "4.4.5"}, "", true, false, "",
       "Error: version '4.4.5' is incompatible with Corvane version '4.4.7.100-20260101T0000Z'\n", 1},
      {"--force skips the version check", {"cv", "versionManifest", "update", "4.4.5", "--force"}, "4.4.5.json",
       false, true, updated},
      {"json prints the manifest the server answered", {"cv", "versionManifest", "update", "4.4", "-o",
       "json-path=$.versions[0].builds[0].url"}, "4.4.json", true, true, "https://downloads.example/t-4.4.7.tgz\n"},
      {"not a version", {"cv", "versionManifest", "update", "4.x"}, "", false, false, "",
       "Error: version '4.x' is invalid, use the format x.y\n", 1},
  };
  for (const ManifestCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeService server;
    // The version arrives only in the X-Tessera-Service-Version header, with an empty body.
    server.On("GET", kVersionPath,
              {200, "", "text/plain",
               {{"X-Tessera-Service-Version", "gitHash=4a1b2c; versionString=4.4.7.100-20260101T0000Z"}}});
    server.On("PUT", kManifestPath, {200, kManifest});
    // A plain site with no authentication, standing for the published manifests.
    FakeService site(kNoAuth);
    if (!c.file.empty()) site.On("GET", "/static/version_manifest/" + c.file, {200, kManifest});
    // The extra profile line points the manifest site at this fake.
    CliSandbox sandbox(server.BaseURL(), kProject, "  corvane_version_manifest_url = \"" + site.BaseURL() + "\"\n");
    CliResult result = sandbox.Run(c.args);
    EXPECT_EQ(result.exit_status, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);

    auto fetched = site.Requests();
    // One fetch when a file is expected and none otherwise, each made without credentials.
    ASSERT_EQ(fetched.size(), c.file.empty() ? 0u : 1u);
    if (!c.file.empty()) {
      EXPECT_EQ(fetched[0].target, "/static/version_manifest/" + c.file);
      EXPECT_EQ(fetched[0].authorization, "");
    }
    std::vector<std::string> sent;
    // Methods and paths in order; the version check must come before the PUT.
    for (const RecordedRequest& r : server.Requests()) sent.push_back(r.method + " " + r.path);
    std::vector<std::string> want;
    if (c.asks_version) want.push_back("GET " + kVersionPath);
    if (c.puts) want.push_back("PUT " + kManifestPath);
    EXPECT_EQ(sent, want);
    if (c.puts) {
      const std::string body = server.Requests().back().body;
      // Compared as parsed JSON, after which the raw body must still contain the buildId digits
      // exactly.
      EXPECT_EQ(nlohmann::json::parse(body), nlohmann::json::parse(kManifest)) << body;
      EXPECT_NE(body.find("9007199254740993"), std::string::npos) << body;
    }
  }
}

TEST(VersionManifestUpdate, AServerThatNamesNoVersionStopsTheUpdate) {
  FakeService server;
  // A version route without the header.
  server.On("GET", kVersionPath, {200, "", "text/plain"});
  FakeService site(kNoAuth);
  CliSandbox sandbox(server.BaseURL(), kProject, "  corvane_version_manifest_url = \"" + site.BaseURL() + "\"\n");
  CliResult result = sandbox.Run({"cv", "versionManifest", "update", "4.4"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.err, "Error: Corvane did not report its version\n");
  // The run stops after the version request: the site is never asked and nothing is PUT.
  EXPECT_TRUE(site.Requests().empty());
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(VersionManifestUpdate, AManifestTheSiteLacksIsTheSitesErrorAndNothingIsSent) {
  FakeService server;
  FakeService site(kNoAuth);
  CliSandbox sandbox(server.BaseURL(), kProject, "  corvane_version_manifest_url = \"" + site.BaseURL() + "\"\n");
  // --force skips the version check, so the first request goes to the site, which has no route for
  // 9.9.json.
  CliResult result = sandbox.Run({"cv", "versionManifest", "update", "9.9", "--force"});
  EXPECT_EQ(result.exit_status, 1);
  // The site's 404 reaches the error text, and the server gets no request at all.
  EXPECT_NE(result.err.find("404"), std::string::npos) << result.err;
  EXPECT_EQ(site.Requests().size(), 1u);
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace tessocli::clitest
