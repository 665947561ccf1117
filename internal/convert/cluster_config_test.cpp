/*
 * Tests the conversions between cluster descriptions and the automation configuration document,
 * and reading a description from JSON or YAML. Descriptions are written as JSON text and decoded
 * with Read. PatchAutomationConfig merges them into a document, which Json encodes again so checks
 * use the wire keys. FromAutomationConfig tests describe a document, then check both the
 * descriptions and what stays in the document. A generated name counts the document's processes
 * before a replica set is merged, plus the process's position in that set.
 */
#include "internal/convert/cluster_config.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "corvmgr/automation_records.h"
#include "internal/wire/json.h"
#include "internal/wire/yaml.h"

namespace tessocli::convert {
namespace {

using corvmgr::AutomationConfig;
using nlohmann::json;

// A decoding failure is a non-fatal expectation and the partly filled value is still returned, so
// the test goes on and fails at its own checks.
template <class T>
T Read(const std::string& text) {
  T value;
  auto decoded = wire::Decode(text, value);
  EXPECT_TRUE(decoded) << decoded.error().Message();
  return value;
}

// Encodes the document and parses it back, so checks read wire keys such as args2_6 and
// replicaSets rather than record fields.
json Json(const AutomationConfig& config) { return json::parse(wire::EncodeBody(wire::RefOf(config)).value()); }

// Process descriptions of hosts <host>0..<host>(n-1), ports 27017, without names.
std::string Members(int n, const std::string& host = "h") {
  std::string out;
  for (int i = 0; i < n; ++i) {
    // Members(2, "a") gives {"hostname":"a0","port":27017},{"hostname":"a1","port":27017}; the
    // comma goes before every entry but the first.
    out += (i ? "," : "") + std::string(R"({"hostname":")") + host + std::to_string(i) + R"(","port":27017})";
  }
  return out;
}

ClusterConfig ReplicaSet(const std::string& name, int members, const std::string& fcv = "4.2") {
  return Read<ClusterConfig>(R"({"name":")" + name + R"(","featureCompatibilityVersion":")" + fcv +
                             R"(","version":"4.2.1","processes":[)" + Members(members) + "]}");
}

TEST(PatchAutomationConfig, NewReplicaSetGetsNamesMembersAndDefaults) {
  AutomationConfig config;
  auto rs = ReplicaSet("rs1", 3);
  ASSERT_TRUE(PatchAutomationConfig(rs, config));
  const json doc = Json(config);

  ASSERT_EQ(doc["processes"].size(), 3u);
  const json& members = doc["replicaSets"][0]["members"];
  for (int i = 0; i < 3; ++i) {
    const json& p = doc["processes"][i];
    // With an empty document the generated name is the set name, an underscore and the position:
    // rs1_0, rs1_1, rs1_2.
    EXPECT_EQ(p["name"], "rs1_" + std::to_string(i));
    EXPECT_EQ(p["processType"], "tessod");
    EXPECT_EQ(p["authSchemaVersion"], 5);
    EXPECT_EQ(p["logRotate"]["sizeThresholdMB"], 1000);
    EXPECT_EQ(p["logRotate"]["timeThresholdHrs"], 24);
    EXPECT_EQ(p["args2_6"]["systemLog"]["destination"], "file");
    EXPECT_EQ(p["args2_6"]["replication"]["replSetName"], "rs1");
    EXPECT_TRUE(p["args2_6"].contains("storage"));
    EXPECT_EQ(members[i]["_id"], i);
    EXPECT_EQ(members[i]["host"], p["name"]);
    EXPECT_EQ(members[i]["priority"], 1);
    EXPECT_EQ(members[i]["votes"], 1);
    EXPECT_EQ(members[i]["buildIndexes"], true);
  }
  EXPECT_EQ(doc["replicaSets"][0]["protocolVersion"], "1");
  EXPECT_EQ(rs.Processes[2]->Name, "rs1_2");  // the description is settled too
}

TEST(PatchAutomationConfig, ProtocolVersionAndItsFailures) {
  struct Case {
    std::string fcv;
    std::string want;  // protocol version, or the error message
  };
  // FCV 3.6 gives protocol version "0", 4.0 gives "1", and an empty FCV fails with the message
  // shown; the ternary compares whichever of the two applies.
  for (const Case& c : {Case{"3.6", "0"}, Case{"4.0", "1"}, Case{"", "no featureCompatibilityVersion available"}}) {
    AutomationConfig config;
    auto rs = ReplicaSet("rs1", 1, c.fcv);
    auto status = PatchAutomationConfig(rs, config);
    EXPECT_EQ(status ? config.ReplicaSets.at(0)->ProtocolVersion : status.error().Message(), c.want) << c.fcv;
  }
  AutomationConfig config;
  auto bad = ReplicaSet("rs1", 1, "four");
  EXPECT_FALSE(PatchAutomationConfig(bad, config));
  EXPECT_TRUE(config.Processes.empty());
}

TEST(PatchAutomationConfig, GrowingAReplicaSetKeepsNamesAndIdsDistinctAndCarriesSettings) {
  AutomationConfig config;
  auto first = ReplicaSet("rs1", 3);
  ASSERT_TRUE(PatchAutomationConfig(first, config));
  // What the description does not say stays.
  config.ReplicaSets[0]->Settings["chainingAllowed"].Emplace() = false;
  config.ReplicaSets[0]->WriteConcernMajorityJournalDefault = "true";
  config.Processes[1]->Args26.SNMP["enabled"].Emplace() = true;

  auto grown = ReplicaSet("rs1", 5);
  ASSERT_TRUE(PatchAutomationConfig(grown, config));
  const json doc = Json(config);
  ASSERT_EQ(doc["processes"].size(), 5u);
  std::set<std::string> names;
  std::set<std::int64_t> ids;
  for (const auto& p : doc["processes"]) names.insert(p["name"]);
  for (const auto& m : doc["replicaSets"][0]["members"]) ids.insert(m["_id"].get<std::int64_t>());
  EXPECT_EQ(names.size(), 5u);
  EXPECT_EQ(ids, (std::set<std::int64_t>{0, 1, 2, 3, 4}));
  // Process 1 of the grown description has host h1 and port 27017, the same as rs1_1, so it
  // replaces that process and keeps its name and SNMP setting.
  EXPECT_EQ(doc["processes"][1]["name"], "rs1_1");  // matched by host and port, replaced in place
  EXPECT_EQ(doc["processes"][1]["args2_6"]["snmp"]["enabled"], true);
  EXPECT_EQ(doc["replicaSets"][0]["settings"]["chainingAllowed"], false);
  EXPECT_EQ(doc["replicaSets"][0]["writeConcernMajorityJournalDefault"], "true");
}

TEST(PatchAutomationConfig, GeneratedNamesAndMemberIdsSkipTakenOnes) {
  // One process already holds the name the count would give, and the member
  // list's last entry is not its largest identifier.
  auto config = Read<AutomationConfig>(R"({
    "processes":[{"name":"rs1_1","hostname":"old","args2_6":{"net":{"port":1},"systemLog":{},
                  "replication":{"replSetName":"rs1"}}}],
    "replicaSets":[{"_id":"rs1","members":[{"_id":0,"host":"x"},{"_id":2,"host":"rs1_1"},{"_id":1,"host":"y"}]}]})");
  // The one new member would be named rs1_1 (one process already in the document, position 0);
  // that name is taken, so it becomes rs1_2.
  auto rs = ReplicaSet("rs1", 1);
  ASSERT_TRUE(PatchAutomationConfig(rs, config));
  ASSERT_EQ(config.Processes.size(), 2u);
  EXPECT_EQ(config.Processes[0]->Name, "rs1_1");
  // The old process matches no described member, so it stays in the list, disabled and with its
  // replica set name cleared.
  EXPECT_TRUE(config.Processes[0]->Disabled);  // left the replica set
  EXPECT_EQ(config.Processes[0]->Args26.Replication->ReplSetName, "");
  EXPECT_EQ(config.Processes[1]->Name, "rs1_2");
  ASSERT_EQ(config.ReplicaSets[0]->Members.size(), 1u);
  // The member id is one past the largest existing id, 2, not one past the last entry's id, 1.
  EXPECT_EQ(config.ReplicaSets[0]->Members[0].ID, 3);
}

