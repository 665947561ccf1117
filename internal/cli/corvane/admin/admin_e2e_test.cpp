// The admin group of the Corvane tree runs as the built program against a
// fake server that demands digest authentication: each store family's
// requests, tables and texts, the flags each offers, and deletes that ask.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

// Every request path below starts from this admin backup prefix: blockstore, file-system and S3
// stores sit under snapshot/, while the oplog and sync stores have their own branches.
const std::string kAdmin = "/api/public/v1.0/admin/backup/";
const std::string kBlockstores = kAdmin + "snapshot/tessoConfigs";
const std::string kFileSystems = kAdmin + "snapshot/fileSystemConfigs";
const std::string kS3 = kAdmin + "snapshot/s3Configs";
const std::string kOplogs = kAdmin + "oplog/tessoConfigs";
const std::string kSyncs = kAdmin + "sync/tessoConfigs";

// Binds the shared test project so each case below needs only its own fields; none of the expected
// request paths carry that project.
void RunCase(const Case& c) { clitest::RunCase(c, kProject); }

// Prefixes the three words that reach the backups group, e.g. {"s3","list"} becomes
// {"corvane","admin","backups","s3","list"}; cases that test aliases spell their arguments out
// instead.
std::vector<std::string> Admin(std::vector<std::string> args) {
  args.insert(args.begin(), {"corvane", "admin", "backups"});
  return args;
}

// Two-record page: bs2 lacks ssl, loadFactor and maxCapacityGB, so every table that shows those
// columns prints <nil> for it, while the oplog table reads a capacity of 100 from bs1.
const std::string kStores =
    R"({"links":[],"results":[{"id":"bs1","uri":"h1:27017","ssl":true,"loadFactor":2,"maxCapacityGB":100},)"
    R"({"id":"bs2","uri":"h2:27017"}],"totalCount":2})";
// One file-system record, used alone for the describe, create and update replies and wrapped in a
// results array for list.
const std::string kFileSystem =
    R"({"id":"fs1","storePath":"/backups","lcCompressionSetting":"GZIP","quillfoldCompressionSetting":"NONE",)"
    R"("loadFactor":1})";
// An S3 record whose awsSecretKey is set, so the cases can check that the secret is absent from
// what gets printed, whether as a table, JSON or a template.
const std::string kBucket =
    R"({"id":"b1","uri":"h:1","ssl":false,"loadFactor":3,"s3AuthMethod":"KEYS","awsAccessKey":"AK",)"
    R"("awsSecretKey":"TOP-SECRET","s3BucketName":"bkt"})";

