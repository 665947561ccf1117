// A null element of a list whose elements may be absent stays null: it is read
// as no element, printed as null in its place, and written back as null in
// its place by every edit of the automation document. No edit matches,
// removes, renames or describes it, and none invents a record in its place.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::e2e::null {
namespace {

using clitest::Case;
using clitest::CaseFile;
using clitest::kProject;
using clitest::Route;
using clitest::Sent;
using nlohmann::json;

constexpr const char* kOrg = "5e2211c17a3e5a48f5497de1";
const std::string kConfigPath = std::string("/api/public/v1.0/groups/") + kProject + "/automationConfig";
const std::string kChanged = std::string("Changes are being applied, please check {baseURL}v2/") + kProject +
                             "#deployment/topology for status\n";
const std::string kStamp = "2026-01-02T03:04:05Z";

// Process rs1_<i> of replica set rs1 on host h<i>; `extra` holds the keys
// written before "manualMode" (a stamp).
std::string Rs1Process(int i, bool disabled, const std::string& extra = "") {
  const std::string n = std::to_string(i);
  return R"({"args2_6":{"net":{"port":27017},"replication":{"replSetName":"rs1"},"systemLog":{"destination":"file",)"
         R"("path":"/l"}},"disabled":)" +
         std::string(disabled ? "true" : "false") + R"(,"hostname":"h)" + n + R"(")" + extra +
         R"(,"manualMode":false,"name":"rs1_)" + n + R"(","processType":"tessod","version":"4.4.1"})";
}
// The router sh_r of the sharded cluster sh, on r0.
std::string Router(bool disabled, const std::string& extra = "") {
  return R"({"args2_6":{"net":{"port":27018},"systemLog":{"destination":"file","path":"/r"}},"cluster":"sh",)"
         R"("disabled":)" +
         std::string(disabled ? "true" : "false") + R"(,"hostname":"r0")" + extra +
         R"(,"manualMode":false,"name":"sh_r","processType":"tessos","version":"4.4.1"})";
}
std::string Stamped(const std::string& key) { return R"(,")" + key + R"(":")" + kStamp + R"(")"; }

const std::string kAlice =
    R"({"authenticationRestrictions":[],"db":"admin","roles":[null,{"role":"read","db":"admin"}],"user":"alice"})";
const std::string kIndex = R"({"dbName":"db1","collectionName":"c1","rsName":"rs1","key":[["a","1"]]})";
const std::string kMonitoredH0 = R"({"name":"7.2.0.488-1","hostname":"h0"})";

// The automation document in the form the program writes it. Replica set rs1
// (rs1_0 on h0, rs1_1 on h1) is also the shard of the sharded cluster sh, whose
// router is sh_r; every list whose elements may be absent holds a null, some
// of them between elements.
struct Doc {
  std::string p0 = Rs1Process(0, false), p1 = Rs1Process(1, false), router = Router(false);
  std::string processes = "null," + p0 + ",null," + p1 + "," + router;
  std::string users = "null," + kAlice + ",null";
  std::string indexes = "null," + kIndex;
  std::string monitoring = "null," + kMonitoredH0;
  std::string backup = "null";
  std::string replica_sets =
      R"(null,{"_id":"rs1","protocolVersion":"1","members":[{"_id":0,"arbiterOnly":false,"buildIndexes":true,)"
      R"("hidden":false,"host":"rs1_0","priority":1,"votes":1},{"_id":1,"arbiterOnly":false,"buildIndexes":true,)"
      R"("hidden":false,"host":"rs1_1","priority":1,"votes":1}]})";
  std::string sharding =
      R"(null,{"collections":[null],"configServerReplica":"cfg","draining":[],"managedSharding":false,"name":"sh",)"
      R"("shards":[null,{"_id":"rs1","rs":"rs1","tags":[]}],"tags":[]})";