// Thousands of processes (the time it takes is measured in convert_bench): growing a replica set keeps each process's name and member
// _id, and generated names skip a whole block of taken ones.
TEST(PatchAutomationConfig, LargeReplicaSets) {
  constexpr int kMembers = 5000;
  AutomationConfig config;
  auto first = ReplicaSet("rs1", kMembers);
  ASSERT_TRUE(PatchAutomationConfig(first, config));
  auto grown = ReplicaSet("rs1", kMembers + 2);
  ASSERT_TRUE(PatchAutomationConfig(grown, config));
  ASSERT_EQ(config.Processes.size(), kMembers + 2u);
  const auto& members = config.ReplicaSets.at(0)->Members;
  for (int i : {0, kMembers - 1, kMembers, kMembers + 1}) {
    // The first 5000 processes of the grown description match the existing ones and keep rs1_0 to
    // rs1_4999; the two new ones, at positions 5000 and 5001 with 5000 processes already there,
    // become rs1_10000 and rs1_10001.
    const std::string name = fmt::format("rs1_{}", i < kMembers ? i : kMembers + i);  // counted from the document's size
    EXPECT_EQ(config.Processes[i]->Name, name);
    EXPECT_FALSE(config.Processes[i]->Disabled) << name;
    EXPECT_EQ(members[i].Host, name);
    EXPECT_EQ(members[i].ID, i);
  }

  // The named half holds the numbers the unnamed half would count through.
  std::string processes;
  for (int i = 0; i < kMembers; ++i) {
    // Named processes rs2_5000 to rs2_9999 come first, so the unnamed ones at positions 5000 to
    // 9999 of an empty document would count onto exactly these names; the doubled braces are
    // literal braces in fmt.
    processes += fmt::format(R"({{"name":"rs2_{}","hostname":"n{}","port":1}},)", kMembers + i, i);
  }
  auto blocked = Read<ClusterConfig>(R"({"name":"rs2","featureCompatibilityVersion":"4.2","processes":[)" +
                                     processes + Members(kMembers) + "]}");
  AutomationConfig fresh;
  ASSERT_TRUE(PatchAutomationConfig(blocked, fresh));
  std::set<std::string> names;
  for (const auto& p : fresh.Processes) names.insert(p->Name);
  EXPECT_EQ(names.size(), 2u * kMembers);
  // Each unnamed process skips past the whole taken block: the first gets rs2_10000 and the last
  // rs2_14999.
  EXPECT_EQ(fresh.Processes[kMembers]->Name, fmt::format("rs2_{}", 2 * kMembers));
  EXPECT_EQ(fresh.Processes.back()->Name, fmt::format("rs2_{}", 3 * kMembers - 1));
}

