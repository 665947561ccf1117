/*
 * Checks that the automation document survives a read followed by a whole write: every key read
 * comes back, unknown keys keep their order, large integers stay exact, and present-but-empty
 * values are written as they were read. Edits made in memory must land in that text beside the
 * keys the records do not model. YAML input must accept both JSON keys and lower-case field names.
 * The position search over optional processes is checked for where it stops. The service is
 * checked for each request's method, target and body against a fake that records requests and
 * plays back answers set in advance.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "corvmgr/automation_service.h"
#include "corvmgr/client.h"
#include "corvmgr/search.h"
#include "internal/clitest/client_fake.h"
#include "internal/wire/json.h"
#include "internal/wire/yaml.h"

namespace tessocli::corvmgr {
namespace {

// Project identifier used in every request path of the service tests.
constexpr const char* kGroup = "5e2211c17a3e5a48f5497de3";

// Reads the sample document under TESSOCLI_SOURCE_DIR into one string; the stream is not checked,
// so a missing file yields an empty text.
std::string ReadDocument() {
  std::ifstream in(std::string(TESSOCLI_SOURCE_DIR) + "/corvmgr/testdata/automation_config.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every key of `read` comes back in `written` with the same value; arrays
// element by element. `written` may hold more (a send key written as null).
void ExpectKeeps(const nlohmann::json& read, const nlohmann::json& written, const std::string& at) {
  // Recurses through objects by key, so neither key order nor extra keys in `written` can fail it;
  // order is checked separately by searching the body text.
  if (read.is_object()) {
    ASSERT_TRUE(written.is_object()) << at;
    for (const auto& [key, value] : read.items()) {
      ASSERT_TRUE(written.contains(key)) << at << "/" << key << " was lost";
      ExpectKeeps(value, written.at(key), at + "/" + key);
    }
  } else if (read.is_array()) {
    ASSERT_TRUE(written.is_array()) << at;
    // Arrays must match in length, so a dropped element, null ones included, fails here even
    // though extra object keys are allowed.
    ASSERT_EQ(read.size(), written.size()) << at;
    for (std::size_t i = 0; i < read.size(); ++i) ExpectKeeps(read[i], written[i], at + "/" + std::to_string(i));
  } else {
    EXPECT_EQ(read, written) << at;  // numbers compare by value: 1.0 == 1
  }
}

TEST(AutomationConfig, ReadAndWrittenBackKeepsEveryKeyItRead) {
  const std::string text = ReadDocument();
  AutomationConfig config;
  ASSERT_TRUE(wire::Decode(text, config));
  // EncodeBody is the request-body form, which keeps read order and present keys; EncodeOutput
  // further down is the printed form.
  auto body = wire::EncodeBody(wire::RefOf(config));
  ASSERT_TRUE(body) << body.error().Message();
  ExpectKeeps(nlohmann::json::parse(text), nlohmann::json::parse(*body), "");

  // Integers beyond 2^53 stay exact, in modelled and unknown fields and in maps.
  EXPECT_EQ(config.Version, 9007199254740993);
  // Searching the body text checks the digits as written rather than a value after parsing.
  EXPECT_NE(body->find("\"topFuture\":9007199254740993"), std::string::npos);
  EXPECT_NE(body->find("\"ttlMonitorSleepSecs\":9007199254740993"), std::string::npos);
  EXPECT_NE(body->find("\"memberFuture\":9007199254740993"), std::string::npos);
  // Unknown keys keep their order; a whole priority is written without a fraction.
  EXPECT_LT(body->find("\"topFuture\""), body->find("\"anotherTopFuture\""));
  // The trailing comma pins the whole token: 1 matches, while 1.0 or 10 would not.
  EXPECT_NE(body->find("\"priority\":1,"), std::string::npos);

  // Whole-map sections and the objects inside them keep the order read, and
  // integers at both ends of the 64-bit ranges stay exact.
  EXPECT_NE(body->find(R"("setParameter":{"ttlMonitorSleepSecs":9007199254740993,)"
                       R"("enableLocalhostAuthBypass":false,"logComponentVerbosity":{"verbosity":1,)"
                       R"("storage":{"verbosity":2,"journal":{"verbosity":0}}},)"
                       R"("maxUnsigned":18446744073709551615,"minSigned":-9223372036854775808})"),
            std::string::npos) << *body;
  // These whole-map sections keep the document's order, here name before directoryUrl, rather than
  // sorted order.
  EXPECT_NE(body->find(R"("agentVersion":{"name":"12.0.4.7554-1","directoryUrl":)"), std::string::npos);
  EXPECT_NE(body->find(R"("options":{"downloadBaseWindows":"C:\\tessera","downloadBase":)"), std::string::npos);
  // Printed output shows them sorted, as it always has.
  auto printed = wire::EncodeOutput(wire::RefOf(config)).value();
  // The printed form sorts the same map, so the directoryUrl key comes before the name's value.
  EXPECT_LT(printed.find("\"directoryUrl\""), printed.find("\"12.0.4.7554-1\""));
  EXPECT_LT(printed.find("\"enableLocalhostAuthBypass\""), printed.find("\"ttlMonitorSleepSecs\""));

  // Present-but-empty values of omit fields go back as they came.
  EXPECT_NE(body->find("\"autoAuthMechanisms\":[]"), std::string::npos);
  // Each of these is a zero, false or empty value that an omit field would drop had it not been
  // present when read.
  EXPECT_NE(body->find("\"expireAfterSeconds\":0"), std::string::npos);
  EXPECT_NE(body->find("\"logAppend\":false"), std::string::npos);
  EXPECT_NE(body->find("\"uiBaseUrl\":\"\""), std::string::npos);

  // A second cycle writes the same text.
  AutomationConfig again;
  // Decoding the written body and encoding it again must give identical bytes, so nothing drifts
  // across repeated read-modify-write cycles.
  ASSERT_TRUE(wire::Decode(*body, again));
  EXPECT_EQ(wire::EncodeBody(wire::RefOf(again)).value(), *body);
}

TEST(AutomationConfig, EditsKeepWhatTheProgramDoesNotModel) {
  AutomationConfig config;
  ASSERT_TRUE(wire::Decode(ReadDocument(), config));
  // Processes holds optionals, so the element at index 1 must be present in the sample.
  config.Processes[1]->Disabled = false;
  // Appended after the sample's single wanted user, so it lands at index 1 below.
  config.Auth.UsersWanted.push_back(TesseraUser{.Database = "shop", .Username = "app"});
  // A key added to a section read in order goes last; an erased one is gone.
  wire::Map<wire::Any>& parameters = config.Processes[0]->Args26.SetParameter;
  parameters["aNewParameter"].Emplace() = 1;
  parameters.erase("maxUnsigned");
  // Erasing maxUnsigned and reassigning minSigned leaves minSigned at its read position, so the
  // expected tail runs journal, minSigned, aNewParameter.
  parameters["minSigned"].Emplace() = 0;
  const std::string body = wire::EncodeBody(wire::RefOf(config)).value();
  EXPECT_NE(body.find(R"("journal":{"verbosity":0}}},"minSigned":0,"aNewParameter":1})"), std::string::npos) << body;
  auto written = nlohmann::json::parse(body);

  EXPECT_EQ(written["processes"][1]["disabled"], false);
  // processFuture is unknown to Process and must come back with its nested object intact.
  EXPECT_EQ(written["processes"][0]["processFuture"], (nlohmann::json{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(written["auth"]["usersWanted"][0]["userOrigin"], "cli");
  EXPECT_EQ(written["auth"]["usersWanted"][1]["user"], "app");
  // A record made in memory has nothing read, so its empty omit keys stay out.
  EXPECT_FALSE(written["auth"]["usersWanted"][1].contains("pwd"));
}

TEST(AutomationConfig, YamlTakesJsonKeysAndLowerCaseFieldNames) {
  const char* yaml = R"(
replicaSets:
  - _id: rs0
    members: [{_id: 0, host: rs0-a, priority: 1, votes: 1}]
processes:
  - name: rs0-a
    args26: {net: {port: 27017}}
  - name: rs0-b
    args2_6: {net: {port: 27018}, futureSection: {a: 1}}
sharding:
  - ~
  - name: shop
tesseraVersions:
  - name: 7.0.2
    builds: [{platform: linux, modules: [enterprise]}]
version: 3
)";
  AutomationConfig config;
  auto status = wire::DecodeYAML(yaml, config);
  ASSERT_TRUE(status) << status.error().Message();
  ASSERT_EQ(config.ReplicaSets.size(), 1u);
  EXPECT_EQ(config.ReplicaSets[0]->ID, "rs0");
  EXPECT_EQ(config.ReplicaSets[0]->Members[0].Host, "rs0-a");
  ASSERT_EQ(config.Processes.size(), 2u);
  // The first process used the field-style key args26 and the second the JSON key args2_6; both
  // land in Args26.
  EXPECT_EQ(config.Processes[0]->Args26.NET.Port, 27017);
  EXPECT_EQ(config.Processes[1]->Args26.NET.Port, 27018);
  // futureSection is not a field of Args26, so it is held in Rest instead of being dropped.
  EXPECT_NE(config.Processes[1]->Args26.Rest.Unknown("futureSection"), nullptr);
  // A null element stays absent.
  ASSERT_EQ(config.Sharding.size(), 2u);
  // The `~` element keeps its slot as an empty optional, so the named cluster stays at position 1.
  EXPECT_FALSE(config.Sharding[0].has_value());
  EXPECT_EQ(config.Sharding[1]->Name, "shop");
  EXPECT_EQ(config.Version, 3);
  // Nested mappings of a section that passes through whole go into the body.
  auto body = wire::EncodeBody(wire::RefOf(config));
  ASSERT_TRUE(body) << body.error().Message();
  // The nested keys come out sorted (modules before platform), so the YAML mapping order is not
  // kept.
  EXPECT_NE(body->find(R"("builds":[{"modules":["enterprise"],"platform":"linux"}])"), std::string::npos) << *body;
}

// An absent element is never given to the predicate and never matches, but
// counts in the positions.
TEST(AutomationSearch, FirstMatchStopsCallingThePredicate) {
  wire::List<std::optional<Process>> none;
  EXPECT_EQ(search::Processes(none, [](const Process&) { return true; }), search::Found(0, false));

  // A leading absent element, then a, b and c; the first Cluster x match is b, at index 2.
  wire::List<std::optional<Process>> three{
      std::nullopt, Process{.Name = "a"}, Process{.Cluster = "x", .Name = "b"}, Process{.Cluster = "x", .Name = "c"}};
  int calls = 0;
  auto found = search::Processes(three, [&](const Process& p) {
    ++calls;
    return p.Cluster == "x";
  });
  EXPECT_EQ(found, search::Found(2, true));
  // The absent element is skipped and the search stops at b, so c is never seen.
  EXPECT_EQ(calls, 2);
  // With no match, the position is the list length, 4, counting the absent element.
  EXPECT_EQ(search::Processes(three, [](const Process& p) { return p.Name == "z"; }), search::Found(4, false));
  // The predicate would accept anything, yet a lone absent element gives position 1 and no match.
  EXPECT_EQ(search::Processes(wire::List<std::optional<Process>>{std::nullopt}, [](const Process&) { return true; }),
            search::Found(1, false));
}

using AutomationServer = clitest::ClientFake<New, SetBaseURL>;

TEST(AutomationService, SendsEachRequest) {
  AutomationServer server;
  Context ctx = Context::Background();
  AutomationService& automation = *server.client().Automation;
  const std::string base = std::string("/api/public/v1.0/groups/") + kGroup;
  struct Row {
    const char* name;
    std::function<bool()> call;
    std::string method, target;
  };
  const Row rows[] = {
      {"config", [&] { return bool(automation.GetConfig(ctx, kGroup)); }, "GET", base + "/automationConfig"},
      {"status", [&] { return bool(automation.GetStatus(ctx, kGroup)); }, "GET", base + "/automationStatus"},
      {"backup agent", [&] { return bool(automation.GetBackupAgentConfig(ctx, kGroup)); }, "GET",
       base + "/automationConfig/backupAgentConfig"},
      {"monitoring agent", [&] { return bool(automation.GetMonitoringAgentConfig(ctx, kGroup)); }, "GET",
       base + "/automationConfig/monitoringAgentConfig"},
  };
  // Each row checks only the last recorded request, which must be its own call's and must have an
  // empty body.
  for (const Row& row : rows) {
    EXPECT_TRUE(row.call()) << row.name;
    EXPECT_EQ(server.Requests().back().method, row.method) << row.name;
    EXPECT_EQ(server.Requests().back().target, row.target) << row.name;
    EXPECT_EQ(server.Requests().back().body, "") << row.name;
  }

  server.Answer({200, R"({"automationAgentVersion":"12.0.4","lenswayVersion":"1.9.2"})"});
  auto agent = automation.UpdateAgentVersion(ctx, kGroup);
  ASSERT_TRUE(agent);
  // Brace order follows the record's fields: the automation agent version first, then the other
  // version.
  EXPECT_EQ(*agent, (AutomationConfigAgent{"12.0.4", "1.9.2"}));
  EXPECT_EQ(server.Requests().back().method, "POST");
  EXPECT_EQ(server.Requests().back().target, base + "/automationConfig/updateAgentVersions");
  EXPECT_EQ(server.Requests().back().body, "");

  AutomationConfig config;
  ASSERT_TRUE(wire::Decode(ReadDocument(), config));
  // UpdateConfig still succeeds on a reply that is not JSON, so it does not decode the reply.
  server.Answer({200, "not json: the answer is not read"});
  ASSERT_TRUE(automation.UpdateConfig(ctx, kGroup, &config));
  EXPECT_EQ(server.Requests().back().method, "PUT");
  EXPECT_EQ(server.Requests().back().target, base + "/automationConfig");
  // The sent body must equal the record's own EncodeBody output, the same encoder the round-trip
  // tests use.
  EXPECT_EQ(server.Requests().back().body, wire::EncodeBody(wire::RefOf(config)).value());

  // Counting requests before the refused calls shows that an empty project ID is rejected before
  // anything is sent.
  const std::size_t sent = server.Requests().size();
  EXPECT_EQ(automation.GetConfig(ctx, "").error().Message(), "groupID is invalid because must be set");
  EXPECT_FALSE(automation.UpdateConfig(ctx, "", &config));
  EXPECT_EQ(server.Requests().size(), sent);
}

TEST(AutomationService, StatusDecodesEachProcess) {
  AutomationServer server;
  // The goal version is above 2^53, so the status must decode it exactly.
  server.Answer({200, R"({"goalVersion":9007199254740993,"processes":[{"hostname":"h1","name":"rs0-a",
    "lastGoalVersionAchieved":4,"plan":["Download","Start"],"errorCode":0}]})"});
  auto status = server.client().Automation->GetStatus(Context::Background(), kGroup);
  ASSERT_TRUE(status) << status.error().Message();
  EXPECT_EQ(status->GoalVersion, 9007199254740993);
  ASSERT_EQ(status->Processes.size(), 1u);
  EXPECT_EQ(status->Processes[0].Plan, (Texts{"Download", "Start"}));
  // ErrorCode is optional, so this passes only if the present 0 was read as a set zero and not
  // left absent.
  EXPECT_EQ(status->Processes[0].ErrorCode, 0);
}

}  // namespace
}  // namespace tessocli::corvmgr