// Each Case gives a name, the arguments, fake replies keyed by method and path, the requests
// expected with their bodies, and the expected standard output.
TEST(CorvaneAdmin, DatabaseStoresSendTheirRequestsAndPrintTheirTexts) {
  // These cases pin down the aliases cv, backup, blockstore, ls, get and rm. Repeated and
  // comma-split --label values merge into one list, ["a","b","c"]. A positional word after create
  // is ignored. A false --ssl and a zero --loadFactor drop out of the update body. Oplog update
  // sends no id, while blockstore and sync updates do. A delete answered with 204 still prints its
  // text.
  const std::vector<Case> cases = {
      {"blockstore list through aliases", {"cv", "admin", "backup", "blockstore", "ls", "--page", "2"},
       {{"GET", kBlockstores, {200, kStores}}}, {{"GET", kBlockstores + "?pageNum=2", ""}},
       "NAME   URI        SSL     LOAD FACTOR\n"
       "bs1    h1:27017   true    2\n"
       "bs2    h2:27017   <nil>   <nil>\n"},
      {"blockstore describe", Admin({"blockstores", "describe", "bs1"}),
       {{"GET", kBlockstores + "/bs1", {200, R"({"id":"bs1","uri":"h1:27017","ssl":true,"loadFactor":2})"}}},
       {{"GET", kBlockstores + "/bs1", ""}}, "NAME   URI        SSL    LOAD FACTOR\nbs1    h1:27017   true   2\n"},
      {"blockstore create with every flag; extra arguments are ignored",
       Admin({"blockstores", "create", "extra", "--name", "bs1", "--uri", "h1:27017", "--ssl", "--writeConcern", "W2",
              "--assignment", "--encryptedCredentials", "--label", "a,b", "--label", "c", "--loadFactor", "-2",
              "--maxCapacityGB", "100"}),
       {{"POST", kBlockstores, {200, R"({"id":"bs1"})"}}},
       {{"POST", kBlockstores,
         R"({"id":"bs1","uri":"h1:27017","writeConcern":"W2","labels":["a","b","c"],"ssl":true,"assignmentEnabled":true,)"
         R"("encryptedCredentials":true,"loadFactor":-2,"maxCapacityGB":100})" "\n"}},
       "Blockstore configuration 'bs1' created.\n"},
      {"blockstore update sends the name as id", Admin({"blockstores", "update", "bs1", "--ssl=false", "--loadFactor", "0"}),
       {{"PUT", kBlockstores + "/bs1", {200, R"({"id":"bs1"})"}}},
       {{"PUT", kBlockstores + "/bs1", R"({"id":"bs1"})" "\n"}}, "Blockstore configuration 'bs1' updated.\n"},
      {"oplog list shows the capacity", Admin({"oplog", "list"}), {{"GET", kOplogs, {200, kStores}}},
       {{"GET", kOplogs, ""}},
       "NAME   URI        SSL     LOAD FACTOR   MAX CAPACITY GB\n"
       "bs1    h1:27017   true    2             100\n"
       "bs2    h2:27017   <nil>   <nil>         <nil>\n"},
      {"oplog create", Admin({"oplog", "create", "--name", "op1", "--uri", "h:1", "--maxCapacityGB", "5"}),
       {{"POST", kOplogs, {200, R"({"id":"op1"})"}}},
       {{"POST", kOplogs, R"({"id":"op1","uri":"h:1","maxCapacityGB":5})" "\n"}}, "Oplog configuration 'op1' created.\n"},
      {"oplog update names the store only in the path", Admin({"oplog", "update", "op1", "--uri", "h:1"}),
       {{"PUT", kOplogs + "/op1", {200, R"({"id":"op1"})"}}}, {{"PUT", kOplogs + "/op1", R"({"uri":"h:1"})" "\n"}},
       "Oplog configuration 'op1' updated.\n"},
      {"oplog describe", Admin({"oplog", "get", "op1"}),
       {{"GET", kOplogs + "/op1", {200, R"({"id":"op1","uri":"h:1","ssl":false,"maxCapacityGB":5})"}}},
       {{"GET", kOplogs + "/op1", ""}},
       "NAME   URI   SSL     LOAD FACTOR   MAX CAPACITY GB\nop1    h:1   false   <nil>         5\n"},
      {"sync delete without asking", {"corvane", "admin", "backups", "sync", "rm", "s1", "--force"},
       {{"DELETE", kSyncs + "/s1", {204, ""}}}, {{"DELETE", kSyncs + "/s1", ""}}, "Sync configuration 's1' deleted\n"},
      {"sync update", Admin({"sync", "update", "s1", "--uri", "h:1", "--loadFactor", "4"}),
       {{"PUT", kSyncs + "/s1", {200, R"({"id":"s1"})"}}},
       {{"PUT", kSyncs + "/s1", R"({"id":"s1","uri":"h:1","loadFactor":4})" "\n"}}, "Sync configuration 's1' updated.\n"},
  };
  for (const Case& c : cases) RunCase(c);
}

