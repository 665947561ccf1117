// The manager cluster commands run as the built program against a fake
// management server that demands digest authentication: the automation
// document they read, exactly what they write back, and what they print.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

constexpr const char* kProject = "5e2211c17a3e5a48f5497de3";
const std::string kGroup = std::string("/api/public/v1.0/groups/") + kProject;
const std::string kConfigPath = kGroup + "/automationConfig";
const std::string kStatusPath = kGroup + "/automationStatus";
const std::string kChanged = std::string("Changes are being applied, please check {baseURL}v2/") + kProject +
                             "#deployment/topology for status\n";

// The document as the program writes it back: the keys it always sends come
// first, unknown keys and exact integers last.
const std::string kHead =
    R"({"auth":{"authoritativeSet":false,"autoAuthMechanism":"","autoAuthRestrictions":null,"disabled":false,)"
    R"("usersDeleted":null,"usersWanted":null},"backupVersions":null,"balancer":null,"cpsModules":null,)"
    R"("indexConfigs":null,"tessosqlds":null,"onlineArchiveModules":null,"tessots":null,"options":null,)";
const std::string kTail = R"(,"roles":null,"sharding":[],"version":7,"futureKey":9007199254740993})";

// Process i of replica set rs1 as the document holds it.
std::string Process(int i, const std::string& disabled = "false") {
  const std::string n = std::to_string(i);
  return R"({"args2_6":{"net":{"port":27017},"replication":{"replSetName":"rs1"},"storage":{"dbPath":"/d)" + n +
         R"("},"systemLog":{"destination":"file","path":"/l)" + n +
         R"("}},"authSchemaVersion":5,"disabled":)" + disabled +
         R"(,"featureCompatibilityVersion":"4.4","hostname":"h)" + n +
         R"(","manualMode":false,"name":"rs1_)" + n + R"(","processType":"tessod","version":"4.4.1"})";
}

std::string Member(int id, const std::string& host, int priority = 1) {
  return R"({"_id":)" + std::to_string(id) + R"(,"arbiterOnly":false,"buildIndexes":true,"hidden":false,"host":")" +
         host + R"(","priority":)" + std::to_string(priority) + R"(,"votes":1})";
}

// A process as a description builds it; rs empty for a router of cluster c.
struct Built {
  std::string name, host;
  int port;
  std::string rs, db, log, version, fcv;
  bool configServer = false;

  std::string Text() const {
    std::string args = R"({"net":{"port":)" + std::to_string(port) + "}";
    if (!rs.empty()) {
      args += R"(,"replication":{"replSetName":")" + rs + R"("})";
      if (configServer) args += R"(,"sharding":{"clusterRole":"configsvr"})";
      args += R"(,"storage":{"dbPath":")" + db + R"("})";
    }
    args += R"(,"systemLog":{"destination":"file","path":")" + log + R"("}})";
    return R"({"args2_6":)" + args + R"(,"authSchemaVersion":5,)" + (rs.empty() ? R"("cluster":"c",)" : "") +
           R"("disabled":false,"featureCompatibilityVersion":")" + fcv + R"(","hostname":")" + host +
           R"(","logRotate":{"sizeThresholdMB":1000,"timeThresholdHrs":24},"manualMode":false,"name":")" + name +
           R"(","processType":")" + (rs.empty() ? "tessos" : "tessod") + R"(","version":")" + version + R"("})";
  }
};

std::string Rs1Built(int i, const std::string& name) {
  const std::string n = std::to_string(i);
  return Built{name, "h" + n, 27017, "rs1", "/d" + n, "/l" + n, "4.4.1", "4.4"}.Text();
}

const std::string kProcesses = R"("processes":[)" + Process(0) + "," + Process(1) + "," + Process(2) + "]";
const std::string kReplicaSets = R"(,"replicaSets":[{"_id":"rs1","protocolVersion":"1","members":[)" +
                                 Member(0, "rs1_0") + "," + Member(1, "rs1_1") + "," + Member(2, "rs1_2") +
                                 R"(],"settings":{"chainingAllowed":false}}])";
const std::string kDocument = kHead + kProcesses + kReplicaSets + kTail;

