// The manager cluster commands run as the built program against a fake
// management server that demands digest authentication: the automation
// document they read, exactly what they write back, and what they print.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

// Every project-scoped path hangs off this group path for kProject, the same project each RunCase
// call is handed.
const std::string kGroup = std::string("/api/public/v1.0/groups/") + kProject;
const std::string kConfigPath = kGroup + "/automationConfig";
const std::string kStatusPath = kGroup + "/automationStatus";
// Expected stdout of each case that writes the document back, apart from delete, which prints its
// own line; {baseURL} stays literal in this text.
const std::string kChanged = std::string("Changes are being applied, please check {baseURL}v2/") + kProject +
                             "#deployment/topology for status\n";

// The document as the program writes it back: the keys it always sends come
// first, unknown keys and exact integers last.
const std::string kHead =
    R"({"auth":{"authoritativeSet":false,"autoAuthMechanism":"","autoAuthRestrictions":null,"disabled":false,)"
    R"("usersDeleted":null,"usersWanted":null},"backupVersions":null,"balancer":null,"cpsModules":null,)"
    R"("indexConfigs":null,"tessosqlds":null,"onlineArchiveModules":null,"tessots":null,"options":null,)";
// Closes every document. After the modeled keys come version 7, which the delete test's status
// reports as its goal, and futureKey, which every expected write carries back unchanged.
const std::string kTail = R"(,"roles":null,"sharding":[],"version":7,"futureKey":9007199254740993})";

// Process i of replica set rs1 as the document holds it.
std::string Process(int i, const std::string& disabled = "false") {
  // For index i the host is h<i>, dbPath /d<i>, log /l<i> and name rs1_<i>. The keys are already
  // in written order, so one string serves as both served input and expected output. disabled is
  // spliced in raw, so it must be the JSON literal true or false.
  const std::string n = std::to_string(i);
  return R"({"args2_6":{"net":{"port":27017},"replication":{"replSetName":"rs1"},"storage":{"dbPath":"/d)" + n +
         R"("},"systemLog":{"destination":"file","path":"/l)" + n +
         R"("}},"authSchemaVersion":5,"disabled":)" + disabled +
         R"(,"featureCompatibilityVersion":"4.4","hostname":"h)" + n +
         R"(","manualMode":false,"name":"rs1_)" + n + R"(","processType":"tessod","version":"4.4.1"})";
}

// A replica-set member with one vote; host holds a process name such as rs1_0, not a hostname, and
// priority defaults to 1.
std::string Member(int id, const std::string& host, int priority = 1) {
  return R"({"_id":)" + std::to_string(id) + R"(,"arbiterOnly":false,"buildIndexes":true,"hidden":false,"host":")" +
         host + R"(","priority":)" + std::to_string(priority) + R"(,"votes":1})";
}

// A process as a description builds it; rs empty for a router of cluster c.
struct Built {
  std::string name, host;
  int port;
  std::string rs, db, log, version, fcv;
  // Adds the configsvr cluster role, but only inside the replica-set branch of Text, so it needs
  // rs set as well.
  bool configServer = false;