TEST(PatchAutomationConfig, ShardedClusterNamesRolesAndKeptShardingSettings) {
  const std::string text = R"({"name":"c","featureCompatibilityVersion":"4.4","version":"4.4.1",
    "shards":[{"name":"s0","version":"9","processes":[)" + Members(2, "a") + R"(]},
              {"name":"s1","processes":[)" + Members(2, "b") + R"(]}],
    "config":{"name":"cfg","processes":[)" + Members(1, "c") + R"(]},
    "tessos":[{"hostname":"r","port":27016}]})";
  AutomationConfig fresh;
  auto cluster = Read<ClusterConfig>(text);
  ASSERT_TRUE(PatchAutomationConfig(cluster, fresh));
  std::vector<std::string> names;
  for (const auto& p : fresh.Processes) names.push_back(p->Name);
  // Numbers count across the whole merge: s1 starts at 2 because s0 added two processes, the
  // config member is 4 and the router 5, each with the cluster name and its replica set or tessos
  // as prefix.
  EXPECT_EQ(names, (std::vector<std::string>{"c_s0_0", "c_s0_1", "c_s1_2", "c_s1_3", "c_cfg_4", "c_tessos_5"}));
  EXPECT_EQ(fresh.Processes[4]->Args26.Sharding->ClusterRole, "configsvr");
  EXPECT_EQ(fresh.Processes[5]->Cluster, "c");
  EXPECT_EQ(fresh.Processes[5]->ProcessType, "tessos");
  EXPECT_EQ(fresh.Processes[0]->Version, "4.4.1");  // the shard's own version gave way
  ASSERT_EQ(fresh.Sharding.size(), 1u);
  EXPECT_EQ(fresh.Sharding[0]->ConfigServerReplica, "cfg");
  EXPECT_EQ(fresh.Sharding[0]->Shards[1]->RS, "s1");

  // Draining and collections are added to the entry directly; the second, identical merge has to
  // keep them, since the description says nothing about them.
  fresh.Sharding[0]->Draining.push_back("s1");
  fresh.Sharding[0]->Collections.emplace_back();
  auto again = Read<ClusterConfig>(text);
  ASSERT_TRUE(PatchAutomationConfig(again, fresh));
  ASSERT_EQ(fresh.Sharding.size(), 1u);
  EXPECT_EQ(fresh.Sharding[0]->Draining, corvmgr::Texts({"s1"}));
  EXPECT_EQ(fresh.Sharding[0]->Collections.size(), 1u);
}

