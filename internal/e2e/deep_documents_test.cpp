// Hostile depths reach the program in answers and in files. What it keeps
// untyped may nest 512 levels: deeper ends the command with an error (never a
// signal) before anything is written, and the deepest it keeps passes every
// step after reading: printing, templates and writing back.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::e2e::deep {
namespace {

using clitest::Case;
using clitest::CaseFile;
using clitest::kProject;
using clitest::Route;
using clitest::Sent;

// The deepest nesting an untyped value may hold; kDeepest + 1 is the first depth that must fail.
constexpr int kDeepest = 512;
const std::string kConfigPath = std::string("/api/public/v1.0/groups/") + kProject + "/automationConfig";
const std::string kIndexes = std::string("/api/cirra/v1.0/groups/") + kProject + "/clusters/c1/fts/indexes";
const std::string kIndexID = "61a1b2c3d4e5f6a7b8c9d0e1";
// A JSON error names the limit. A YAML alias cycle fails inside the YAML reader, with a different
// message.
const std::string kTooDeep = "Error: JSON nested deeper than 512 levels\n";
const std::string kYamlTooDeep = "Error: yaml: document nested too deeply\n";

// Nested(3) is "[[[]]]", one level per bracket pair.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// An automation document of replica set rs1 with one process, and a key the
// program does not model holding value.
std::string Automation(const std::string& value) {
  // "zDeep" is a key the program does not model, so its value is kept untyped and must travel
  // unchanged back into a PUT.
  return R"({"processes":[{"args2_6":{"net":{"port":27017},"replication":{"replSetName":"rs1"}},"disabled":false,)"
         R"("hostname":"h0","manualMode":false,"name":"rs1_0","processType":"tessod"}],)"
         R"("replicaSets":[{"_id":"rs1","members":[{"_id":0,"host":"rs1_0"}]}],"version":1,"zDeep":)" +
         value + "}";
}

// A search index whose field "a" holds value.
std::string Index(const std::string& value) {
  // The value sits at mappings.fields.a, a field of the search index that is kept untyped.
  return R"({"collectionName":"o","database":"d","mappings":{"dynamic":false,"fields":{"a":)" + value +
         R"(}},"name":"idx"})";
}

std::vector<std::string> Corvane(std::vector<std::string> args) { return clitest::Under("corvane", std::move(args)); }

// Puts the search-indexes command words first and --clusterName c1 last.
std::vector<std::string> Indexes(std::vector<std::string> args) {
  args.insert(args.begin(), {"cirra", "clusters", "search", "indexes"});
  args.insert(args.end(), {"--clusterName", "c1"});
  return args;
}

// Expected requests hold only the GET, so a restart that reads a too-deep document never sends its
// PUT. File cases expect no requests at all.
TEST(DeepDocuments, TooDeepAnAnswerOrAFileEndsTheCommandBeforeItWrites) {
  const Sent get_config{"GET", kConfigPath, ""};
  const Sent get_index{"GET", kIndexes + "/" + kIndexID, ""};
  auto config = [](int depth) { return Route{"GET", kConfigPath, {200, Automation(Nested(depth))}}; };
  const Route index{"GET", kIndexes + "/" + kIndexID, {200, Index(Nested(50000))}};
  // These files are written into the sandbox before each run.
  const std::vector<CaseFile> files = {
      {"deep.json", Index(Nested(100000))},
      // An alias to its own ancestor, in a field kept untyped and under an unknown key.
      {"cycle.yaml", "&a\nname: idx\ndatabase: d\ncollectionName: o\nmappings:\n  fields: *a\n"},
      {"self.yaml", "&a\nversion: 1\nself: *a\n"}};
  // 50000 and 200000 levels test that a very deep input ends in the error rather than in a crash;
  // kDeepest + 1 tests the exact edge.
  const std::vector<Case> cases = {
      {"printed as json", Corvane({"automation", "describe", "-o", "json"}), {config(50000)}, {get_config}, "", 1,
       kTooDeep},
      {"printed at all", Corvane({"automation", "describe"}), {config(200000)}, {get_config}, "", 1, kTooDeep},
      {"written back", Corvane({"clusters", "restart", "rs1", "--force"}), {config(50000)}, {get_config}, "", 1,
       kTooDeep},
      {"one level too deep", Corvane({"automation", "describe", "-o", "json"}), {config(kDeepest + 1)},
       {get_config}, "", 1, kTooDeep},
      {"printed by a template", Indexes({"describe", kIndexID, "-o", "go-template={{.Mappings}}"}), {index},
       {get_index}, "", 1, kTooDeep},
      {"a json file", Indexes({"create", "--file", "deep.json"}), {}, {}, "", 1, kTooDeep},
      {"a yaml file with an alias to its ancestor", Indexes({"create", "--file", "cycle.yaml"}), {}, {}, "", 1,
       kYamlTooDeep},
      {"the same under an unknown key", Corvane({"automation", "update", "--file", "self.yaml"}), {}, {}, "", 1,
       kYamlTooDeep},
  };
  for (const Case& c : cases) clitest::RunCase(c, kProject, files);
}

// The manifest comes from a second service without authentication, named by a profile line. The
// main service must receive nothing.
TEST(DeepDocuments, TooDeepAVersionManifestIsNotSent) {
  clitest::FakeService server;
  clitest::FakeService site(clitest::kNoAuth);
  site.On("GET", "/static/version_manifest/6.0.json", {200, R"({"versions":[],"future":)" + Nested(100000) + "}"});
  clitest::CliSandbox sandbox(server.BaseURL(), kProject,
                              "  corvane_version_manifest_url = \"" + site.BaseURL() + "\"\n");
  clitest::CliResult result = sandbox.Run({"corvane", "versionManifest", "update", "6.0", "--force"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.err, kTooDeep);
  EXPECT_TRUE(server.Requests().empty());
}

// One fake serves the automation GET, its PUT and the index GET, so the three runs share the same
// sandbox.
TEST(DeepDocuments, TheDeepestValueKeptPassesEveryStepAfterReading) {
  const std::string deepest = Nested(kDeepest);
  clitest::FakeService fake;
  fake.On("GET", kConfigPath, {200, Automation(deepest)});
  fake.On("PUT", kConfigPath, {200, "{}"});
  fake.On("GET", kIndexes + "/" + kIndexID, {200, Index(deepest)});
  clitest::CliSandbox sandbox(fake.BaseURL(), kProject);

  clitest::CliResult printed = sandbox.Run(Corvane({"automation", "describe", "-o", "json"}));
  EXPECT_EQ(printed.exit_status, 0) << printed.err;
  // JSON printing puts a space after the colon.
  EXPECT_NE(printed.out.find(R"("zDeep": [)"), std::string::npos);

  clitest::CliResult restarted = sandbox.Run(Corvane({"clusters", "restart", "rs1", "--force"}));
  EXPECT_EQ(restarted.exit_status, 0) << restarted.err;
  const auto requests = fake.Requests();
  ASSERT_EQ(requests.back().method, "PUT");
  // The PUT body is compact, and the deepest value must be followed directly by the document's
  // closing brace.
  EXPECT_NE(requests.back().body.find(R"("zDeep":)" + deepest + "}"), std::string::npos);

  clitest::CliResult templated =
      sandbox.Run(Indexes({"describe", kIndexID, "-o", "go-template={{.Mappings.Fields}}"}));
  EXPECT_EQ(templated.exit_status, 0) << templated.err;
  // The template prints the field map in map[key:value] form, with the nested arrays in the same
  // bracket form as the JSON.
  EXPECT_EQ(templated.out, "map[a:" + deepest + "]");
}

}  // namespace
}  // namespace tessocli::e2e::deep
