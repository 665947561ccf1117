// The cirra cluster, log and process commands run as the built program against
// a fake service that demands digest authentication: the exact requests they
// send, what they print, and how they fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

// Cluster requests use the v1.5 path, while sample data, index, region, process and log requests
// use v1.0.
const std::string kGroups = std::string("/api/cirra/v1.5/groups/") + kProject;
const std::string kGroupsV1 = std::string("/api/cirra/v1.0/groups/") + kProject;

// One full cluster reply shared by the read, pause, watch, update and output cases. Its disk size,
// label, connection strings and specs are what those cases read back or patch.
const std::string kCluster =
    R"({"id":"61a1b2c3d4e5f6a7b8c9d0e1","name":"c1","tesseraVersion":"5.0.14","stateName":"IDLE",)"
    R"("groupId":"5e2211c17a3e5a48f5497de3","diskSizeGB":10,"createDate":"2026-01-01T00:00:00Z",)"
    R"("labels":[{"key":"env","value":"dev"}],)"
    R"("connectionStrings":{"standardSrv":"tessera+srv://c1.ab12.example","privateSrv":"tessera+srv://c1-pri.ab12.example"},)"
    R"("replicationSpecs":[{"id":"r1","numShards":1,"zoneName":"Zone 1","regionConfigs":[)"
    R"({"electableSpecs":{"instanceSize":"M10","nodeCount":3},"readOnlySpecs":{"instanceSize":"M10","nodeCount":0},)"
    R"("priority":7,"providerName":"AWS","regionName":"US_EAST_1"}]}]})";

// The label every create and update request is expected to carry.
const std::string kToolLabel = R"({"key":"Infrastructure Tool","value":"tessoCLI"})";

// Binds the shared case runner to this file's project, so tables list only arguments, routes,
// expected requests and output.
void RunCase(const Case& c) { clitest::RunCase(c, kProject); }

// Prepends the cirra command, so case tables list only the words after it.
std::vector<std::string> Cirra(std::vector<std::string> args) {
  args.insert(args.begin(), "cirra");
  return args;
}

