/*
 * Checks the records against the wire layer: which keys a JSON body writes under omit and send,
 * and how output escapes and indents. It also checks how decoding treats repeated, null, unknown
 * and mistyped keys, how options become a query string, how YAML matches lower-case keys, and what
 * the disk-size and user-type tables hold.
 */
#include "tesseracirra/clusters_records.h"

#include <gtest/gtest.h>

#include "internal/wire/json.h"
#include "internal/wire/query.h"
#include "internal/wire/yaml.h"

namespace tessocli::tesseracirra {
namespace {

// Fails the test on an encode error and returns "" in that case, so the newline and substring
// checks fail too.
std::string Body(wire::Ref value) {
  auto body = wire::EncodeBody(value);
  EXPECT_TRUE(body) << body.error().Message();
  return body.value_or("");
}

TEST(ClusterRecords, EncodingRules) {
  // Each field is set to false, zero or empty to show that a present optional is written whatever
  // its value. Labels is present but empty and is still missing from the expected body.
  Cluster optionals;
  optionals.BackupEnabled = false;
  optionals.NumShards = 0;
  optionals.ProviderSettings.emplace();
  optionals.Labels = wire::List<Label>::Empty();
  optionals.DiskSizeGB = 10.0;

  Process empty_links;
  empty_links.Links = wire::List<Link>::Empty();

  GlobalCluster empty_global;
  empty_global.CustomZoneMapping = wire::Map<std::string>::Empty();
  empty_global.ManagedNamespaces = wire::List<ManagedNamespace>::Empty();

  ConnectionStrings maps;
  maps.AwsPrivateLink = {{"vpce-b", "b:1"}, {"vpce-a", "a:1"}};

  Cluster text;
  text.Name = "a<b&c>";
  const Cluster empty_cluster;
  const Process empty_process;
  const GlobalCluster absent_global;

  struct Case {
    const char* what;
    wire::Ref value;
    const char* body;
  };
  // Keys follow declaration order, not sorted order: Process writes shardName before
  // replicaSetName. Only map keys are sorted, so vpce-a comes first though inserted second.
  const Case cases[] = {
      {"omit leaves out empty values", wire::RefOf(empty_cluster), "{}"},
      {"present optional values are written", wire::RefOf(optionals),
       R"({"backupEnabled":false,"diskSizeGB":10,"numShards":0,"providerSettings":{}})"},
      {"send writes every key, an absent list as null", wire::RefOf(empty_process),
       R"({"created":"","groupId":"","hostname":"","id":"","lastPing":"","links":null,"port":0,)"
       R"("shardName":"","replicaSetName":"","typeName":"","version":"","userAlias":""})"},
      {"send writes a present empty list as []", wire::RefOf(empty_links), R"("links":[],)"},
      {"absent map and list under send", wire::RefOf(absent_global),
       R"({"customZoneMapping":null,"managedNamespaces":null})"},
      {"present empty map and list under send", wire::RefOf(empty_global),
       R"({"customZoneMapping":{},"managedNamespaces":[]})"},
      {"maps with sorted keys", wire::RefOf(maps), R"({"awsPrivateLink":{"vpce-a":"a:1","vpce-b":"b:1"}})"},
      {"request bodies keep < and &", wire::RefOf(text), R"({"name":"a<b&c>"})"},
  };
  // Each body must end with a newline and contain the case's fragment, so a case may check just a
  // slice such as "links":[], inside a larger object.
  for (const Case& c : cases) {
    std::string body = Body(c.value);
    EXPECT_TRUE(body.ends_with("\n")) << c.what;
    EXPECT_NE(body.find(c.body), std::string::npos) << c.what << ": " << body;
  }
}

TEST(ClusterRecords, OutputEscapesAndIndents) {
  Cluster cluster;
  cluster.Name = "a<b&c>";
  cluster.Labels = {Label{"k", "v"}};
  EXPECT_EQ(wire::EncodeOutput(wire::RefOf(cluster)).value_or(""),
            "{\n  \"labels\": [\n    {\n      \"key\": \"k\",\n      \"value\": \"v\"\n    }\n  ],\n"
            "  \"name\": \"a\\u003cb\\u0026c\\u003e\"\n}\n");
}

TEST(ClusterRecords, DecodingAnAnswer) {
  Cluster cluster;
  cluster.Labels = {Label{"old", "x"}};
  // Decoding reports only the mistyped numShards, yet still fills fields before and after it. The
  // unknown key is skipped, and the second object's name is not applied.
  auto status = wire::Decode(
      R"({"STATENAME":"IDLE","stateName":"CREATING","labels":null,"surprise":{"a":1},)"
      R"("numShards":"2","replicationSpec":{"r1":{"electableNodes":3}},"name":"c0"} {"name":"second"})",
      cluster);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().Message(), "cannot decode JSON string into field Cluster.numShards of type int64");
  EXPECT_EQ(cluster.StateName, "CREATING");  // the later key, matched exactly, wins
  // A null in the answer makes the list absent, dropping the label set before decoding.
  EXPECT_FALSE(cluster.Labels.Present());
  EXPECT_EQ(cluster.ReplicationSpec.at("r1").ElectableNodes, 3);
  EXPECT_EQ(cluster.Name, "c0");