  // A router (rs empty) gets no replication, sharding or storage section, a cluster key fixed to c
  // and processType tessos; members get tessod. Every built process carries logRotate, which
  // Process never has, so new processes differ from kept ones in the expected text.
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

// An rs1 process on h<i> as a description builds it. The name is passed in separately because the
// grown case expects the new members on h3 and h4 to be named rs1_6 and rs1_7.
std::string Rs1Built(int i, const std::string& name) {
  const std::string n = std::to_string(i);
  return Built{name, "h" + n, 27017, "rs1", "/d" + n, "/l" + n, "4.4.1", "4.4"}.Text();
}

// Three enabled rs1 processes on h0..h2, the served document's whole process list.
const std::string kProcesses = R"("processes":[)" + Process(0) + "," + Process(1) + "," + Process(2) + "]";
// rs1 with members 0..2 and chainingAllowed false; the grown case checks that this setting
// survives a merge.
const std::string kReplicaSets = R"(,"replicaSets":[{"_id":"rs1","protocolVersion":"1","members":[)" +
                                 Member(0, "rs1_0") + "," + Member(1, "rs1_1") + "," + Member(2, "rs1_2") +
                                 R"(],"settings":{"chainingAllowed":false}}])";
// The document every kGetConfig route serves, without the trailing newline the expected written
// documents have.
const std::string kDocument = kHead + kProcesses + kReplicaSets + kTail;

// Serves kDocument for each GET of the config path.
const Route kGetConfig{"GET", kConfigPath, {200, kDocument}};
// Answers a PUT of the config path with 200 and an empty object; the body written is checked
// through Sent entries instead.
const Route kPutConfig{"PUT", kConfigPath, {200, "{}"}};
// The read a case expects to see, with an empty body.
const Sent kReadConfig{"GET", kConfigPath, ""};

// Runs under the corvane tree; cases built with Under("ambrel", ...) put the same commands under
// the other tree and expect the same requests and output.
std::vector<std::string> Corvane(std::vector<std::string> args) { return Under("corvane", std::move(args)); }

// Pins which source each form reads. list without a format and describe by identifier call the
// monitoring /clusters endpoints and print the table. A -o format reads the automation document
// instead, where rs1's tessoURI joins h0..h2 and processes[2].dbPath is /d2.
TEST(ManagerClusters, ListAndDescribeInTheMonitoringAndAutomationViews) {
  const std::string cluster =
      R"({"id":"61a1b2c3d4e5f6a7b8c9d0e1","clusterName":"rs1","typeName":"REPLICA_SET","replicaSetName":"rs1"})";
  // Each case names the run, its arguments, the routes the fake answers, the requests it should
  // receive and the expected stdout. The rs9 case also gives exit status 1 and its stderr, after
  // reading the document once.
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
  // One rs2 process whose priority 2 becomes its member's priority in the expected replica set.
  const std::string new_yaml =
      "name: rs2\nversion: 5.0.1\nfeatureCompatibilityVersion: \"5.0\"\nprocesses:\n"
      "  - hostname: n0\n    port: 27018\n    logPath: /n\n    dbPath: /nd\n    priority: 2\n";
  // The same description in the fields' lower-case names.
  const std::string lower_yaml =
      "name: rs2\nversion: 5.0.1\nfeaturecompatibilityversion: \"5.0\"\nprocesses:\n"
      "  - hostname: n0\n    port: 27018\n    logpath: /n\n    dbpath: /nd\n    priority: 2\n";
  // Sharded cluster c with shard s0, config replica set cfg and one router, written as YAML flow
  // maps.
  const std::string sharded_yaml =
      "name: c\nversion: 5.0.1\nfeatureCompatibilityVersion: \"5.0\"\n"
      "shards:\n  - name: s0\n    processes:\n      - {hostname: a, port: 1, logPath: /a, dbPath: /ad}\n"
      "config:\n  name: cfg\n  processes:\n    - {hostname: b, port: 2, logPath: /b, dbPath: /bd}\n"
      "tessos:\n  - {hostname: r, port: 3, logPath: /r}\n";
  // Files placed beside the run so -f and --file resolve. rs.txt holds valid JSON, so its refusal
  // rests on the txt extension alone and comes before any request.
  const std::vector<CaseFile> files = {{"grown.json", grown_json}, {"new.yaml", new_yaml}, {"sharded.yml", sharded_yaml},
                                       {"lower.yaml", lower_yaml}, {"rs.txt", grown_json}};

  // Five distinct names and member identifiers; the settings stay.
  const std::string grown = kHead + R"("processes":[)" + Rs1Built(0, "rs1_0") + "," + Rs1Built(1, "rs1_1") + "," +
                            Rs1Built(2, "rs1_2") + "," + Rs1Built(3, "rs1_6") + "," + Rs1Built(4, "rs1_7") +
                            R"(],"replicaSets":[{"_id":"rs1","protocolVersion":"1","members":[)" + Member(0, "rs1_0") +
                            "," + Member(1, "rs1_1") + "," + Member(2, "rs1_2") + "," + Member(3, "rs1_6") + "," +
                            Member(4, "rs1_7") + R"(],"settings":{"chainingAllowed":false}}])" + kTail + "\n";
  // The three served processes as Process writes them, without logRotate, followed by a comma for
  // the appended ones.
  const std::string kept = kHead + R"("processes":[)" + Process(0) + "," + Process(1) + "," + Process(2) + ",";
  // rs1's replica set unchanged, followed by a comma for the new set.
  const std::string kept_rs = R"(],"replicaSets":[{"_id":"rs1","protocolVersion":"1","members":[)" +
                              Member(0, "rs1_0") + "," + Member(1, "rs1_1") + "," + Member(2, "rs1_2") +
                              R"(],"settings":{"chainingAllowed":false}},)";
  // rs2's single process rs2_3 on n0 is appended, and its set has one member of priority 2.
  // new.yaml and lower.yaml must both produce these bytes, so field names match whatever their
  // letter case.
  const std::string created = kept + Built{"rs2_3", "n0", 27018, "rs2", "/nd", "/n", "5.0.1", "5.0"}.Text() + kept_rs +
                              R"({"_id":"rs2","protocolVersion":"1","members":[)" + Member(0, "rs2_3", 2) + "]}]" +
                              kTail + "\n";
  // Processes are appended in the order shard, config server, router, named c_s0_3, c_cfg_4 and
  // c_tessos_5. Only s0 and cfg get replica sets, and only cfg carries the configsvr role.
  std::string sharded = kept + Built{"c_s0_3", "a", 1, "s0", "/ad", "/a", "5.0.1", "5.0"}.Text() + "," +
                        Built{"c_cfg_4", "b", 2, "cfg", "/bd", "/b", "5.0.1", "5.0", true}.Text() + "," +
                        Built{"c_tessos_5", "r", 3, "", "", "/r", "5.0.1", "5.0"}.Text() + kept_rs +
                        R"({"_id":"s0","protocolVersion":"1","members":[)" + Member(0, "c_s0_3") + "]}," +
                        R"({"_id":"cfg","protocolVersion":"1","members":[)" + Member(0, "c_cfg_4") + "]}]" + kTail +
                        "\n";
  // 13 is the length of "sharding":[], which becomes one entry for c naming cfg as the config
  // replica and s0 as its only shard, backed by set s0.
  sharded.replace(sharded.find(R"("sharding":[])"), 13,
                  R"("sharding":[{"collections":[],"configServerReplica":"cfg","draining":[],"managedSharding":false,)"
                  R"("name":"c","shards":[{"_id":"s0","rs":"s0","tags":[]}],"tags":[]}])");

  // Error cases list only the read: a refused create or update writes nothing back, and exit
  // status 1 carries the message on stderr.
  const std::vector<Case> cases = {
      {"apply grows the replica set to five", Corvane({"clusters", "apply", "-f", "grown.json"}), {kGetConfig, kPutConfig},
       {kReadConfig, {"PUT", kConfigPath, grown}}, kChanged},
      {"create a replica set from YAML", Corvane({"clusters", "create", "--file", "new.yaml"}), {kGetConfig, kPutConfig},
       {kReadConfig, {"PUT", kConfigPath, created}}, kChanged},
      {"create from YAML in lower-case field names", Corvane({"clusters", "create", "-f", "lower.yaml"}),
       {kGetConfig, kPutConfig}, {kReadConfig, {"PUT", kConfigPath, created}}, kChanged},
      {"create a sharded cluster from YAML", Under("ambrel", {"clusters", "create", "-f", "sharded.yml"}),
       {kGetConfig, kPutConfig}, {kReadConfig, {"PUT", kConfigPath, sharded}}, kChanged},
      {"update of a cluster the document lacks", Corvane({"clusters", "update", "-f", "new.yaml"}), {kGetConfig},
       {kReadConfig}, "", 1, "Error: cluster 'rs2' doesn't exist\n"},
      {"create of a cluster that exists", Corvane({"clusters", "create", "-f", "grown.json"}), {kGetConfig},
       {kReadConfig}, "", 1, "Error: cluster rs1 already exists\n"},
      {"a file of no known kind is refused before any request", Corvane({"clusters", "apply", "-f", "rs.txt"}), {}, {},
       "", 1, "Error: unsupported file type: txt\n"},
  };
  // files is passed so the sandbox holds the descriptions the -f arguments name.
  for (const auto& c : cases) RunCase(c, kProject, files);
}

// The standard document with every rs1 process carrying `key` (a JSON member)
// or disabled.
std::string DocumentWith(const std::string& disabled, const std::string& key = "") {
  // key goes just before manualMode, the place the expected lastCompact and lastRestart keys take
  // in a written process.
  std::string processes = R"("processes":[)";
  for (int i = 0; i < 3; ++i) {
    std::string p = Process(i, disabled);
    if (!key.empty()) p.insert(p.find(R"(,"manualMode")"), "," + key);
    // A comma before every process except the first.
    processes += (i ? "," : "") + p;
  }
  // No trailing newline, so callers add one when the string stands for a written document.
  return kHead + processes + "]" + kReplicaSets + kTail;
}

// Each confirmed operation reads the document once and writes it once. shutdown disables every rs1
// process, and startup with --processName re-enables only h1:27017 in an all-disabled document.
// rfs stamps lastCompact with the given time, unmanage empties processes and replica sets, and
// indexes create fills indexConfigs.
TEST(ManagerClusters, OperationsEditTheDocumentOnceConfirmed) {
  const Route disabled_config{"GET", kConfigPath, {200, DocumentWith("true")}};
  const std::string shut_down = DocumentWith("true") + "\n";
  // --key a:1 and --key b:-1 become the pairs ["a","1"] and ["b","-1"], and --sparse becomes
  // options.sparse.
  const std::string index =
      R"({"dbName":"db1","collectionName":"c1","rsName":"rs1","key":[["a","1"],["b","-1"]],"options":{"sparse":true}})";
  const std::string indexed = kDocument;
  std::string with_index = kDocument;
  // 19 is the length of "indexConfigs":null, swapped for a one-element list holding index.
  with_index.replace(with_index.find(R"("indexConfigs":null)"), 19, R"("indexConfigs":[)" + index + "]");
  const std::vector<Case> cases = {
      {"shutdown every process", Corvane({"clusters", "shutdown", "rs1", "--force"}), {kGetConfig, kPutConfig},
       {kReadConfig, {"PUT", kConfigPath, shut_down}}, kChanged},
      {"shutdown under ambrel", Under("ambrel", {"clusters", "shutdown", "rs1", "--force"}), {kGetConfig, kPutConfig},
       {kReadConfig, {"PUT", kConfigPath, shut_down}}, kChanged},
      {"startup of the listed process only", Corvane({"clusters", "startup", "rs1", "--force", "--processName", "h1:27017"}),
       {disabled_config, kPutConfig},
       {kReadConfig, {"PUT", kConfigPath, kHead + R"("processes":[)" + Process(0, "true") + "," + Process(1) + "," +
                                               Process(2, "true") + "]" + kReplicaSets + kTail + "\n"}},
       kChanged},
      {"compaction at the given time", Under("ambrel", {"clusters", "rfs", "rs1", "--force", "--timestamp", "2026-01-02T03:04:05Z"}),
       {kGetConfig, kPutConfig},
       {kReadConfig, {"PUT", kConfigPath, DocumentWith("false", R"("lastCompact":"2026-01-02T03:04:05Z")") + "\n"}},
       kChanged},
      {"unmanage forgets the cluster and its processes", Corvane({"clusters", "unmanage", "rs1", "--force"}),
       {kGetConfig, kPutConfig},
       {kReadConfig, {"PUT", kConfigPath, kHead + R"("processes":[],"replicaSets":[])" + kTail + "\n"}}, kChanged},
      {"a rolling index", Corvane({"clusters", "indexes", "create", "--db", "db1", "--collectionName", "c1", "--rsName",
                                   "rs1", "--key", "a:1", "--key", "b:-1", "--sparse", "--strength", "2"}),
       {kGetConfig, kPutConfig}, {kReadConfig, {"PUT", kConfigPath, with_index + "\n"}}, kChanged},
  };
  for (const auto& c : cases) RunCase(c, kProject);
}

// Declined prompts send nothing at all, since the answer n on stdin comes before any read. Failing
// cases read the document once and never write, with exit status 1 and the message on stderr.
TEST(ManagerClusters, OperationsThatFailOrAreDeclinedWriteNothing) {
  // A key of three colon-separated parts such as a:1:x is rejected only after the document has
  // been read.
  const std::vector<Case> cases = {
      {"declined restart", Corvane({"clusters", "restart", "rs1", "--processName", "h1:27017"}), {}, {},
       "? Are you sure you want to restart: rs1 (h1:27017) (y/N) \n", 0, "", "n\n"},
      {"declined delete", Corvane({"clusters", "delete", "rs1"}), {}, {},
       "? Are you sure you want to delete: rs1 (y/N) \n", 0, "", "n\n"},
      {"a process the cluster lacks", Corvane({"clusters", "restart", "rs1", "--force", "--processName", "h9:27017"}),
       {kGetConfig}, {kReadConfig}, "", 1, "Error: process not found in rs1: [h9:27017]\n"},
      {"shutdown of a cluster the document lacks", Corvane({"clusters", "shutdown", "rs9", "--force"}), {kGetConfig},
       {kReadConfig}, "", 1, "Error: cluster 'rs9' doesn't exist\n"},
      {"unmanage of a cluster the document lacks", Corvane({"clusters", "unmanage", "rs9", "--force"}), {kGetConfig},
       {kReadConfig}, "", 1, "Error: cluster 'rs9' doesn't exist\n"},
      {"an index key of three parts", Corvane({"clusters", "indexes", "create", "--db", "d", "--collectionName", "c",
                                              "--rsName", "rs1", "--key", "a:1:x"}),
       {kGetConfig}, {kReadConfig}, "", 1, "Error: unexpected key format: a:1:x\n"},
      {"delete of a cluster no process carries", Corvane({"clusters", "delete", "rs9", "--force"}), {kGetConfig},
       {kReadConfig}, "", 1, "Error: cluster 'rs9' doesn't exist\n"},
  };
  for (const auto& c : cases) RunCase(c, kProject);
}

// The document that `clusters restart rs1 --force` writes back after reading
// `document`; empty when the run does not end in exactly that read and write.
std::string RestartWritesBack(const std::string& document) {
  // A fresh fake per call that answers one GET with document and accepts the PUT.
  FakeService fake;
  fake.On("GET", kConfigPath, {200, document});
  fake.On("PUT", kConfigPath, {200, "{}"});
  // The sandbox points the built program at the fake and at kProject.
  CliSandbox sandbox(fake.BaseURL(), kProject);
  auto result = sandbox.Run(Corvane({"clusters", "restart", "rs1", "--force"}));
  EXPECT_EQ(result.exit_status, 0) << result.err;
  auto requests = fake.Requests();
  // Exactly the read and the write. Any other count fails the test and returns empty text, so the
  // caller's comparison fails too instead of indexing past the end.
  EXPECT_EQ(requests.size(), 2u);
  return requests.size() == 2 ? requests[1].body : "";
}

// The stamp pattern accepts Z or an offset such as +02:00. Collecting captures in a set checks
// that all three processes got one identical time, and the size check also fails when nothing was
// stamped.
TEST(ManagerClusters, RestartGivesEveryProcessOfTheClusterOneRestartTime) {
  const std::string written = RestartWritesBack(kDocument);
  const std::regex stamp(R"re("lastRestart":"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d:\d\d))")re");
  std::set<std::string> stamps;
  for (std::sregex_iterator it(written.begin(), written.end(), stamp), end; it != end; ++it) {
    stamps.insert((*it)[1]);
  }
  ASSERT_EQ(stamps.size(), 1u);
  // The whole write must equal the standard document with that lastRestart in each process, so
  // nothing else may change.
  EXPECT_EQ(written, DocumentWith("false", R"("lastRestart":")" + *stamps.begin() + R"(")") + "\n");
}