// Table cases for the lifecycle commands; each fixes the route served, the exact request sent and
// what is printed.
TEST(CirraClusters, LifecycleCommandsSendTheirRequestAndPrintTheirTable) {
  // Two clusters with names of different lengths, so the expected table shows padding.
  const std::string two_clusters =
      R"({"links":[],"results":[{"id":"61a1b2c3d4e5f6a7b8c9d0e1","name":"c1","tesseraVersion":"5.0.14","stateName":"IDLE"},)"
      R"({"id":"61a1b2c3d4e5f6a7b8c9d0e2","name":"analytics-eu","tesseraVersion":"6.0.2","stateName":"CREATING"}],"totalCount":2})";
  // Each column is padded to its widest cell plus three spaces. For example, NAME is 12 wide for
  // analytics-eu, so its cells take 15 characters.
  const std::string list_table =
      "ID                         NAME           TDB VER   STATE\n"
      "61a1b2c3d4e5f6a7b8c9d0e1   c1             5.0.14    IDLE\n"
      "61a1b2c3d4e5f6a7b8c9d0e2   analytics-eu   6.0.2     CREATING\n";
  // The one route shared by every case that only reads cluster c1.
  const Route cluster_route{"GET", kGroups + "/clusters/c1", {200, kCluster}};
  // Each case gives a name, the arguments, the routes the fake serves, the requests it must
  // receive and the expected standard output. These cases also show that list paging, the
  // confirmation skip with --force, the case-sensitive --type and the empty index options reach
  // the wire as written.
  const std::vector<Case> cases = {
      {"list with paging", Cirra({"clusters", "list", "--page", "2", "--limit", "5"}),
       {{"GET", kGroups + "/clusters", {200, two_clusters}}},
       {{"GET", kGroups + "/clusters?itemsPerPage=5&pageNum=2", ""}}, list_table},
      {"list leaves paging to the service", Cirra({"clusters", "ls"}),
       {{"GET", kGroups + "/clusters", {200, two_clusters}}}, {{"GET", kGroups + "/clusters", ""}}, list_table},
      {"describe", Cirra({"clusters", "describe", "c1"}), {cluster_route}, {{"GET", kGroups + "/clusters/c1", ""}},
       "ID                         NAME   TDB VER   STATE\n"
       "61a1b2c3d4e5f6a7b8c9d0e1   c1     5.0.14    IDLE\n"},
      {"pause sends paused true only", Cirra({"clusters", "pause", "c1"}),
       {{"PATCH", kGroups + "/clusters/c1", {200, kCluster}}},
       {{"PATCH", kGroups + "/clusters/c1", "{\"paused\":true}\n"}}, "Pausing cluster 'c1'.\n"},
      {"start sends paused false explicitly", Cirra({"clusters", "start", "c1"}),
       {{"PATCH", kGroups + "/clusters/c1", {200, kCluster}}},
       {{"PATCH", kGroups + "/clusters/c1", "{\"paused\":false}\n"}}, "Starting cluster 'c1'.\n"},
      {"load sample data", Cirra({"clusters", "loadSampleData", "c1"}),
       {{"POST", kGroupsV1 + "/sampleDatasetLoad/c1", {200, R"({"_id":"j1","clusterName":"c1","state":"WORKING"})"}}},
       {{"POST", kGroupsV1 + "/sampleDatasetLoad/c1", ""}}, "Sample Data Job j1 created.\n"},
      {"watch an idle cluster polls once", Cirra({"clusters", "watch", "c1"}), {cluster_route},
       {{"GET", kGroups + "/clusters/c1", ""}}, "\nCluster available.\n"},
      {"delete with force asks nothing", Cirra({"clusters", "rm", "c1", "--force"}),
       {{"DELETE", kGroups + "/clusters/c1", {202, ""}}}, {{"DELETE", kGroups + "/clusters/c1", ""}},
       "Cluster 'c1' deleted\n"},
      {"connection string", Cirra({"clusters", "cs", "describe", "c1"}), {cluster_route},
       {{"GET", kGroups + "/clusters/c1", ""}}, "STANDARD CONNECTION STRING\ntessera+srv://c1.ab12.example\n"},
      {"private connection string", Cirra({"clusters", "connectionStrings", "get", "c1", "--type", "private"}),
       {cluster_route}, {{"GET", kGroups + "/clusters/c1", ""}},
       "PRIVATE CONNECTION STRING\ntessera+srv://c1-pri.ab12.example\n"},
      {"any other type is the standard string", Cirra({"clusters", "connectionStrings", "describe", "c1", "--type", "PRIVATE"}),
       {cluster_route}, {{"GET", kGroups + "/clusters/c1", ""}},
       "STANDARD CONNECTION STRING\ntessera+srv://c1.ab12.example\n"},
      {"available regions", Cirra({"clusters", "availableRegions", "list", "--provider", "AWS", "--tier", "M10"}),
       {{"GET", kGroupsV1 + "/clusters/provider/regions",
         {200, R"({"results":[{"provider":"AWS","instanceSizes":[{"name":"M10","availableRegions":[{"name":"US_EAST_1","default":true},{"name":"EU_WEST_1"}]}]}],"totalCount":1})"}}},
       {{"GET", kGroupsV1 + "/clusters/provider/regions?providers=AWS&tier=M10", ""}},
       "PROVIDER   INSTANCE SIZE   REGIONS\n"
       "AWS        M10             US_EAST_1   EU_WEST_1\n"},
      {"rolling index", Cirra({"clusters", "indexes", "create", "--clusterName", "c1", "--db", "d", "--collection", "c",
                               "--key", "a:1", "--key", "b:-1"}),
       {{"POST", kGroupsV1 + "/clusters/c1/index", {200, "{}"}}},
       {{"POST", kGroupsV1 + "/clusters/c1/index",
         R"({"db":"d","collection":"c","keys":[{"a":"1"},{"b":"-1"}],"options":{}})"
         "\n"}},
       "Your index is being created\n"},
      {"named sparse index", Cirra({"clusters", "indexes", "create", "idx", "--clusterName", "c1", "--db", "d",
                                    "--collection", "c", "--key", "a:text", "--sparse"}),
       {{"POST", kGroupsV1 + "/clusters/c1/index", {200, "{}"}}},
       {{"POST", kGroupsV1 + "/clusters/c1/index",
         R"({"db":"d","collection":"c","keys":[{"a":"text"}],"options":{"sparse":true,"name":"idx"}})"
         "\n"}},
       "Your index is being created\n"},
      {"processes", Cirra({"processes", "list", "--limit", "100"}),
       {{"GET", kGroupsV1 + "/processes",
         {200, R"({"results":[{"id":"h1:27017","replicaSetName":"rs0","version":"6.0.2","port":27017},)"
               R"({"id":"h2:27017","replicaSetName":"rs0","shardName":"","version":"6.0.2","port":27017}],"totalCount":2})"}}},
       {{"GET", kGroupsV1 + "/processes?itemsPerPage=100", ""}},
       "ID         REPLICA SET NAME   SHARD NAME   VERSION\n"
       "h1:27017   rs0                             6.0.2\n"
       "h2:27017   rs0                             6.0.2\n"},
  };
  // Each case gets its own fake service and sandbox through RunCase.
  for (const Case& c : cases) RunCase(c);
}

