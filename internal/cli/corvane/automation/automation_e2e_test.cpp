// The automation commands run as the built program under `corvane` and
// `ambrel` against a fake service that demands digest authentication: the
// exact requests they send, what they print, and how they fail.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

const std::string kGroup = std::string("/api/public/v1.0/groups/") + kProject;
const std::string kConfigPath = kGroup + "/automationConfig";
const std::string kStatusPath = kGroup + "/automationStatus";

std::vector<std::string> Corvane(std::vector<std::string> args) {
  return Under("corvane", Under("automation", std::move(args)));
}
std::vector<std::string> Ambrel(std::vector<std::string> args) {
  return Under("ambrel", Under("automation", std::move(args)));
}

// A small document with a key the program does not model at two levels.
const std::string kSmallConfig =
    R"({"version":3,"processes":[{"name":"p1","hostname":"h1","processType":"tesserad","processFuture":{"b":1,"a":2}}],)"
    R"("replicaSets":[{"_id":"rs0","members":[{"_id":0,"host":"p1","priority":1,"votes":1}]}],)"
    R"("auth":{"usersWanted":[{"user":"u","db":"admin"}]},"topFuture":9007199254740993})";

const std::string kStatus =
    R"({"goalVersion":5,"processes":[{"hostname":"h1","name":"p1","lastGoalVersionAchieved":4,"plan":["Start"]}]})";