const Route kGetConfig{"GET", kConfigPath, {200, kDocument}};
const Route kPutConfig{"PUT", kConfigPath, {200, "{}"}};
const Sent kReadConfig{"GET", kConfigPath, ""};

std::vector<std::string> Corvane(std::vector<std::string> args) { return Under("corvane", std::move(args)); }

TEST(ManagerClusters, ListAndDescribeInTheMonitoringAndAutomationViews) {
  const std::string cluster =
      R"({"id":"61a1b2c3d4e5f6a7b8c9d0e1","clusterName":"rs1","typeName":"REPLICA_SET","replicaSetName":"rs1"})";
  const std::vector<Case> cases = {
      {"list without a format is the monitoring view", Corvane({"clusters", "list"}),
       {{"GET", kGroup + "/clusters", {200, R"({"results":[)" + cluster + R"(],"totalCount":1})"}}},
       {{"GET", kGroup + "/clusters", ""}},
       "ID                         NAME   TYPE          REPLICASET NAME\n"
       "61a1b2c3d4e5f6a7b8c9d0e1   rs1    REPLICA_SET   rs1\n"},
      {"list with a format is the automation view", Under("ambrel", {"clusters", "ls", "-o", "json-path=$[0].tessoURI"}),
       {kGetConfig}, {kReadConfig}, "tessera://h0:27017,h1:27017,h2:27017\n"},
      {"describe by identifier", Corvane({"clusters", "describe", "61a1b2c3d4e5f6a7b8c9d0e1"}),
       {{"GET", kGroup + "/clusters/61a1b2c3d4e5f6a7b8c9d0e1", {200, cluster}}},
       {{"GET", kGroup + "/clusters/61a1b2c3d4e5f6a7b8c9d0e1", ""}},
       "ID                         NAME   TYPE          REPLICASET NAME\n"
       "61a1b2c3d4e5f6a7b8c9d0e1   rs1    REPLICA_SET   rs1\n"},
      {"describe by name with a format", Corvane({"clusters", "describe", "rs1", "-o", "json-path=$.processes[2].dbPath"}),
       {kGetConfig}, {kReadConfig}, "/d2\n"},
      {"describe of a name the document lacks", Corvane({"clusters", "describe", "rs9", "-o", "json"}), {kGetConfig},
       {kReadConfig}, "", 1, "Error: replica set rs9 not found\n"},
  };
  for (const auto& c : cases) RunCase(c, kProject);
}