TEST(CirraClusters, WatchPollsUntilTheClusterIsIdle) {
  FakeService fake;
  // The first poll sees CREATING and the second IDLE, so exactly two GETs are expected.
  fake.OnSequence("GET", kGroups + "/clusters/c1",
                  {{200, R"({"name":"c1","stateName":"CREATING"})"}, {200, R"({"name":"c1","stateName":"IDLE"})"}});
  CliSandbox sandbox(fake.BaseURL(), kProject);
  CliResult result = sandbox.Run(Cirra({"clusters", "watch", "c1"}));
  EXPECT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, ".\nCluster available.\n");  // one dot for the poll that was not done
  EXPECT_EQ(fake.Requests().size(), 2u);
}

// Answering no to the prompt ends successfully without sending anything.
TEST(CirraClusters, DeleteAnsweredNoSendsNothing) {
  FakeService fake;
  CliSandbox sandbox(fake.BaseURL(), kProject);
  // The second argument is fed to standard input as the prompt's answer.
  CliResult result = sandbox.Run(Cirra({"clusters", "delete", "c1"}), "n\n");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_NE(result.out.find("Are you sure you want to delete: c1"), std::string::npos) << result.out;
  EXPECT_TRUE(result.out.ends_with("Cluster not deleted\n")) << result.out;
  // No request at all, not even a lookup, when the user declines.
  EXPECT_TRUE(fake.Requests().empty());
}