// What the program does not model goes back as it came: an integer beyond 64
// bits, a key that differs from a field's only in letter case (beside the
// field's own) and a null in a text field.
TEST(ManagerClusters, RestartWritesBackWhatItReadAsItCame) {
  std::string tail = kTail;
  // size() - 1 puts zHuge before the closing brace, after futureKey.
  tail.insert(tail.size() - 1, R"(,"zHuge":123456789012345678901234567890)");
  std::string odd = Process(0);
  odd.insert(odd.find(R"("hostname")"), R"("HOSTNAME":"H0",)");
  odd = R"({"alias":null,)" + odd.substr(1);
  // Process 0 is served with alias null first and a HOSTNAME key just before hostname.
  const std::string written = RestartWritesBack(kHead + R"("processes":[)" + odd + "," + Process(1) + "," +
                                                Process(2) + "]" + kReplicaSets + tail);
  // Matches any non-empty stamp; the matched key and value are reused verbatim in the expected
  // text.
  const std::regex stamp(R"re("lastRestart":"[^"]+")re");
  std::smatch restart;
  ASSERT_TRUE(std::regex_search(written, restart, stamp));

  std::string processes;
  for (int i = 0; i < 3; ++i) {
    std::string p = Process(i);
    p.insert(p.find(R"(,"manualMode")"), "," + restart.str());
    // substr(1, size - 2) drops the outer braces, so alias is expected back in front while
    // HOSTNAME moves after every modeled key.
    if (i == 0) p = R"({"alias":null,)" + p.substr(1, p.size() - 2) + R"(,"HOSTNAME":"H0"})";
    processes += (i ? "," : "") + p;
  }
  EXPECT_EQ(written, kHead + R"("processes":[)" + processes + "]" + kReplicaSets + tail + "\n");
}

// Delete runs in stages: three host lookups, a write disabling every process, one status poll, a
// write removing the cluster, another poll, then one DELETE per host id.
TEST(ManagerClusters, DeleteShutsDownWaitsRemovesWaitsAndStopsMonitoringEachHostOnce) {
  // A fourth member of rs1 shares h2:27017 with rs1_2.
  std::string shared = Process(2);
  // 7 is the length of "rs1_2"; the copy becomes rs1_3 on h2:27017.
  shared.replace(shared.find(R"("rs1_2")"), 7, R"("rs1_3")");
  std::string members = kReplicaSets;
  // Member 3 goes in before settings, giving rs1 four members.
  members.insert(members.find(R"(],"settings")"), "," + Member(3, "rs1_3"));
  const std::string document = kHead + R"("processes":[)" + Process(0) + "," + Process(1) + "," + Process(2) + "," +
                               shared + "]" + members + kTail;
  std::string shut = document;
  // Includes the following key so only process flags match, not the auth block's "disabled":false.
  const std::string running = R"("disabled":false,"featureCompatibilityVersion")";
  for (auto at = shut.find(running); at != std::string::npos; at = shut.find(running, at)) {
    // 16 is the length of "disabled":false. The replacement no longer matches running, so
    // searching again from at moves on to the next process.
    shut.replace(at, 16, R"("disabled":true)");
  }
  // The removal write already ends in a newline; the shut write gets its newline where sent is
  // built.
  const std::string removed = kHead + R"("processes":[],"replicaSets":[])" + kTail + "\n";
  // One process at version 7, equal to goalVersion, so each wait ends at its first poll.
  const std::string status = R"({"goalVersion":7,"processes":[{"hostname":"h0","name":"rs1_0","lastGoalVersionAchieved":7,"plan":[]}]})";
  std::vector<Route> routes = {{"GET", kConfigPath, {200, document}}, kPutConfig,
                               {"GET", kStatusPath, {200, status}}};
  std::vector<Sent> sent = {kReadConfig};
  for (int i = 0; i < 3; ++i) {
    const std::string host = kGroup + "/hosts/byName/h" + std::to_string(i) + ":27017";
    // Each lookup of h<i>:27017 returns id host<i>, which the later DELETE path uses; the fake
    // answers that DELETE with 202.
    routes.push_back({"GET", host, {200, R"({"id":"host)" + std::to_string(i) + R"(","hostname":"h","port":27017})"}});
    routes.push_back({"DELETE", kGroup + "/hosts/host" + std::to_string(i), {202, ""}});
    sent.push_back({"GET", host, ""});
  }
  sent.insert(sent.end(), {kReadConfig, {"PUT", kConfigPath, shut + "\n"}, {"GET", kStatusPath, ""}, kReadConfig,
                           {"PUT", kConfigPath, removed}, {"GET", kStatusPath, ""}});
  // Three DELETEs for four processes, since rs1_2 and rs1_3 share h2:27017.
  for (int i = 0; i < 3; ++i) sent.push_back({"DELETE", kGroup + "/hosts/host" + std::to_string(i), ""});
  // The case calls delete by its rm name, and success prints its own line instead of kChanged.
  RunCase({"delete", Corvane({"clusters", "rm", "rs1", "--force"}), routes, sent, "Cluster deleted\n"}, kProject);
}

}  // namespace
}  // namespace tessocli::clitest