TEST(CorvaneAdmin, SnapshotStoresSendTheirRequestsAndPrintTheirTexts) {
  const std::string s3_required = "--s3BucketName=bkt --s3BucketEndpoint=https://s3.example --s3AuthMethod=KEYS";
  // File systems are reached as file-system, filesystems and fileSystems, and their bodies carry
  // no uri. S3 create sends all four switches even when false but drops a zero s3MaxConnections.
  // An explicit --acceptedTos=false counts as answering the required flag. With -o json the S3
  // reply prints without awsSecretKey, the three switches the reply lacks print as null, and other
  // absent keys are left out.
  const std::vector<Case> cases = {
      {"file systems through aliases", Admin({"file-system", "ls"}),
       {{"GET", kFileSystems, {200, "{\"results\":[" + kFileSystem + "]}"}}}, {{"GET", kFileSystems, ""}},
       "NAME   PATH       LC COMPRESSION   QUILLFOLD COMPRESSION\nfs1    /backups   GZIP             NONE\n"},
      {"file system describe", Admin({"filesystems", "describe", "fs1"}), {{"GET", kFileSystems + "/fs1", {200, kFileSystem}}},
       {{"GET", kFileSystems + "/fs1", ""}},
       "NAME   PATH       LC COMPRESSION   QUILLFOLD COMPRESSION\nfs1    /backups   GZIP             NONE\n"},
      {"file system create", Admin({"fileSystems", "create", "--name", "fs1", "--storePath", "/backups",
                                    "--quillfoldCompressionSetting", "NONE", "--lcCompressionSetting", "GZIP",
                                    "--loadFactor", "1", "--assignment"}),
       {{"POST", kFileSystems, {200, kFileSystem}}},
       {{"POST", kFileSystems,
         R"({"id":"fs1","assignmentEnabled":true,"loadFactor":1,"quillfoldCompressionSetting":"NONE",)"
         R"("storePath":"/backups","lcCompressionSetting":"GZIP"})" "\n"}},
       "File System configuration 'fs1' created.\n"},
      {"file system update", Admin({"fileSystems", "update", "fs1", "--storePath", "/b", "--quillfoldCompressionSetting",
                                    "NONE", "--lcCompressionSetting", "GZIP"}),
       {{"PUT", kFileSystems + "/fs1", {200, kFileSystem}}},
       {{"PUT", kFileSystems + "/fs1",
         R"({"id":"fs1","quillfoldCompressionSetting":"NONE","storePath":"/b","lcCompressionSetting":"GZIP"})" "\n"}},
       "File System configuration 'fs1' updated.\n"},
      {"s3 create sends the secret and every switch, and prints no secret",
       Admin({"s3", "create", "--name", "b1", "--uri", "h:1", "--s3BucketName", "bkt", "--s3BucketEndpoint",
              "https://s3.example", "--s3AuthMethod", "KEYS", "--acceptedTos=false", "--awsAccessKey", "AK",
              "--awsSecretKey", "TOP-SECRET", "--s3MaxConnections", "0", "-o", "json"}),
       {{"POST", kS3, {200, kBucket}}},
       {{"POST", kS3,
         R"({"id":"b1","uri":"h:1","awsAccessKey":"AK","awsSecretKey":"TOP-SECRET","s3AuthMethod":"KEYS",)"
         R"("s3BucketEndpoint":"https://s3.example","s3BucketName":"bkt","disableProxyS3":false,"acceptedTos":false,)"
         R"("sseEnabled":false,"pathStyleAccessEnabled":false})" "\n"}},
       "{\n  \"id\": \"b1\",\n  \"uri\": \"h:1\",\n  \"ssl\": false,\n  \"loadFactor\": 3,\n"
       "  \"awsAccessKey\": \"AK\",\n  \"s3AuthMethod\": \"KEYS\",\n  \"s3BucketName\": \"bkt\",\n"
       "  \"acceptedTos\": null,\n  \"sseEnabled\": null,\n  \"pathStyleAccessEnabled\": null\n}\n"},
      {"s3 update takes the name as path and id", Admin({"s3", "update", "b1", "--uri", "h:1", "--s3BucketName", "bkt",
                                                         "--s3BucketEndpoint", "e", "--s3AuthMethod", "IAM_ROLE",
                                                         "--acceptedTos", "--sseEnabled", "--awsSecretKey", "TOP-SECRET"}),
       {{"PUT", kS3 + "/b1", {200, kBucket}}},
       {{"PUT", kS3 + "/b1",
         R"({"id":"b1","uri":"h:1","awsSecretKey":"TOP-SECRET","s3AuthMethod":"IAM_ROLE","s3BucketEndpoint":"e",)"
         R"("s3BucketName":"bkt","disableProxyS3":false,"acceptedTos":true,"sseEnabled":true,"pathStyleAccessEnabled":false})"
         "\n"}},
       "S3 blockstore configuration 'b1' updated.\n"},
      {"s3 describe", Admin({"s3", "describe", "b1"}), {{"GET", kS3 + "/b1", {200, kBucket}}}, {{"GET", kS3 + "/b1", ""}},
       "NAME   URI   SSL     LOAD FACTOR   AUTH METHOD\nb1     h:1   false   3             KEYS\n"},
      {"s3 list prints no secret either", Admin({"s3", "list", "-o", "go-template={{range .Results}}[{{.AWSSecretKey}}]{{end}}"}),
       {{"GET", kS3, {200, "{\"results\":[" + kBucket + "]}"}}}, {{"GET", kS3, ""}}, "[]"},
  };
  for (const Case& c : cases) RunCase(c);
}