// An address no request can be built on fails only where a request is
// built: a delete answered "n" ends as with any address, a download names
// its existing file first, and a request gives the reason, password hidden.
TEST(CirraClusters, AnAddressNoRequestCanUseFailsOnlyWhereARequestIsBuilt) {
  struct Case {
    std::string base;
    std::string refused;
  };
  // Each base address fails to parse for a different reason, and the expected message shows the
  // password masked.
  const Case cases[] = {
      {"http://h:99999/", R"(parse "http://h:99999/": invalid port ":99999" after host)"},
      {"http://h!x/", R"(parse "http://h!x/": invalid character "!" in host name)"},
      {"http://u:S3cR3t@hö/", R"(parse "http://u:***@hö/": invalid character "ö" in host name: )"},
      {"http://h/ x/", R"(parse "http://h/ x/": invalid character " " in path)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    CliSandbox sandbox(c.base, kProject);
    // Declining builds no request, so the malformed base never matters here.
    CliResult declined = sandbox.Run(Cirra({"clusters", "delete", "c1"}), "n\n");
    EXPECT_EQ(declined.exit_status, 0) << declined.err;
    EXPECT_TRUE(declined.out.ends_with("Cluster not deleted\n")) << declined.out;
    // A file named like the download target is created so the next run meets it.
    sandbox.WriteFile("kept.gz", "old");
    CliResult download = sandbox.Run(Cirra({"logs", "download", "h1", "tessera.gz", "--out", "kept.gz"}));
    EXPECT_EQ(download.exit_status, 1);
    // The existing-file check comes before any request is built, so it is the error reported
    // instead of the address one.
    EXPECT_EQ(download.err, "Error: open kept.gz: File exists\n");
    CliResult described = sandbox.Run(Cirra({"clusters", "describe", "c1"}));
    EXPECT_EQ(described.exit_status, 1);
    // Only a command that builds a request reports the parse error, and it does so with exit
    // status 1.
    EXPECT_TRUE(described.err.starts_with("Error: " + c.refused)) << described.err;
    // No part of the password may appear in the error text.
    EXPECT_EQ(described.err.find("S3c"), std::string::npos) << described.err;
  }
}

// Create and update cases check the exact request bodies, including field order.
TEST(CirraClusters, CreateAndUpdateSendTheClusterDescription) {
  const std::string p = kProject;
  // A JSON description with read-only fields, a foreign group ID and the tool label already
  // present.
  const std::string json_file =
      R"({"name":"fromfile","clusterType":"REPLICASET","id":"x","stateName":"IDLE","groupId":"other",)"
      R"("labels":[{"key":"Infrastructure Tool","value":"tessoCLI"}],)"
      R"("replicationSpecs":[{"id":"r","numShards":1,"regionConfigs":[{"providerName":"GCP","regionName":"CENTRAL_US",)"
      R"("electableSpecs":{"instanceSize":"M10","nodeCount":3}}]}]})";
  // The YAML form uses lowercased keys and a label with the tool key but another value.
  const std::string yaml_file =
      "name: fromfile\n"
      "clustertype: REPLICASET\n"
      "labels:\n"
      "  - key: Infrastructure Tool\n"
      "    value: someone else\n"
      "replicationspecs:\n"
      "  - numshards: 1\n"
      "    regionconfigs:\n"
      "      - providername: GCP\n"
      "        regionname: CENTRAL_US\n"
      "        electablespecs:\n"
      "          instancesize: M10\n"
      "          nodecount: 3\n";
  // The spec part expected after read-only attributes such as the spec id are dropped.
  const std::string gcp_specs =
      R"("replicationSpecs":[{"numShards":1,"regionConfigs":[{"electableSpecs":{"instanceSize":"M10","nodeCount":3},)"
      R"("providerName":"GCP","regionName":"CENTRAL_US"}]}])";
  // The reply always names c1, so the printed name shows that output follows the reply, not the
  // request.
  const Route create_route{"POST", kGroups + "/clusters", {201, R"({"name":"c1"})"}};
  // A table case plus an optional file written into the sandbox before the run.
  struct FileCase {
    Case c;
    std::string file_name;
    std::string file_content;
  };
  // The cases cover a shared tier sent under TENANT, dedicated values kept in the case given, JSON
  // and YAML files, and an update built from GET then PATCH. They also cover an update from a
  // file, which keeps id, stateName and groupId as written.
  const std::vector<FileCase> cases = {
      {{"shared tier from flags", Cirra({"clusters", "create", "c1", "--provider", "AWS", "--region", "US_EAST_1"}),
        {create_route},
        {{"POST", kGroups + "/clusters",
          R"({"clusterType":"REPLICASET","groupId":")" + p + R"(","labels":[)" + kToolLabel +
              R"(],"name":"c1","replicationSpecs":[{"numShards":1,"zoneName":"Zone 1","regionConfigs":[)"
              R"({"electableSpecs":{"instanceSize":"M2"},"readOnlySpecs":{"instanceSize":"M2","nodeCount":0},)"
              R"("backingProviderName":"AWS","priority":7,"providerName":"TENANT","regionName":"US_EAST_1"}]}]})"
              "\n"}},
        "Deploying cluster 'c1'.\n"}},
      {{"dedicated tier keeps the case of provider and region",
        Cirra({"clusters", "create", "c1", "--provider", "aws", "--region", "us-east-1", "--tier", "M10", "--backup",
               "--lensway", "--tdbVersion", "6.0", "--type", "SHARDED", "--shards", "2"}),
        {create_route},
        {{"POST", kGroups + "/clusters",
          R"({"backupEnabled":true,"lensway":{"enabled":true},"clusterType":"SHARDED","diskSizeGB":2,"groupId":")" + p +
              R"(","labels":[)" + kToolLabel +
              R"(],"tesseraMajorVersion":"6.0","name":"c1","pitEnabled":true,"replicationSpecs":[{"numShards":2,"zoneName":"Zone 1","regionConfigs":[)"
              R"({"electableSpecs":{"instanceSize":"M10","nodeCount":3},"readOnlySpecs":{"instanceSize":"M10","nodeCount":0},)"
              R"("priority":7,"providerName":"aws","regionName":"us-east-1"}]}]})"
              "\n"}},
        "Deploying cluster 'c1'.\n"}},
      {{"JSON file: read-only attributes dropped, project replaced, label not doubled",
        Cirra({"clusters", "create", "--file", "c.json"}),
        {{"POST", kGroups + "/clusters", {201, R"({"name":"fromfile"})"}}},
        {{"POST", kGroups + "/clusters",
          R"({"clusterType":"REPLICASET","groupId":")" + p + R"(","labels":[)" + kToolLabel + R"(],"name":"fromfile",)" +
              gcp_specs + "}\n"}},
        "Deploying cluster 'fromfile'.\n"},
       "c.json", json_file},
      {{"YAML file: the argument names the cluster, another tool value gets the label too",
        Cirra({"clusters", "create", "other", "-f", "c.yaml"}),
        {create_route},
        {{"POST", kGroups + "/clusters",
          R"({"clusterType":"REPLICASET","groupId":")" + p +
              R"(","labels":[{"key":"Infrastructure Tool","value":"someone else"},)" + kToolLabel +
              R"(],"name":"other",)" + gcp_specs + "}\n"}},
        "Deploying cluster 'c1'.\n"},
       "c.yaml", yaml_file},
      {{"update patches the tier of the specs it has",
        Cirra({"clusters", "update", "c1", "--tier", "M30", "--diskSizeGB", "0"}),
        {{"GET", kGroups + "/clusters/c1", {200, kCluster}}, {"PATCH", kGroups + "/clusters/c1", {200, kCluster}}},
        {{"GET", kGroups + "/clusters/c1", ""},
         {"PATCH", kGroups + "/clusters/c1",
          R"({"diskSizeGB":10,"groupId":")" + p + R"(","labels":[{"key":"env","value":"dev"},)" + kToolLabel +
              R"(],"name":"c1","replicationSpecs":[{"numShards":1,"zoneName":"Zone 1","regionConfigs":[)"
              R"({"electableSpecs":{"instanceSize":"M30","nodeCount":3},"readOnlySpecs":{"instanceSize":"M30","nodeCount":0},)"
              R"("priority":7,"providerName":"AWS","regionName":"US_EAST_1"}]}]})"
              "\n"}},
        "Updating cluster 'c1'.\n"}},
      {{"update from a file sends it as written to the cluster it names",
        Cirra({"clusters", "update", "--file", "c.json"}),
        {{"PATCH", kGroups + "/clusters/fromfile", {200, R"({"name":"fromfile"})"}}},
        {{"PATCH", kGroups + "/clusters/fromfile",
          R"({"clusterType":"REPLICASET","groupId":"other","id":"x","labels":[)" + kToolLabel +
              R"(],"name":"fromfile","stateName":"IDLE","replicationSpecs":[{"numShards":1,"id":"r","regionConfigs":[)"
              R"({"electableSpecs":{"instanceSize":"M10","nodeCount":3},"providerName":"GCP","regionName":"CENTRAL_US"}]}]})"
              "\n"}},
        "Updating cluster 'fromfile'.\n"},
       "c.json", json_file},
  };
  // Each case runs with its own fake and sandbox, and requests are compared in order by method,
  // target and body.
  for (const FileCase& fc : cases) {
    SCOPED_TRACE(fc.c.name);
    FakeService fake;
    for (const Route& route : fc.c.routes) fake.On(route.method, route.path, route.reply);
    CliSandbox sandbox(fake.BaseURL(), kProject);
    // Cases without a file leave file_name empty.
    if (!fc.file_name.empty()) sandbox.WriteFile(fc.file_name, fc.file_content);
    CliResult result = sandbox.Run(fc.c.args);
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(result.out, fc.c.out);
    auto requests = fake.Requests();
    // ASSERT stops this case before the loop could index past the recorded requests.
    ASSERT_EQ(requests.size(), fc.c.sent.size());
    for (size_t i = 0; i < requests.size(); ++i) {
      EXPECT_EQ(requests[i].method, fc.c.sent[i].method);
      EXPECT_EQ(requests[i].target, fc.c.sent[i].target);
      EXPECT_EQ(requests[i].body, fc.c.sent[i].body);
    }
  }
}

// Output flags apply the same way to describe, pause, list, processes, connection strings, sample
// data and regions.
TEST(CirraClusters, OutputFormatsApplyToEveryCommand) {
  const Route cluster_route{"GET", kGroups + "/clusters/c1", {200, kCluster}};
  // JSON is indented by two spaces and escapes < and > in strings. A template prints no trailing
  // newline unless it has one. A JSON path over a list prints as [a b]. The regions reply's empty
  // instance sizes and zero count are left out.
  const std::vector<Case> cases = {
      {"describe as json", Cirra({"clusters", "describe", "c1", "-o", "json"}),
       {{"GET", kGroups + "/clusters/c1", {200, R"({"id":"i1","name":"c<1>","paused":false,"diskSizeGB":2.5})"}}},
       {{"GET", kGroups + "/clusters/c1", ""}},
       "{\n  \"diskSizeGB\": 2.5,\n  \"id\": \"i1\",\n  \"name\": \"c\\u003c1\\u003e\",\n  \"paused\": false\n}\n"},
      {"describe by json path", Cirra({"clusters", "describe", "c1", "-o", "json-path=$.replicationSpecs[0].regionConfigs[0].regionName"}),
       {cluster_route}, {{"GET", kGroups + "/clusters/c1", ""}}, "US_EAST_1\n"},
      {"pause by template", Cirra({"clusters", "pause", "c1", "-o", "go-template={{.Name}} is {{.StateName}}"}),
       {{"PATCH", kGroups + "/clusters/c1", {200, kCluster}}},
       {{"PATCH", kGroups + "/clusters/c1", "{\"paused\":true}\n"}}, "c1 is IDLE"},
      {"list by json path", Cirra({"clusters", "list", "-o", "json-path=$.results[*].name"}),
       {{"GET", kGroups + "/clusters", {200, R"({"results":[{"name":"a"},{"name":"b"}]})"}}},
       {{"GET", kGroups + "/clusters", ""}}, "[a b]\n"},
      {"processes by template", Cirra({"processes", "list", "-o", "go-template={{range .}}{{.Hostname}}:{{.Port}} {{end}}"}),
       {{"GET", kGroupsV1 + "/processes", {200, R"({"results":[{"hostname":"h1","port":27017}]})"}}},
       {{"GET", kGroupsV1 + "/processes", ""}}, "h1:27017 "},
      {"connection strings as json whatever the type", Cirra({"clusters", "cs", "describe", "c1", "--type", "private", "-o", "json"}),
       {cluster_route}, {{"GET", kGroups + "/clusters/c1", ""}},
       "{\n  \"standardSrv\": \"tessera+srv://c1.ab12.example\",\n  \"privateSrv\": \"tessera+srv://c1-pri.ab12.example\"\n}\n"},
      {"sample data job by json path", Cirra({"clusters", "loadSampleData", "c1", "-o", "json-path=$.state"}),
       {{"POST", kGroupsV1 + "/sampleDatasetLoad/c1", {200, R"({"_id":"j1","clusterName":"c1","state":"WORKING"})"}}},
       {{"POST", kGroupsV1 + "/sampleDatasetLoad/c1", ""}}, "WORKING\n"},
      {"regions as json", Cirra({"clusters", "availableRegions", "list", "--provider", "GCP", "--tier", "M10", "-o", "json"}),
       {{"GET", kGroupsV1 + "/clusters/provider/regions",
         {200, R"({"results":[{"provider":"GCP","instanceSizes":[]}],"totalCount":0})"}}},
       {{"GET", kGroupsV1 + "/clusters/provider/regions?providers=GCP&tier=M10", ""}},
       "{\n  \"results\": [\n    {\n      \"provider\": \"GCP\"\n    }\n  ]\n}\n"},
  };
  // Each case runs through the shared runner with its own fake and sandbox.
  for (const Case& c : cases) RunCase(c);
}

TEST(CirraClusters, FailuresPrintTheirMessageAndExitWithOne) {
  FakeService probe;  // only for the address in the API error text
  // A 404 carrying the service's error code and detail, served only after the table cases.
  const Route missing{"GET", kGroups + "/clusters/c9",
                      {404, R"({"detail":"No cluster named c9.","error":404,"errorCode":"CLUSTER_NOT_FOUND","reason":"Not Found"})"}};
  // Every table case fails before any request, so they list no routes and no expected requests,
  // only exit status 1 and the error text.
  const std::vector<Case> cases = {
      {"wrong number of arguments", Cirra({"clusters", "describe"}), {}, {}, "", 1,
       "Error: \"tessocli cirra clusters describe\" requires 1 argument, received 0\n\n"
       "Usage:  tessocli cirra clusters describe <clusterName> [flags]\n"},
      {"create needs a name without a file", Cirra({"clusters", "create", "--provider", "AWS", "--region", "X"}), {}, {},
       "", 1, "Error: cluster name missing\n"},
      {"create needs provider and region without a file", Cirra({"clusters", "create", "c1"}), {}, {}, "", 1,
       "Error: required flag(s) \"provider\", \"region\" not set\n"},
      {"update needs a name from the argument or a file", Cirra({"clusters", "update", "--tier", "M10"}), {}, {}, "", 1,
       "Error: name is invalid because must be set\n"},
      {"malformed project", Cirra({"clusters", "list", "--projectId", "abc"}), {}, {}, "", 1,
       "Error: the provided value 'abc' is not a valid Id\n"},
      {"index key without a type", Cirra({"clusters", "indexes", "create", "--clusterName", "c1", "--db", "d",
                                          "--collection", "c", "--key", "a:1:x"}),
       {}, {}, "", 1, "Error: unexpected key format: a:1:x\n"},
      {"missing file", Cirra({"clusters", "create", "--file", "nope.json"}), {}, {}, "", 1,
       "Error: file not found: nope.json\n"},
      {"unknown log name", Cirra({"logs", "download", "h1", "other.gz"}), {}, {}, "", 1,
       "Error: <logname> must be one of [tessera.gz tessos.gz tessosqld.gz tessera-audit-log.gz tessos-audit-log.gz]\n"},
  };
  // Each case runs through the shared runner with its own fake and sandbox.
  for (const Case& c : cases) RunCase(c);

  // An API error names the request and the service's code and detail.
  FakeService fake;
  // The fake now serves the 404 route defined above.
  fake.On(missing.method, missing.path, missing.reply);
  CliSandbox sandbox(fake.BaseURL(), kProject);
  CliResult result = sandbox.Run(Cirra({"clusters", "describe", "c9"}));
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out, "");
  // The message is the method, the full URL, the status, the quoted error code and the detail.
  // BaseURL ends with a slash, so kGroups' own leading slash is dropped.
  EXPECT_EQ(result.err, "Error: GET " + fake.BaseURL() + kGroups.substr(1) +
                            "/clusters/c9: 404 (request \"CLUSTER_NOT_FOUND\") No cluster named c9.\n");
  // The failed lookup is sent only once.
  EXPECT_EQ(fake.Requests().size(), 1u);
}

TEST(CirraClusters, AManagerServiceListsItsClustersAndRefusesTheRest) {
  FakeService fake;
  // The third argument adds a configuration line that selects another service for the profile.
  CliSandbox sandbox(fake.BaseURL(), kProject, "  service = \"corvane\"\n");
  // That service lists its clusters under a different API path.
  const std::string manager_path = std::string("/api/public/v1.0/groups/") + kProject + "/clusters";
  fake.On("GET", manager_path, {200, R"({"results":[{"id":"x","clusterName":"c1"}],"totalCount":1})"});
  CliResult listed = sandbox.Run(Cirra({"clusters", "list", "-o", "json"}));
  EXPECT_EQ(listed.exit_status, 0) << listed.err;
  // The reply has no links, so the JSON shows links as null.
  EXPECT_EQ(listed.out,
            "{\n  \"links\": null,\n  \"results\": [\n    {\n      \"clusterName\": \"c1\",\n"
            "      \"id\": \"x\"\n    }\n  ],\n  \"totalCount\": 1\n}\n");
  ASSERT_EQ(fake.Requests().size(), 1u);
  EXPECT_EQ(fake.Requests()[0].target, manager_path);

  // Every other command is refused before any request or file write.
  for (const auto& args : {Cirra({"clusters", "describe", "c1"}), Cirra({"clusters", "pause", "c1"}),
                           Cirra({"processes", "list"}), Cirra({"logs", "download", "h1", "tessera.gz"})}) {
    CliResult result = sandbox.Run(args);
    // args[2] is the word after the command group, such as describe, pause, list or download, so a
    // failure names the command.
    EXPECT_EQ(result.exit_status, 1) << args[2];
    EXPECT_EQ(result.err, "Error: unsupported service: corvane\n") << args[2];
  }
  // Still only the one list request.
  EXPECT_EQ(fake.Requests().size(), 1u);
  // The refused download left no file under its default name.
  EXPECT_FALSE(std::filesystem::exists(sandbox.Dir() / "tessera.log.gz"));
}

TEST(CirraLogs, DownloadWritesTheCompressedFile) {
  // The length is given so that the embedded zero bytes are kept in the string.
  const std::string gz("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xffhello", 15);
  FakeService fake;
  const std::string path = kGroupsV1 + "/clusters/h1/logs/tessera.gz";
  // The route also sets a content type, and the test checks the Accept header that the download
  // sends.
  fake.On("GET", path, {200, gz, "application/gzip"});
  CliSandbox sandbox(fake.BaseURL(), kProject);
  // Reads a sandbox file as raw bytes for comparison.
  auto read = [&](const std::string& name) {
    std::ifstream in(sandbox.Dir() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };

  // --start and --end become the startDate and endDate query parameters.
  CliResult first = sandbox.Run(Cirra({"logs", "download", "h1", "tessera.gz", "--start", "100", "--end", "200"}));
  EXPECT_EQ(first.exit_status, 0) << first.err;
  // The default output name is the log name with .log.gz, here tessera.log.gz.
  EXPECT_EQ(first.out, "Download of tessera.log.gz completed.\n");
  EXPECT_EQ(read("tessera.log.gz"), gz);

  // The file exists now: refused without --force, replaced with it.
  CliResult again = sandbox.Run(Cirra({"logs", "download", "h1", "tessera.gz"}));
  EXPECT_EQ(again.exit_status, 1);
  // The error wording is only required to mention that the file exists.
  EXPECT_NE(again.err.find("exists"), std::string::npos) << again.err;
  // --force with another --out name writes that file.
  CliResult forced = sandbox.Run(Cirra({"logs", "download", "h1", "tessera.gz", "--force", "--out", "named.gz"}));
  EXPECT_EQ(forced.exit_status, 0) << forced.err;
  EXPECT_EQ(forced.out, "Download of named.gz completed.\n");

  auto requests = fake.Requests();
  ASSERT_EQ(requests.size(), 2u);  // the refused run sent nothing
  // The query lists endDate before startDate.
  EXPECT_EQ(requests[0].target, path + "?endDate=200&startDate=100");
  // The download asks for the same content type the route serves.
  EXPECT_EQ(requests[0].accept, "application/gzip");
  // No dates given, so there is no query.
  EXPECT_EQ(requests[1].target, path);

  // Standard output takes the compressed bytes alone, without the completion line.
  CliResult to_stdout = sandbox.Run(Cirra({"logs", "download", "h1", "tessera.gz", "--out", "/dev/stdout", "--force"}));
  EXPECT_EQ(to_stdout.exit_status, 0) << to_stdout.err;
  EXPECT_EQ(to_stdout.out, gz);

  // A failed download leaves no file behind.
  CliResult failed = sandbox.Run(Cirra({"logs", "download", "h2", "tessos.gz"}));
  EXPECT_EQ(failed.exit_status, 1);
  // The failed download's default file is not left behind.
  EXPECT_FALSE(std::filesystem::exists(sandbox.Dir() / "tessos.log.gz"));
}

// Standard output under any of its names takes the served bytes alone: the
// completion line would land among them.
TEST(CirraLogs, DownloadToStandardOutputByAnyNameHoldsOnlyTheServedBytes) {
  const std::string gz("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xffhello\n", 16);
  const std::string path = kGroupsV1 + "/clusters/h1/logs/tessera.gz";
  // Each run forces, so a file left by an earlier run is never refused.
  auto download_to = [&](const std::string& out) {
    return Cirra({"logs", "download", "h1", "tessera.gz", "--out", out, "--force"});
  };
  const Route served{"GET", path, {200, gz, "application/gzip"}};
  const Sent asked{"GET", path, ""};
  // Each of the three names of standard output receives exactly the served bytes, while a regular
  // file gets the completion line on standard output.
  for (const Case& c : std::vector<Case>{
           {"/dev/stdout", download_to("/dev/stdout"), {served}, {asked}, gz},
           {"/dev/fd/1", download_to("/dev/fd/1"), {served}, {asked}, gz},
           {"/proc/self/fd/1", download_to("/proc/self/fd/1"), {served}, {asked}, gz},
           {"a regular file", download_to("named.gz"), {served}, {asked}, "Download of named.gz completed.\n"},
       }) {
    RunCase(c);
  }

  // Standard output sent to a file: the line would be written over the bytes' start.
  FakeService fake;
  fake.On(served.method, served.path, served.reply);
  CliSandbox sandbox(fake.BaseURL(), kProject);
  // The program's standard output is redirected to this file, so /dev/fd/1 names a regular file
  // instead of a pipe.
  const auto captured = sandbox.WriteFile("captured", "");
  // Program builds the run without starting it, so its output target can be set first.
  testsupport::ProgramRun run = sandbox.Program(download_to("/dev/fd/1"));
  run.out_file = captured;
  const CliResult result = testsupport::RunProgram(run);
  EXPECT_EQ(result.exit_status, 0) << result.err;
  std::ifstream in(captured, std::ios::binary);
  // The file must hold exactly the served bytes, with no completion line written over their start.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), gz);
}

}  // namespace
}  // namespace tessocli::clitest