// Each replica set of a sharded cluster is merged into the document as the
// ones before it left it: an address or name of an earlier shard is found,
// a replaced process's old address is not, and the k-th process of a repeated
// name replaces the k-th of the document.
TEST(PatchAutomationConfig, ShardsMergeIntoTheDocumentAsTheShardsBeforeLeftIt) {
  // Two processes share the name dup, with a null between them; old1 has the same port as the
  // shard member a:1 but another host, so it does not match.
  auto config = Read<AutomationConfig>(R"({"processes":[
    {"name":"dup","hostname":"old1","args2_6":{"net":{"port":1},"replication":{"replSetName":"s0"}}},
    null,
    {"name":"dup","hostname":"old2","args2_6":{"net":{"port":2}}}]})");
  auto cluster = Read<ClusterConfig>(R"({"name":"c","featureCompatibilityVersion":"4.4",
    "shards":[{"name":"s0","processes":[{"hostname":"a","port":1}]},
              {"name":"s1","processes":[{"hostname":"a","port":1},{"name":"dup","hostname":"n1","port":5},
                                        {"name":"dup","hostname":"n2","port":6},{"name":"dup","hostname":"n3","port":7}]}],
    "config":{"name":"cfg","processes":[{"hostname":"old2","port":2}]},
    "tessos":[{"hostname":"r","port":9}]})");
  ASSERT_TRUE(PatchAutomationConfig(cluster, config));

  std::vector<std::string> processes;
  for (const auto& p : config.Processes) {
    processes.push_back(p ? fmt::format("{}@{} {}", p->Name, p->Hostname,
                                        p->Args26.Replication ? p->Args26.Replication->ReplSetName : "-")
                          : "null");
  }
  // s0 appends a:1 as c_s0_3, since the document already has three entries. s1 finds a:1 again and
  // moves it to s1. Its dup entries replace the first and second dup in place, and the third is
  // appended. old2:2 is gone once n2 replaced it, so cfg appends it as c_cfg_5, and the router
  // becomes c_tessos_6.
  EXPECT_EQ(processes, (std::vector<std::string>{"dup@n1 s1", "null", "dup@n2 s1", "c_s0_3@a s1", "dup@n3 s1",
                                                 "c_cfg_5@old2 cfg", "c_tessos_6@r -"}));
  EXPECT_EQ(config.ReplicaSets.at(0)->Members.at(0).Host, "c_s0_3");
}

TEST(PatchAutomationConfig, RefusesDescriptionsOfNeitherForm) {
  // Empty lists count as given: the first has processes with shards, the second lacks config, and
  // the third has no form keys at all.
  for (const std::string text : {
           R"({"name":"x","processes":[],"shards":[]})",
           R"({"name":"x","shards":[],"tessos":[]})",
           R"({"name":"x"})",
       }) {
    AutomationConfig config;
    auto cluster = Read<ClusterConfig>(text);
    auto status = PatchAutomationConfig(cluster, config);
    ASSERT_FALSE(status) << text;
    EXPECT_EQ(status.error().Message(), "invalid config");
  }
}

TEST(FromAutomationConfig, DescribesShardedClustersFirstThenReplicaSets) {
  AutomationConfig config;
  auto sharded = Read<ClusterConfig>(R"({"name":"c","featureCompatibilityVersion":"4.4",
    "shards":[{"name":"s0","processes":[{"hostname":"a","port":1}]}],
    "config":{"name":"cfg","processes":[{"hostname":"b","port":2}]},
    "tessos":[{"hostname":"r","port":3,"defaultRWConcern":{"defaultWriteConcern":{"w":"majority"}}}]})");
  ASSERT_TRUE(PatchAutomationConfig(sharded, config));
  auto rs = ReplicaSet("rs1", 3);
  ASSERT_TRUE(PatchAutomationConfig(rs, config));
  // Processes 0 to 2 are s0's member, the config member and the router, so index 4 is rs1_1 and
  // index 3 is rs1_0.
  config.Processes.erase(config.Processes.begin() + 4);  // rs1_1 has no process now
  config.Processes[3]->Disabled = true;

  auto described = FromAutomationConfig(config);
  ASSERT_EQ(described.size(), 2u);
  const json c = json::parse(wire::EncodeBody(wire::RefOf(described[0])).value());
  EXPECT_EQ(c["name"], "c");
  EXPECT_EQ(c["shards"][0]["processes"][0]["hostname"], "a");
  EXPECT_EQ(c["config"]["name"], "cfg");
  // wtimeout is sent even when it is zero, while the unset j is left out.
  EXPECT_EQ(c["tessos"][0]["defaultRWConcern"]["defaultWriteConcern"],
            json::parse(R"({"w":"majority","wtimeout":0})"));
  EXPECT_EQ(c["tessoURI"], "tessera://r:3");

  const json r = json::parse(wire::EncodeBody(wire::RefOf(described[1])).value());
  EXPECT_EQ(r["name"], "rs1");
  ASSERT_EQ(r["processes"].size(), 3u);
  // rs1_1 has no process, so its member is described as null but keeps its place.
  EXPECT_TRUE(r["processes"][1].is_null());
  // rs1_0 was disabled above, but describing does not copy the process's disabled flag, so the
  // description sends false.
  EXPECT_EQ(r["processes"][0]["disabled"], false);
  for (const char* key : {"arbiterOnly", "buildIndexes", "hidden", "priority", "votes"}) {
    EXPECT_TRUE(r["processes"][0].contains(key)) << key;
  }
  // Only described processes join the URI, so the missing rs1_1 leaves h1 out.
  EXPECT_EQ(r["tessoURI"], "tessera://h0:27017,h2:27017");
  EXPECT_TRUE(config.Processes.empty());
}