  Cluster untouched;
  untouched.Name = "kept";
  // Empty or whitespace-only input succeeds and changes nothing.
  EXPECT_TRUE(wire::Decode("", untouched));
  EXPECT_TRUE(wire::Decode(" \n", untouched));
  EXPECT_EQ(untouched.Name, "kept");

  Process process;
  ASSERT_TRUE(wire::Decode(R"({"links":[],"port":27017,"hostname":"h"})", process));
  EXPECT_TRUE(process.Links.Present());
  // A present empty list from an answer is written back as [].
  EXPECT_EQ(Body(wire::RefOf(process)).find(R"("links":[],"port":27017)") != std::string::npos, true);
}

TEST(ClusterRecords, QueryOptions) {
  const ListOptions none;
  ListOptions page2;
  page2.PageNum = 2;
  // Traced through the expected query: page number 1, 10 items per page, include count true.
  ListOptions all{1, 10, true};
  CloudProviderRegionsOptions regions;
  regions.Providers = {"a b", "c&d"};
  regions.Tier = "M10";
  ProcessesListOptions processes;
  processes.ListOptions.ItemsPerPage = 5;
  processes.ClusterID = "c1";

  struct Case {
    const char* path;
    wire::Ref options;
    const char* want;
  };
  // Unset options add nothing, and keys come out sorted. Each list element repeats its key, with
  // space as + and & as %26. A query already on the path merges in, so pageNum=9 stays while the
  // embedded ListOptions adds itemsPerPage at the top level.
  const Case cases[] = {
      {"api/x", wire::RefOf(none), "api/x"},
      {"api/x", wire::RefOf(page2), "api/x?pageNum=2"},
      {"api/x", wire::RefOf(all), "api/x?includeCount=true&itemsPerPage=10&pageNum=1"},
      {"api/x", wire::RefOf(regions), "api/x?providers=a+b&providers=c%26d&tier=M10"},
      {"api/x?pageNum=9&keep=1", wire::RefOf(processes), "api/x?clusterId=c1&itemsPerPage=5&keep=1&pageNum=9"},
  };
  for (const Case& c : cases) {
    auto path = wire::AddQuery(c.path, c.options);
    ASSERT_TRUE(path) << path.error().Message();
    EXPECT_EQ(*path, c.want);
  }
}

TEST(ClusterRecords, DescriptionFileInYamlUsesLowerCaseFieldNames) {
  AdvancedCluster cluster;
  // YAML keys match field names whatever their case, and of clusterType and clustertype the later
  // value, REPLICASET, wins. The quoted 5.0 stays a string.
  ASSERT_TRUE(wire::DecodeYAML(R"(
name: c0
clusterType: SHARDED
clustertype: REPLICASET
disksizegb: 10.5
tesseramajorversion: "5.0"
replicationspecs:
  - numshards: 1
    regionconfigs:
      - providername: AWS
        priority: 7
        electablespecs:
          instancesize: M10
          nodecount: 3
)",
                               cluster));
  EXPECT_EQ(cluster.Name, "c0");
  EXPECT_EQ(cluster.ClusterType, "REPLICASET");
  EXPECT_EQ(cluster.DiskSizeGB, 10.5);
  EXPECT_EQ(cluster.TesseraMajorVersion, "5.0");
  ASSERT_EQ(cluster.ReplicationSpecs.size(), 1u);
  const AdvancedRegionConfig& region = cluster.ReplicationSpecs[0].RegionConfigs.at(0);
  EXPECT_EQ(region.ProviderName, "AWS");
  EXPECT_EQ(region.Priority, 7);
  EXPECT_EQ(region.ElectableSpecs->InstanceSize, "M10");
  EXPECT_EQ(region.ElectableSpecs->NodeCount, 3);
}

TEST(ClusterTables, DiskSizesAndExternalUserTypes) {
  struct Case {
    const char* provider;
    const char* size;
    double gb;
  };
  // A size the provider lacks, or a lower-case provider, gives 0.
  const Case cases[] = {
      {"AWS", "M30", 40}, {"AZURE", "M10", 32}, {"GCP", "M300", 2200}, {"TENANT", "M2", 2},
      {"AWS", "M0", 0},   {"GCP", "R40", 0},    {"aws", "M30", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultDiskSizeGB(c.provider, c.size), c.gb) << c.provider << c.size;
  EXPECT_EQ(DiskSizeGBDefaults.at("TENANT").size(), 2u);
  EXPECT_EQ(DiskSizeGBDefaults.at("AWS").size(), 23u);
  EXPECT_EQ(DiskSizeGBDefaults.at("GCP").size(), 9u);
  EXPECT_EQ(DiskSizeGBDefaults.at("AZURE").size(), 8u);

  EXPECT_TRUE(externalX509Types.contains("MANAGED"));
  EXPECT_TRUE(externalX509Types.contains("CUSTOMER"));
  EXPECT_FALSE(externalX509Types.contains("NONE"));
  EXPECT_FALSE(externalX509Types.contains("managed"));
  EXPECT_EQ(externalAWSIAMTypes, (std::set<std::string, std::less<>>{"ROLE", "USER"}));
}

}  // namespace
}  // namespace tessocli::tesseracirra