TEST(ManagerClusters, DescriptionFilesMergeIntoTheDocument) {
  // Two members join the three: h0..h2 keep their names and identifiers.
  const std::string grown_json =
      R"({"name":"rs1","version":"4.4.1","featureCompatibilityVersion":"4.4","processes":[)"
      R"({"hostname":"h0","port":27017,"logPath":"/l0","dbPath":"/d0"},{"hostname":"h1","port":27017,"logPath":"/l1","dbPath":"/d1"},)"
      R"({"hostname":"h2","port":27017,"logPath":"/l2","dbPath":"/d2"},{"hostname":"h3","port":27017,"logPath":"/l3","dbPath":"/d3"},)"
      R"({"hostname":"h4","port":27017,"logPath":"/l4","dbPath":"/d4"}]})";
  const std::string new_yaml =
      "name: rs2\nversion: 5.0.1\nfeatureCompatibilityVersion: \"5.0\"\nprocesses:\n"
      "  - hostname: n0\n    port: 27018\n    logPath: /n\n    dbPath: /nd\n    priority: 2\n";
  const std::string sharded_yaml =
      "name: c\nversion: 5.0.1\nfeatureCompatibilityVersion: \"5.0\"\n"
      "shards:\n  - name: s0\n    processes:\n      - {hostname: a, port: 1, logPath: /a, dbPath: /ad}\n"
      "config:\n  name: cfg\n  processes:\n    - {hostname: b, port: 2, logPath: /b, dbPath: /bd}\n"
      "tessos:\n  - {hostname: r, port: 3, logPath: /r}\n";
  const std::vector<CaseFile> files = {{"grown.json", grown_json}, {"new.yaml", new_yaml}, {"sharded.yml", sharded_yaml},
                                       {"rs.txt", grown_json}};

  // Five distinct names and member identifiers; the settings stay.
  const std::string grown = kHead + R"("processes":[)" + Rs1Built(0, "rs1_0") + "," + Rs1Built(1, "rs1_1") + "," +
                            Rs1Built(2, "rs1_2") + "," + Rs1Built(3, "rs1_6") + "," + Rs1Built(4, "rs1_7") +
                            R"(],"replicaSets":[{"_id":"rs1","protocolVersion":"1","members":[)" + Member(0, "rs1_0") +
                            "," + Member(1, "rs1_1") + "," + Member(2, "rs1_2") + "," + Member(3, "rs1_6") + "," +
                            Member(4, "rs1_7") + R"(],"settings":{"chainingAllowed":false}}])" + kTail + "\n";
  const std::string kept = kHead + R"("processes":[)" + Process(0) + "," + Process(1) + "," + Process(2) + ",";
  const std::string kept_rs = R"(],"replicaSets":[{"_id":"rs1","protocolVersion":"1","members":[)" +
                              Member(0, "rs1_0") + "," + Member(1, "rs1_1") + "," + Member(2, "rs1_2") +
                              R"(],"settings":{"chainingAllowed":false}},)";
  const std::string created = kept + Built{"rs2_3", "n0", 27018, "rs2", "/nd", "/n", "5.0.1", "5.0"}.Text() + kept_rs +
                              R"({"_id":"rs2","protocolVersion":"1","members":[)" + Member(0, "rs2_3", 2) + "]}]" +
                              kTail + "\n";
  std::string sharded = kept + Built{"c_s0_3", "a", 1, "s0", "/ad", "/a", "5.0.1", "5.0"}.Text() + "," +
                        Built{"c_cfg_4", "b", 2, "cfg", "/bd", "/b", "5.0.1", "5.0", true}.Text() + "," +
                        Built{"c_tessos_5", "r", 3, "", "", "/r", "5.0.1", "5.0"}.Text() + kept_rs +
                        R"({"_id":"s0","protocolVersion":"1","members":[)" + Member(0, "c_s0_3") + "]}," +
                        R"({"_id":"cfg","protocolVersion":"1","members":[)" + Member(0, "c_cfg_4") + "]}]" + kTail +
                        "\n";
  sharded.replace(sharded.find(R"("sharding":[])"), 13,
                  R"("sharding":[{"collections":[],"configServerReplica":"cfg","draining":[],"managedSharding":false,)"
                  R"("name":"c","shards":[{"_id":"s0","rs":"s0","tags":[]}],"tags":[]}])");

  const std::vector<Case> cases = {
      {"apply grows the replica set to five", Corvane({"clusters", "apply", "-f", "grown.json"}), {kGetConfig, kPutConfig},
       {kReadConfig, {"PUT", kConfigPath, grown}}, kChanged},
      {"create a replica set from YAML", Corvane({"clusters", "create", "--file", "new.yaml"}), {kGetConfig, kPutConfig},
       {kReadConfig, {"PUT", kConfigPath, created}}, kChanged},
      {"create a sharded cluster from YAML", Under("ambrel", {"clusters", "create", "-f", "sharded.yml"}),
       {kGetConfig, kPutConfig}, {kReadConfig, {"PUT", kConfigPath, sharded}}, kChanged},
      {"update of a cluster the document lacks", Corvane({"clusters", "update", "-f", "new.yaml"}), {kGetConfig},
       {kReadConfig}, "", 1, "Error: cluster 'rs2' doesn't exist\n"},
      {"create of a cluster that exists", Corvane({"clusters", "create", "-f", "grown.json"}), {kGetConfig},
       {kReadConfig}, "", 1, "Error: cluster rs1 already exists\n"},
      {"a file of no known kind is refused before any request", Corvane({"clusters", "apply", "-f", "rs.txt"}), {}, {},
       "", 1, "Error: unsupported file type: txt\n"},
  };
  for (const auto& c : cases) RunCase(c, kProject, files);
}

}  // namespace
}  // namespace tessocli::clitest