  std::string Text() const {
    return R"({"auth":{"authoritativeSet":false,"autoAuthMechanism":"SCRAM-SHA-256","autoAuthRestrictions":[],)"
           R"("disabled":false,"usersDeleted":[null],"usersWanted":[)" +
           users + R"(]},"backupVersions":[)" + backup +
           R"(],"balancer":{},"cpsModules":[null,{"a":1}],"indexConfigs":[)" + indexes +
           R"(],"tesseraVersions":[null],"tessosqlds":[null],"monitoringVersions":[)" + monitoring +
           R"(],"onlineArchiveModules":[null],"tessots":[null],"options":{},"processes":[)" + processes +
           R"(],"replicaSets":[)" + replica_sets + R"(],"roles":[null],"sharding":[)" + sharding + R"(],"version":7})";
  }
};

std::vector<std::string> Corvane(std::vector<std::string> args) { return clitest::Under("corvane", std::move(args)); }

const Route kPut{"PUT", kConfigPath, {200, "{}"}};
const Sent kRead{"GET", kConfigPath, ""};
Route Reads(const Doc& doc) { return {"GET", kConfigPath, {200, doc.Text()}}; }
Sent Writes(const Doc& doc) { return {"PUT", kConfigPath, doc.Text() + "\n"}; }

// An edit that reads the document and writes it back as `after`.
Case Edit(std::string name, std::vector<std::string> args, const Doc& before, const Doc& after) {
  return {std::move(name), Corvane(std::move(args)), {Reads(before), kPut}, {kRead, Writes(after)}, kChanged};
}

// An edit that reads the document and fails before it writes.
Case Refused(std::string name, std::vector<std::string> args, const std::string& err) {
  return {std::move(name), Corvane(std::move(args)), {Reads(Doc{})}, {kRead}, "", 1, err};
}

TEST(NullElements, EditsOfTheAutomationDocumentKeepEveryNullInPlace) {
  const Doc all_down{.p0 = Rs1Process(0, true), .p1 = Rs1Process(1, true), .router = Router(true)};
  const std::string index2 = R"({"dbName":"db1","collectionName":"c2","rsName":"rs1","key":[["b","-1"]],"options":{}})";
  const std::vector<Case> cases = {
      Edit("shutdown of a replica set", {"clusters", "shutdown", "rs1", "--force"}, Doc{},
           {.p0 = Rs1Process(0, true), .p1 = Rs1Process(1, true)}),
      Edit("shutdown of a sharded cluster reaches its shard and router", {"clusters", "shutdown", "sh", "--force"},
           Doc{}, all_down),
      Edit("startup of one listed process", {"clusters", "startup", "rs1", "--force", "--processName", "h1:27017"},
           all_down, {.p0 = Rs1Process(0, true), .p1 = Rs1Process(1, false), .router = Router(true)}),
      Edit("compaction of a sharded cluster leaves its router",
           {"clusters", "reclaimFreeSpace", "sh", "--force", "--timestamp", kStamp}, Doc{},
           {.p0 = Rs1Process(0, false, Stamped("lastCompact")), .p1 = Rs1Process(1, false, Stamped("lastCompact"))}),
      Edit("unmanage of a sharded cluster removes its entry, replica set and processes",
           {"clusters", "unmanage", "sh", "--force"}, Doc{},
           {.processes = "null,null", .replica_sets = "null", .sharding = "null"}),
      Edit("database user delete", {"dbusers", "delete", "alice", "--force"}, Doc{}, {.users = "null,null"}),
      Edit("index create",
           {"clusters", "indexes", "create", "--db", "db1", "--collectionName", "c2", "--rsName", "rs1", "--key",
            "b:-1"},
           Doc{}, {.indexes = "null," + kIndex + "," + index2}),
      Edit("monitoring enable", {"monitoring", "enable", "h1"}, Doc{},
           {.monitoring = "null," + kMonitoredH0 + R"(,{"name":"7.2.0.488-1","hostname":"h1"})"}),
      Edit("monitoring disable", {"monitoring", "disable", "h0"}, Doc{}, {.monitoring = "null"}),
      Edit("backup enable", {"backups", "enable", "h0"}, Doc{},
           {.backup = R"(null,{"name":"7.8.1.1109-1","hostname":"h0"})"}),
      Refused(
          "an index like an existing one",
          {"clusters", "indexes", "create", "--db", "db1", "--collectionName", "c1", "--rsName", "rs1", "--key", "a:1"},
          "Error: index already exists\n"),
      Refused("delete of a user no entry names", {"dbusers", "delete", "carol", "--force"},
              "Error: user 'carol' not found for 'admin'\n"),
      Refused("backup disable of a host without an entry", {"backups", "disable", "h9"}, "Error: no backup for 'h9'\n"),
      Refused("shutdown of a cluster no entry names", {"clusters", "shutdown", "rs9", "--force"},
              "Error: cluster 'rs9' doesn't exist\n"),
  };
  for (const Case& c : cases) clitest::RunCase(c, kProject);
}

// The JSON pointers of every null element of an array in the value.
std::vector<std::string> NullElements(const json& value, const std::string& at = "") {
  std::vector<std::string> found;
  if (value.is_object()) {
    for (const auto& [key, inner] : value.items()) {
      auto deeper = NullElements(inner, at + "/" + key);
      found.insert(found.end(), deeper.begin(), deeper.end());
    }
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      const std::string here = at + "/" + std::to_string(i);
      if (value[i].is_null()) found.push_back(here);
      auto deeper = NullElements(value[i], here);
      found.insert(found.end(), deeper.begin(), deeper.end());
    }
  }
  return found;
}

