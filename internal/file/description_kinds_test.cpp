// Every kind of description file a command reads takes the same fields in
// each spelling a user may write: the JSON keys, and in YAML also the field
// names in lower case.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "corvmgr/automation_records.h"
#include "internal/convert/cluster_config.h"
#include "internal/file/load.h"
#include "internal/testsupport/temp_dir.h"
#include "internal/wire/json.h"
#include "tesseracirra/clusters_records.h"
#include "tesseracirra/search_records.h"

namespace tessocli::file {
namespace {

// The record read from the file, as JSON; the load error's message when it fails.
template <class T>
std::string LoadEncoded(const std::filesystem::path& path) {
  T record;
  if (auto loaded = Load(path, record); !loaded) return loaded.error().Message();
  auto body = wire::EncodeBody(wire::RefOf(record));
  return body ? *body : body.error().Message();
}

struct Kind {
  const char* name;
  std::string (*load)(const std::filesystem::path&);
  const char* exact_json;  // the reference: every key as the record spells it
  const char* marker;      // a value the reference must hold
  // Other spellings of the same description, each read as the reference is.
  std::vector<std::pair<const char*, const char*>> spellings;  // file name, content
};

TEST(DescriptionKinds, JsonKeysAndLowerCaseFieldNamesInEveryKind) {
  const Kind kinds[] = {
      {"corvane cluster", LoadEncoded<convert::ClusterConfig>,
       R"({"name":"rs1","featureCompatibilityVersion":"7.0","processes":[{"hostname":"h1","port":27017,)"
       R"("dbPath":"/data/rs1","logPath":"/log/rs1.log","oplogSizeMB":64,"tls":{"CAFile":"/ca"}}]})",
       "/log/rs1.log",
       {{"rs.yaml",
         "name: rs1\nfeaturecompatibilityversion: \"7.0\"\nprocesses:\n"
         "  - hostname: h1\n    port: 27017\n    dbpath: /data/rs1\n    logpath: /log/rs1.log\n"
         "    oplogsizemb: 64\n    tls: {cafile: /ca}\n"},
        {"keys.yml",
         "name: rs1\nfeatureCompatibilityVersion: \"7.0\"\nprocesses:\n"
         "  - {hostname: h1, port: 27017, dbPath: /data/rs1, logPath: /log/rs1.log, oplogSizeMB: 64,"
         " tls: {CAFile: /ca}}\n"},
        // The exact key wins over the lower-case name, wherever it stands.
        {"both.yaml",
         "name: rs1\nfeaturecompatibilityversion: \"6.0\"\nfeatureCompatibilityVersion: \"7.0\"\nprocesses:\n"
         "  - {hostname: h1, port: 27017, dbPath: /data/rs1, logPath: /log/rs1.log, logpath: /other,"
         " oplogSizeMB: 64, tls: {CAFile: /ca}}\n"},
        {"rs.json",
         R"({"name":"rs1","featurecompatibilityversion":"7.0","processes":[{"hostname":"h1","port":27017,)"
         R"("dbpath":"/data/rs1","logpath":"/log/rs1.log","oplogsizemb":64,"tls":{"cafile":"/ca"}}]})"}}},
      {"automation document", LoadEncoded<corvmgr::AutomationConfig>,
       R"({"processes":[{"name":"p1","args2_6":{"storage":{"dbPath":"/data"},"systemLog":{"path":"/log"}},)"
       R"("featureCompatibilityVersion":"7.0"}],"replicaSets":[{"_id":"rs1","members":[{"_id":0,"host":"p1"}]}]})",
       "/data",
       {{"doc.yaml",
         "processes:\n  - name: p1\n    args26: {storage: {dbpath: /data}, systemlog: {path: /log}}\n"
         "    featurecompatibilityversion: \"7.0\"\n"
         "replicasets:\n  - id: rs1\n    members: [{id: 0, host: p1}]\n"},
        {"doc.yml",
         "processes:\n  - name: p1\n    args2_6: {storage: {dbPath: /data}, systemLog: {path: /log}}\n"
         "    featureCompatibilityVersion: \"7.0\"\n"
         "replicaSets:\n  - _id: rs1\n    members: [{_id: 0, host: p1}]\n"},
        {"doc.json",
         R"({"processes":[{"name":"p1","args2_6":{"storage":{"dbpath":"/data"},"systemlog":{"path":"/log"}},)"
         R"("featurecompatibilityversion":"7.0"}],"replicasets":[{"_id":"rs1","members":[{"_id":0,"host":"p1"}]}]})"}}},
      {"search index", LoadEncoded<tesseracirra::SearchIndex>,
       R"({"collectionName":"movies","database":"db","name":"idx","searchAnalyzer":"lucene",)"
       R"("mappings":{"dynamic":true}})",
       "movies",
       {{"index.yaml", "collectionname: movies\ndatabase: db\nname: idx\nsearchanalyzer: lucene\n"
                       "mappings: {dynamic: true}\n"},
        {"index.yml", "collectionName: movies\ndatabase: db\nname: idx\nsearchAnalyzer: lucene\n"
                      "mappings: {dynamic: true}\n"},
        {"index.json", R"({"collectionname":"movies","database":"db","name":"idx","searchanalyzer":"lucene",)"
                       R"("mappings":{"dynamic":true}})"}}},
      {"cloud cluster", LoadEncoded<tesseracirra::AdvancedCluster>,
       R"({"clusterType":"REPLICASET","diskSizeGB":10,"groupId":"g1","replicationSpecs":[{"numShards":1,)"
       R"("regionConfigs":[{"electableSpecs":{"instanceSize":"M10","nodeCount":3},"regionName":"EU"}]}]})",
       "M10",
       {{"cluster.yaml",
         "clustertype: REPLICASET\ndisksizegb: 10\ngroupid: g1\nreplicationspecs:\n"
         "  - numshards: 1\n    regionconfigs: [{electablespecs: {instancesize: M10, nodecount: 3}, regionname: EU}]\n"},
        {"cluster.yml",
         "clusterType: REPLICASET\ndiskSizeGB: 10\ngroupId: g1\nreplicationSpecs:\n"
         "  - numShards: 1\n    regionConfigs: [{electableSpecs: {instanceSize: M10, nodeCount: 3}, regionName: EU}]\n"},
        {"cluster.json",
         R"({"clustertype":"REPLICASET","disksizegb":10,"groupid":"g1","replicationspecs":[{"numshards":1,)"
         R"("regionconfigs":[{"electablespecs":{"instancesize":"M10","nodecount":3},"regionname":"EU"}]}]})"}}},
  };
  const testsupport::TempDir dir("description-kinds");
  auto write = [&](const std::string& name, const std::string& content) {
    std::ofstream(dir.File(name)) << content;
    return dir.File(name);
  };
  for (const Kind& kind : kinds) {
    const std::string want = kind.load(write("exact.json", kind.exact_json));
    ASSERT_NE(want.find(kind.marker), std::string::npos) << kind.name << ": " << want;
    for (const auto& [name, content] : kind.spellings) {
      EXPECT_EQ(kind.load(write(name, content)), want) << kind.name << ", " << name;
    }
  }
}

}  // namespace
}  // namespace tessocli::file