// Every key each store record models comes back out with -o json (but an
// S3 secret), and a template reaches the fields the default tables leave out.
TEST(CorvaneAdmin, ListsAndDescribesPrintEveryKeyAsJsonAndByTemplate) {
  // One record carrying every shared key; fs and bucket append their own keys to it, so a single
  // template checks the common fields on every store type.
  const std::string store =
      R"("id":"st1","uri":"h:1","writeConcern":"W","labels":["a"],"ssl":true,"assignmentEnabled":false,)"
      R"("encryptedCredentials":true,"usedSize":7,"loadFactor":2,"maxCapacityGB":9,"provisioned":true,)"
      R"("syncSource":"src","username":"u")";
  const std::string fs = "{" + store +
                         R"(,"quillfoldCompressionSetting":"q","storePath":"/b","lcCompressionSetting":"l"})";
  const std::string bucket = "{" + store +
                             R"(,"awsAccessKey":"AK","s3AuthMethod":"KEYS","s3BucketEndpoint":"e","s3BucketName":"n",)"
                             R"("s3MaxConnections":5,"disableProxyS3":false,"acceptedTos":true,"sseEnabled":false,)"
                             R"("pathStyleAccessEnabled":true})";
  // Wraps one record in a page with links and totalCount, the shape that list replies take.
  auto page = [](const std::string& item) {
    return R"({"links":[{"rel":"self","href":"h"}],"results":[)" + item + R"(],"totalCount":1})";
  };
  // Fields that no default table shows; with the store record above, this prints "W [a] 7 u", with
  // labels printed in brackets.
  const std::string tmpl = "{{.WriteConcern}} {{.Labels}} {{.UsedSize}} {{.Username}}";
  const std::string printed = "W [a] 7 u";
  // List output is a page, so list templates loop over .Results, while describe templates use the
  // bare record.
  auto each = [](const std::string& t) { return "{{range .Results}}" + t + "{{end}}"; };
  // Each PrintCase gives one fake reply, a template and its expected output; the S3 cases also
  // reach S3BucketName and S3MaxConnections, and the file-system cases reach StorePath.
  const std::vector<PrintCase> cases = {
      {"blockstore list", Admin({"blockstores", "list"}), {"GET", kBlockstores, {200, page("{" + store + "}")}},
       each(tmpl), printed},
      {"blockstore describe", Admin({"blockstores", "describe", "st1"}),
       {"GET", kBlockstores + "/st1", {200, "{" + store + "}"}}, tmpl, printed},
      {"oplog list", Admin({"oplog", "list"}), {"GET", kOplogs, {200, page("{" + store + "}")}}, each(tmpl), printed},
      {"oplog describe", Admin({"oplog", "describe", "st1"}), {"GET", kOplogs + "/st1", {200, "{" + store + "}"}}, tmpl,
       printed},
      {"sync list", Admin({"sync", "list"}), {"GET", kSyncs, {200, page("{" + store + "}")}}, each(tmpl), printed},
      {"sync describe", Admin({"sync", "describe", "st1"}), {"GET", kSyncs + "/st1", {200, "{" + store + "}"}}, tmpl,
       printed},
      {"file system list", Admin({"fileSystems", "list"}), {"GET", kFileSystems, {200, page(fs)}},
       each("{{.StorePath}} " + tmpl), "/b " + printed},
      {"file system describe", Admin({"fileSystems", "describe", "st1"}), {"GET", kFileSystems + "/st1", {200, fs}},
       "{{.StorePath}} " + tmpl, "/b " + printed},
      {"s3 list", Admin({"s3", "list"}), {"GET", kS3, {200, page(bucket)}}, each("{{.S3BucketName}} " + tmpl),
       "n " + printed},
      {"s3 describe", Admin({"s3", "describe", "st1"}), {"GET", kS3 + "/st1", {200, bucket}},
       "{{.S3MaxConnections}} " + tmpl, "5 " + printed},
  };
  for (const PrintCase& c : cases) RunPrintCase(c, kProject);
}