TEST(AutomationProgram, PrintTheDocumentAndTheStatus) {
  const Route config{"GET", kConfigPath, {200, kSmallConfig}};
  const Route status{"GET", kStatusPath, {200, kStatus}};
  const Sent get_config{"GET", kConfigPath, ""};
  const Sent get_status{"GET", kStatusPath, ""};
  const std::vector<Case> cases = {
      {"describe points at json without a line end", Corvane({"describe"}), {config}, {get_config}, "use json output"},
      {"describe by json path", Corvane({"show", "-o", "json-path=$.processes[0].processFuture.a"}), {config},
       {get_config}, "2\n"},
      {"describe by template", Ambrel({"describe", "-o", "go-template={{range .Processes}}{{.Name}}@{{.Hostname}}{{end}}"}),
       {config}, {get_config}, "p1@h1"},
      {"status in its plain text form", Corvane({"status"}), {status}, {get_status},
       "map[goalVersion:5 processes:[map[hostname:h1 lastGoalVersionAchieved:4 name:p1 plan:[Start]]]]\n"},
      {"status as json", Ambrel({"status", "-o", "json"}), {status}, {get_status},
       "{\n  \"processes\": [\n    {\n      \"hostname\": \"h1\",\n      \"lastGoalVersionAchieved\": 4,\n"
       "      \"name\": \"p1\",\n      \"plan\": [\n        \"Start\"\n      ]\n    }\n  ],\n  \"goalVersion\": 5\n}\n"},
      {"status by json path", Corvane({"status", "-o", "json-path=$.processes[0].plan"}), {status}, {get_status},
       "[Start]\n"},
      {"status by template", Corvane({"status", "-o", "go-template={{.GoalVersion}}"}), {status}, {get_status}, "5"},
      {"a deployment with no process is done at the first poll", Corvane({"watch"}),
       {{"GET", kStatusPath, {200, R"({"goalVersion":2,"processes":[]})"}}}, {get_status},
       "\nChanges deployed successfully\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

// The same document as YAML, once by its JSON keys and once by its records'
// field names in lower case (`_id` of a member is the field ID, `user` of a
// user the field Username).
const std::string kSmallYAMLByJSONKeys =
    "version: 3\n"
    "processes:\n"
    "  - {name: p1, hostname: h1, processType: tesserad, processFuture: {b: 1, a: 2}}\n"
    "replicaSets:\n"
    "  - _id: rs0\n"
    "    members: [{_id: 0, host: p1, priority: 1, votes: 1}]\n"
    "auth:\n"
    "  usersWanted: [{user: u, db: admin}]\n"
    "topFuture: 9007199254740993\n";
const std::string kSmallYAMLByFieldNames =
    "version: 3\n"
    "processes:\n"
    "  - {name: p1, hostname: h1, processtype: tesserad, processFuture: {b: 1, a: 2}}\n"
    "replicasets:\n"
    "  - id: rs0\n"
    "    members: [{id: 0, host: p1, priority: 1, votes: 1}]\n"
    "auth:\n"
    "  userswanted: [{username: u, database: admin}]\n"
    "topFuture: 9007199254740993\n";

TEST(AutomationProgram, UpdateSendsTheFileWholeThenPointsAtTheDeployment) {
  // Nothing is read first: fields the file leaves out go as the document
  // encodes absence, and what the program does not model goes back in order.
  const std::string body =
      R"({"auth":{"authoritativeSet":false,"autoAuthMechanism":"","autoAuthRestrictions":null,"disabled":false,)"
      R"("usersDeleted":null,"usersWanted":[{"authenticationRestrictions":null,"db":"admin","roles":null,"user":"u"}]},)"
      R"("backupVersions":null,"balancer":null,"cpsModules":null,"indexConfigs":null,"tessosqlds":null,)"
      R"("onlineArchiveModules":null,"tessots":null,"options":null,)"
      R"("processes":[{"args2_6":{"net":{},"systemLog":{}},"disabled":false,"hostname":"h1","manualMode":false,)"
      R"("name":"p1","processType":"tesserad","processFuture":{"b":1,"a":2}}],)"
      R"("replicaSets":[{"_id":"rs0","members":[{"_id":0,"arbiterOnly":false,"buildIndexes":false,"hidden":false,)"
      R"("host":"p1","priority":1,"votes":1}]}],"roles":null,"sharding":null,"version":3,"topFuture":9007199254740993})"
      "\n";
  const Route put{"PUT", kConfigPath, {200, "{}"}};
  const std::vector<Sent> sent = {{"PUT", kConfigPath, body}};
  const std::vector<CaseFile> files = {
      {"doc.json", kSmallConfig}, {"doc.yaml", kSmallYAMLByJSONKeys}, {"doc.yml", kSmallYAMLByFieldNames},
      {"doc.txt", kSmallConfig},  {"doc", kSmallConfig},           {"bad.yaml", "version: many\n"}};
  // The profile's corvane_url, used unchanged, and the project.
  const std::string applied =
      std::string("Changes are being applied, please check ") + kBaseURLMark + "v2/" + kProject +
      "#deployment/topology for status\n";
  const std::vector<Case> cases = {
      {"json file", Corvane({"update", "--file", "doc.json"}), {put}, sent, applied},
      {"yaml file by json keys", Corvane({"update", "-f", "doc.yaml"}), {put}, sent, applied},
      {"yaml file by lower-case field names", Ambrel({"update", "-f", "doc.yml"}), {put}, sent, applied},
      {"extra arguments are ignored", Corvane({"update", "one", "-f", "doc.json", "two"}), {put}, sent, applied},
      {"txt file", Corvane({"update", "-f", "doc.txt"}), {put}, {}, "", 1, "Error: unsupported file type: txt\n"},
      {"no extension", Corvane({"update", "-f", "doc"}), {put}, {}, "", 1,
       "Error: filename: doc requires valid extension\n"},
      {"undecodable file", Corvane({"update", "-f", "bad.yaml"}), {put}, {}, "", 1,
       "Error: yaml: line 1: cannot decode scalar many into field AutomationConfig.version of type int64\n"},
      {"no file flag", Corvane({"update"}), {put}, {}, "", 1, "Error: required flag(s) \"file\" not set\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject, files);
}

TEST(AutomationProgram, ArgumentRuleAndProjectCheckStopBeforeAnyRequest) {
  const std::vector<Case> cases = {
      {"describe takes no argument", Corvane({"describe", "x"}), {}, {}, "", 1,
       "Error: \"tessocli corvane automation describe\" accepts no arguments\n\n"
       "Usage:  tessocli corvane automation describe [flags]\n"},
      {"malformed project", Ambrel({"status", "--projectId", "abc"}), {}, {}, "", 1,
       "Error: the provided value 'abc' is not a valid Id\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

// An API error ends the command with the client's message, which names the
// fake's address; a refused update prints no message.
TEST(AutomationProgram, ApiErrorsEndTheCommandWithTheirMessage) {
  struct ApiCase {
    std::vector<std::string> args;
    std::string method;
    std::string path;
    int status;
    std::string answer;
    std::string message;
  };
  const std::vector<ApiCase> cases = {
      {Corvane({"update", "-f", "doc.json"}), "PUT", kConfigPath, 409,
       R"({"detail":"Another session changed the configuration.","error":409,"errorCode":"CONFLICT","reason":"Conflict"})",
       ": 409 (request \"CONFLICT\") Another session changed the configuration.\n"},
      {Ambrel({"describe"}), "GET", kConfigPath, 404,
       R"({"detail":"No group.","error":404,"errorCode":"GROUP_NOT_FOUND","reason":"Not Found"})",
       ": 404 (request \"GROUP_NOT_FOUND\") No group.\n"},
      {Corvane({"status"}), "GET", kStatusPath, 404,
       R"({"detail":"No group.","error":404,"errorCode":"GROUP_NOT_FOUND","reason":"Not Found"})",
       ": 404 (request \"GROUP_NOT_FOUND\") No group.\n"},
  };
  for (const ApiCase& c : cases) {
    SCOPED_TRACE(c.args[2]);
    FakeService fake;
    fake.On(c.method, c.path, {c.status, c.answer});
    CliSandbox sandbox(fake.BaseURL(), kProject);
    sandbox.WriteFile("doc.json", kSmallConfig);
    CliResult result = sandbox.Run(c.args);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Error: " + c.method + " " + fake.BaseURL() + c.path.substr(1) + c.message);
    EXPECT_EQ(fake.Requests().size(), 1u);
  }
}

std::string ReadFixture() {
  std::ifstream in(std::string(TESSOCLI_SOURCE_DIR) + "/corvmgr/testdata/automation_config.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// What describe prints as JSON, given back to update as a JSON file or as a
// YAML file (JSON is YAML, so its keys are the JSON keys), is sent back with
// every key of the server's document: unknown keys at every level, integers
// beyond 2^53 exactly, present-but-empty values.
TEST(AutomationProgram, DescribedDocumentGoesBackWhole) {
  const std::string fixture = ReadFixture();
  FakeService fake;
  fake.On("GET", kConfigPath, {200, fixture});
  fake.On("PUT", kConfigPath, {200, "{}"});
  CliSandbox sandbox(fake.BaseURL(), kProject);
  CliResult described = sandbox.Run(Corvane({"describe", "-o", "json"}));
  ASSERT_EQ(described.exit_status, 0) << described.err;
  EXPECT_TRUE(described.out.starts_with("{\n  \"")) << "indented JSON";

  for (const std::string file : {"doc.json", "doc.yaml"}) {
    SCOPED_TRACE(file);
    sandbox.WriteFile(file, described.out);
    CliResult updated = sandbox.Run(Ambrel({"update", "--file", file}));
    ASSERT_EQ(updated.exit_status, 0) << updated.err;
    const auto requests = fake.Requests();
    ASSERT_EQ(requests.back().method, "PUT");
    const std::string& body = requests.back().body;
    // Keys the record adds (absent fields it always sends) are the only difference.
    for (const auto& change : nlohmann::json::diff(nlohmann::json::parse(fixture), nlohmann::json::parse(body))) {
      EXPECT_EQ(change["op"], "add") << change.dump();
    }
    EXPECT_EQ(Count(body, "9007199254740993"), Count(fixture, "9007199254740993"));
  }
  EXPECT_EQ(fake.Requests().size(), 3u);
}

}  // namespace
}  // namespace tessocli::clitest