// A member takes the first process of its host name still in the document,
// a router any process of its cluster left. Described processes and a sharded
// cluster's replica sets leave the document; null elements stay.
TEST(FromAutomationConfig, RepeatedNamesTakeTheFirstProcessLeft) {
  // The first replica set s0 becomes the shard and takes the first two processes named p, hosts a
  // and b; the router r1 is taken through its cluster c.
  auto config = Read<AutomationConfig>(R"({
    "processes":[{"name":"p","hostname":"a"},null,{"name":"p","hostname":"b"},
                 {"name":"r","hostname":"r1","cluster":"c"},{"name":"p","hostname":"c"},{"name":"x","hostname":"x"}],
    "replicaSets":[{"_id":"s0","members":[{"host":"p"},{"host":"p"}]},null,
                   {"_id":"rs","members":[{"host":"p"},{"host":"p"},{"host":"r"}]},
                   {"_id":"s0","members":[{"host":"x"}]}],
    "sharding":[{"name":"c","configServerReplica":"none","shards":[{"_id":"s0","rs":"s0"}]}]})");
  std::vector<std::string> described;
  for (const auto& cluster : FromAutomationConfig(config)) described.push_back(wire::EncodeBody(wire::RefOf(cluster)).value());
  ASSERT_EQ(described.size(), 3u);

  const json sharded = json::parse(described[0]);
  EXPECT_EQ(sharded["shards"][0]["processes"].size(), 2u);
  EXPECT_EQ(sharded["shards"][0]["processes"][0]["hostname"], "a");
  EXPECT_EQ(sharded["shards"][0]["processes"][1]["hostname"], "b");
  EXPECT_FALSE(sharded.contains("config")) << described[0];
  // The config server replica set "none" is not in the document, so no config key is written; the
  // router carries no port, so the URI shows 0.
  EXPECT_EQ(sharded["tessoURI"], "tessera://r1:0");

  const json rs = json::parse(described[1]);
  EXPECT_EQ(rs["name"], "rs");
  EXPECT_EQ(rs["processes"][0]["hostname"], "c");
  // Hosts a and b went to the shard, so the first member of rs gets c and its second finds no p
  // left.
  EXPECT_TRUE(rs["processes"][1].is_null());
  EXPECT_TRUE(rs["processes"][2].is_null());  // taken as a router already
  EXPECT_EQ(json::parse(described[2])["processes"][0]["hostname"], "x");  // the second replica set "s0"

  const json left = Json(config);
  EXPECT_EQ(left["processes"], json::parse("[null]"));
  ASSERT_EQ(left["replicaSets"].size(), 3u);  // those of a sharded cluster leave
  // The first s0, taken as the shard, is removed. The null entry, rs and the second s0 remain, so
  // the null now comes first.
  EXPECT_TRUE(left["replicaSets"][0].is_null());
}

TEST(ClusterConfigFile, YamlAndJsonGiveTheSameRecord) {
  ClusterConfig from_yaml;
  // The FCV is quoted because an unquoted 4.4 would be a YAML number, not the text the JSON gives.
  ASSERT_TRUE(wire::DecodeYAML(
      "name: rs1\nversion: 4.4.1\nfeatureCompatibilityVersion: \"4.4\"\nprocesses:\n"
      "  - hostname: h0\n    port: 27017\n    logPath: /l\n    priority: 2\n",
      from_yaml));
  auto from_json = Read<ClusterConfig>(
      R"({"name":"rs1","version":"4.4.1","featureCompatibilityVersion":"4.4",
          "processes":[{"hostname":"h0","port":27017,"logPath":"/l","priority":2}]})");
  EXPECT_EQ(from_yaml, from_json);
  EXPECT_EQ(from_yaml.Processes.at(0)->Priority, 2);
}

}  // namespace
}  // namespace tessocli::convert