// JSON output keeps the reply's keys and shows the missing links as null. A json-path prints one
// value followed by a newline, while go-template output ends with no newline. The file-system
// template reaches the id through the nested BackupStore. A json-path still reads the S3 access
// key, since only the secret is stripped.
TEST(CorvaneAdmin, OutputFormatsApplyToListsAndDescribes) {
  const std::vector<Case> cases = {
      {"blockstore list as json", Admin({"blockstores", "list", "-o", "json"}),
       {{"GET", kBlockstores, {200, R"({"results":[{"id":"bs1","labels":["x"]}],"totalCount":1})"}}},
       {{"GET", kBlockstores, ""}},
       "{\n  \"links\": null,\n  \"results\": [\n    {\n      \"id\": \"bs1\",\n      \"labels\": [\n        \"x\"\n"
       "      ]\n    }\n  ],\n  \"totalCount\": 1\n}\n"},
      {"sync describe by json path", Admin({"sync", "describe", "s1", "-o", "json-path=$.uri"}),
       {{"GET", kSyncs + "/s1", {200, R"({"id":"s1","uri":"h:1"})"}}}, {{"GET", kSyncs + "/s1", ""}}, "h:1\n"},
      {"file system describe by template", Admin({"fileSystems", "get", "fs1", "-o",
                                                   "go-template={{.BackupStore.ID}} {{.LoadFactor}} {{.QUILLFOLDCompressionSetting}}"}),
       {{"GET", kFileSystems + "/fs1", {200, kFileSystem}}}, {{"GET", kFileSystems + "/fs1", ""}}, "fs1 1 NONE"},
      {"s3 describe as json without the secret", Admin({"s3", "get", "b1", "-o", "json-path=$.awsAccessKey"}),
       {{"GET", kS3 + "/b1", {200, kBucket}}}, {{"GET", kS3 + "/b1", ""}}, "AK\n"},
  };
  for (const Case& c : cases) RunCase(c);
}