struct Exchange {
  clitest::CliResult result;
  std::vector<clitest::RecordedRequest> requests;
};

// Runs the command against a server that answers the document and takes a write.
Exchange Against(const std::string& document, const std::vector<std::string>& args,
                 const std::vector<CaseFile>& files = {}) {
  clitest::FakeService fake;
  fake.On("GET", kConfigPath, {200, document});
  fake.On("PUT", kConfigPath, {200, "{}"});
  clitest::CliSandbox sandbox(fake.BaseURL(), kProject);
  for (const CaseFile& file : files) sandbox.WriteFile(file.name, file.content);
  Exchange run{sandbox.Run(args), {}};
  run.requests = fake.Requests();
  return run;
}

// The document the run wrote back; null when it wrote none.
json Written(const Exchange& run) {
  EXPECT_EQ(run.result.exit_status, 0) << run.result.err;
  if (run.requests.size() != 2 || run.requests[1].method != "PUT") {
    ADD_FAILURE() << "no write";
    return nullptr;
  }
  return json::parse(run.requests[1].body);
}

TEST(NullElements, EditsWithAnUnforeseenPartKeepEveryNullInPlace) {
  const json read = json::parse(Doc{}.Text());
  const std::vector<std::string> nulls = NullElements(read);
  ASSERT_EQ(nulls.size(), 19u);

  // A restart stamps rs1's two processes with one time.
  std::string restarted =
      Against(Doc{}.Text(), Corvane({"clusters", "restart", "rs1", "--force"})).requests.back().body;
  const std::regex stamp(R"re(,"lastRestart":"[^"]+")re");
  EXPECT_EQ(std::distance(std::sregex_iterator(restarted.begin(), restarted.end(), stamp), std::sregex_iterator()), 2);
  EXPECT_EQ(std::regex_replace(restarted, stamp, ""), Doc{}.Text() + "\n");

  // A new user goes last, with credentials made of random salts.
  json created =
      Written(Against(Doc{}.Text(), Corvane({"dbusers", "create", "-u", "bob", "-p", "pw", "--role", "read"})));
  ASSERT_EQ(created["auth"]["usersWanted"].size(), 4u);
  EXPECT_EQ(created["auth"]["usersWanted"][3]["user"], "bob");
  created["auth"]["usersWanted"].erase(3);
  EXPECT_EQ(created, read);

  // A described replica set joins the document after its lists' elements.
  const std::string rs2 =
      "name: rs2\nversion: 5.0.1\nfeatureCompatibilityVersion: \"5.0\"\nprocesses:\n"
      "  - {hostname: n0, port: 27019, logPath: /n, dbPath: /nd}\n";
  json merged = Written(Against(Doc{}.Text(), Corvane({"clusters", "create", "-f", "rs2.yaml"}), {{"rs2.yaml", rs2}}));
  EXPECT_EQ(NullElements(merged), nulls);
  ASSERT_EQ(merged["processes"].size(), 6u);
  EXPECT_EQ(merged["processes"][5]["hostname"], "n0");
  ASSERT_EQ(merged["replicaSets"].size(), 3u);
  EXPECT_EQ(merged["replicaSets"][2]["_id"], "rs2");
}

// The same document without a single null element: what a view of its
// clusters and users shows of the document with nulls.
std::string WithoutNulls() {
  json doc = json::parse(Doc{}.Text());
  for (auto pointer = NullElements(doc); !pointer.empty(); pointer.pop_back()) {
    json::json_pointer at(pointer.back());
    doc[at.parent_pointer()].erase(std::stoul(at.back()));
  }
  return doc.dump();
}

TEST(NullElements, ViewsOfTheDocumentShowNullsAsNullAndDescribeNoneOfThem) {
  const auto printed = [](const std::string& document, std::vector<std::string> args) {
    Exchange run = Against(document, Corvane(std::move(args)));
    EXPECT_EQ(run.result.exit_status, 0) << run.result.err;
    EXPECT_EQ(run.requests.size(), 1u);
    return run.result.out;
  };
  EXPECT_EQ(printed(Doc{}.Text(), {"automation", "describe", "-o", "json"}),
            nlohmann::ordered_json::parse(Doc{}.Text()).dump(2) + "\n");
  EXPECT_EQ(printed(Doc{}.Text(), {"dbusers", "list", "-o", "json"}),
            nlohmann::ordered_json::parse("[" + Doc{}.users + "]").dump(2) + "\n");
  for (const auto& view : std::vector<std::vector<std::string>>{{"clusters", "describe", "sh", "-o", "json"},
                                                                {"clusters", "list", "-o", "json"}}) {
    const std::string described = printed(WithoutNulls(), view);
    EXPECT_NE(described.find("rs1_1"), std::string::npos) << described;
    EXPECT_EQ(printed(Doc{}.Text(), view), described);
  }
}

// A page answer: the null links of the page and of its records print as null,
// and the table of its records shows them as ever; a null record of the page
// prints as null, and the table, which names the fields of each record, fails
// on it as on any absent record.
TEST(NullElements, AListAnswerPrintsItsNullElementsAsNull) {
  const std::string orgs = "/api/cirra/v1.0/orgs";
  const std::string org =
      std::string(R"({"id":")") + kOrg + R"(","links":[null,{"rel":"self","href":"/o"}],"name":"Acme"})";
  const std::string with_null_links =
      R"({"links":[null,{"rel":"self","href":"/orgs?pageNum=1"}],"results":[)" + org + R"(],"totalCount":1})";
  const std::string with_null_record = R"({"links":[],"results":[null,)" + org + R"(],"totalCount":2})";
  const auto list = [&](const std::string& page, std::vector<std::string> format, std::string out, int status = 0,
                        std::string err = "") {
    std::vector<std::string> args = {"iam", "organizations", "list"};
    args.insert(args.end(), format.begin(), format.end());
    return Case{"organizations " + page + " " + (format.empty() ? "table" : format.back()),
                args,
                {{"GET", orgs, {200, page}}},
                {{"GET", orgs + "?includeDeletedOrgs=false", ""}},
                std::move(out),
                status,
                std::move(err)};
  };
  const std::string table = std::string("ID                         NAME\n") + kOrg + "   Acme\n";
  const std::vector<Case> cases = {
      list(with_null_links, {"-o", "json"}, nlohmann::ordered_json::parse(with_null_links).dump(2) + "\n"),
      list(with_null_links, {}, table),
      list(with_null_record, {"-o", "json"}, nlohmann::ordered_json::parse(with_null_record).dump(2) + "\n"),
      list(with_null_record, {"-o", "go-template={{range .Results}}{{if .}}{{.Name}}{{else}}{{.}}{{end}};{{end}}"},
           "<nil>;Acme;"),
      list(with_null_record, {}, "", 1,
           "Error: template: output:2:2: executing \"output\" at <.ID>: nil pointer evaluating *Organization.ID\n"),
  };
  for (const Case& c : cases) clitest::RunCase(c, kProject);

  // The same on a management server's page, every key of its records sent.
  const std::string agent =
      R"({"typeName":"MONITORING","hostname":"h1","confCount":1,"lastConf":"t","stateName":"ACTIVE",)"
      R"("pingCount":2,"isManaged":true,"lastPing":"t","tag":null})";
  clitest::RunPrintCase({"manager agents",
                         Corvane({"agents", "list", "MONITORING"}),
                         {"GET",
                          std::string("/api/public/v1.0/groups/") + kProject + "/agents/MONITORING",
                          {200, R"({"links":[null],"results":[null,)" + agent + R"(,null],"totalCount":3})"}},
                         "{{range .Results}}{{if .}}{{.Hostname}}{{else}}{{.}}{{end}};{{end}}",
                         "<nil>;h1;<nil>;"},
                        kProject);
}

}  // namespace
}  // namespace tessocli::e2e::null