// Each refusal exits with status 1 and writes its error to standard error before any request is
// sent. All missing required flags are named in one error, in alphabetical order
// (lcCompressionSetting, quillfoldCompressionSetting, storePath), not in the order they were
// registered. A flag that a store type does not offer is reported as unknown.
TEST(CorvaneAdmin, RefusalsSendNothing) {
  const std::vector<Case> cases = {
      {"oplog update needs the uri", Admin({"oplog", "update", "op1"}), {}, {}, "", 1,
       "Error: required flag(s) \"uri\" not set\n"},
      {"sync update needs the uri", Admin({"sync", "update", "s1"}), {}, {}, "", 1,
       "Error: required flag(s) \"uri\" not set\n"},
      {"oplog stores take no load factor", Admin({"oplog", "create", "--name", "op1", "--uri", "h:1", "--loadFactor", "2"}),
       {}, {}, "", 1, "Error: unknown flag: --loadFactor\n"},
      {"file systems take no uri", Admin({"fileSystems", "update", "fs1", "--uri", "h:1"}), {}, {}, "", 1,
       "Error: unknown flag: --uri\n"},
      {"file system create needs its compression", Admin({"fileSystems", "create", "--name", "fs1", "--storePath", "/b",
                                                           "--lcCompressionSetting", "GZIP"}),
       {}, {}, "", 1, "Error: required flag(s) \"quillfoldCompressionSetting\" not set\n"},
      {"file system update needs no name", Admin({"fileSystems", "update", "fs1"}), {}, {}, "", 1,
       "Error: required flag(s) \"lcCompressionSetting\", \"quillfoldCompressionSetting\", \"storePath\" not set\n"},
      {"s3 update needs the terms answered", Admin({"s3", "update", "b1", "--uri", "h:1", "--s3BucketName", "bkt",
                                                    "--s3BucketEndpoint", "e", "--s3AuthMethod", "KEYS"}),
       {}, {}, "", 1, "Error: required flag(s) \"acceptedTos\" not set\n"},
  };
  for (const Case& c : cases) RunCase(c);
}

// Deletes without --force ask first; answering n on standard input leaves exit status 0 and sends
// no request.
TEST(CorvaneAdmin, DeleteAnsweredNoSendsNothing) {
  const std::vector<Case> cases = {
      {"blockstore", Admin({"blockstores", "delete", "bs1"}), {}, {}, "", 0, "", "n\n"},
      {"s3", Admin({"s3", "rm", "b1"}), {}, {}, "", 0, "", "n\n"},
  };
  // Refusal texts are matched to the cases by index, so both vectors must keep the same order.
  const std::vector<std::string> refusals = {"Blockstore configuration not deleted\n",
                                             "S3 blockstore configuration not deleted\n"};
  // Checked here rather than through RunCase because the output mixes the prompt with the answer:
  // the prompt is only searched for, and the refusal is only matched at the end.
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    // Each case gets its own fake server and sandbox, so the empty request log checked below
    // belongs to this case alone.
    FakeService fake;
    CliSandbox sandbox(fake.BaseURL(), kProject);
    CliResult result = sandbox.Run(cases[i].args, cases[i].input);
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_NE(result.out.find("Are you sure you want to delete: "), std::string::npos) << result.out;
    EXPECT_TRUE(result.out.ends_with(refusals[i])) << result.out;
    EXPECT_TRUE(fake.Requests().empty());
  }
}

// A service value at the top level of the configuration wins over the
// root's; only a self-hosted server has backup stores.
TEST(CorvaneAdmin, AnotherTopLevelServiceIsRefusedBeforeAnyRequest) {
  FakeService fake;
  CliSandbox sandbox(fake.BaseURL(), kProject);
  // Read before tessocli.toml, and parsed as TOML all the same.
  sandbox.WriteFile("config/tessocli.json", std::string("service = \"ambrel\"\n[default]\n") +
                                                "  public_api_key = \"" + FakeService::kPublicKey + "\"\n" +
                                                "  private_api_key = \"" + FakeService::kPrivateKey + "\"\n" +
                                                "  corvane_url = \"" + fake.BaseURL() + "\"\n");
  // A list, a forced delete that skips the prompt, and a describe all fail the same way, so the
  // service check comes before any request or prompt.
  for (const auto& args : {Admin({"blockstores", "list"}), Admin({"sync", "rm", "s1", "--force"}),
                           Admin({"s3", "describe", "b1"})}) {
    CliResult result = sandbox.Run(args);
    // args[3] is the store group name, since Admin prepends three words; it labels whichever run
    // fails.
    EXPECT_EQ(result.exit_status, 1) << args[3];
    EXPECT_EQ(result.err, "Error: unsupported service: ambrel\n") << args[3];
  }
  // Checked once after all three runs: none of them reached the server.
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace tessocli::clitest
