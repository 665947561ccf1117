// The performance-advisor commands run as the built program against a fake
// service that demands digest authentication, under the cloud and the
// management-server roots: the requests they send, what they print, and how
// they fail.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

// Cloud requests go under /api/cirra/v1.0 and management-server requests under /api/public/v1.0,
// both for the shared kProject.
const std::string kCloud = std::string("/api/cirra/v1.0/groups/") + kProject;
const std::string kManager = std::string("/api/public/v1.0/groups/") + kProject;
// A cloud process is addressed by its name, with the colon and port kept as they are in the path.
const std::string kCloudAdvisor = kCloud + "/processes/db1.example:27017/performanceAdvisor";
// A management server addresses the host by id, here h1.
const std::string kHostAdvisor = kManager + "/hosts/h1/performanceAdvisor";

// Two namespaces, both collections, in the order the table keeps.
const std::string kNamespaces =
    R"({"namespaces":[{"namespace":"shop.orders","type":"collection"},{"namespace":"shop.carts","type":"collection"}]})";
// Columns are padded to the widest cell plus three blanks: shop.orders has 11 characters, so
// NAMESPACE (9) gets five blanks and shop.carts (10) four.
const std::string kNamespaceTable =
    "NAMESPACE     TYPE\n"
    "shop.orders   collection\n"
    "shop.carts    collection\n";
// The list's key is slowQueries, each entry carrying its namespace and log line.
const std::string kSlowQueries =
    R"({"slowQueries":[{"namespace":"shop.orders","line":"slow find"},{"namespace":"shop.carts","line":"slow update"}]})";
// Padded as in the namespace table: the widest namespace plus three blanks.
const std::string kSlowQueryTable =
    "NAMESPACE     LINE\n"
    "shop.orders   slow find\n"
    "shop.carts    slow update\n";
// The shape's count and nScanned, 123456789012, do not fit in 32 bits, so printing them checks
// that large integers come through unchanged.
const std::string kIndexes =
    R"({"suggestedIndexes":[{"id":"i1","namespace":"shop.orders","index":[{"customer":1},{"created":-1}]},)"
    R"({"id":"i2","namespace":"shop.carts","index":[{"sku":1}]}],)"
    R"("shapes":[{"id":"s1","count":123456789012,"operations":[{"stats":{"nScanned":123456789012}}]}]})";
// The template ends each line but the last with two blanks.
const std::string kIndexTable =
    "ID    NAMESPACE     SUGGESTED INDEX  \n"
    "i1    shop.orders   { customer: 1, created: -1 }  \n"
    "i2    shop.carts    { sku: 1 }\n";

// Runs one case with kProject as its project.
void RunAdvisorCase(const Case& c) { RunCase(c, kProject); }

// The requests show each list's rules: a process name goes in the path, even under a management
// root where it takes the place of the host id. Slow query logs send nLogs=20000 unless --nLog 0
// drops it, and suggested indexes send NExamples with a capital N. Query keys appear in byte
// order, so duration precedes since and NExamples precedes nIndexes.
TEST(PerformanceAdvisor, ListsSendTheirQueriesOnEveryRoot) {
  // Each case gives a name, the root and arguments, the fake service's answers, the requests
  // expected with their queries, and standard output; refusals add an exit status and standard
  // error.
  const std::vector<Case> cases = {
      {"namespaces of a cloud process with a window",
       Under("cirra", {"performanceAdvisor", "namespaces", "list", "--processName", "db1.example:27017", "--since",
                       "1600000000000", "--duration", "60000"}),
       {{"GET", kCloudAdvisor + "/namespaces", {200, kNamespaces}}},
       {{"GET", kCloudAdvisor + "/namespaces?duration=60000&since=1600000000000", ""}},
       kNamespaceTable},
      {"namespaces of a monitored host",
       Under("corvane", {"performance-advisor", "namespace", "ls", "--hostId", "h1"}),
       {{"GET", kHostAdvisor + "/namespaces", {200, kNamespaces}}},
       {{"GET", kHostAdvisor + "/namespaces", ""}},
       kNamespaceTable},
      {"a process name wins over the host id on a management server",
       Under("ambrel",
             {"performanceAdvisor", "namespaces", "list", "--hostId", "h1", "--processName", "db1.example:27017"}),
       {{"GET", kManager + "/hosts/db1.example:27017/performanceAdvisor/namespaces", {200, kNamespaces}}},
       {{"GET", kManager + "/hosts/db1.example:27017/performanceAdvisor/namespaces", ""}},
       kNamespaceTable},
      {"slow query lines ask for 20000 lines unless told otherwise",
       Under("cirra", {"performanceAdvisor", "slowQueryLogs", "list", "--processName", "db1.example:27017",
                       "--namespaces", "shop.orders"}),
       {{"GET", kCloudAdvisor + "/slowQueryLogs", {200, kSlowQueries}}},
       {{"GET", kCloudAdvisor + "/slowQueryLogs?nLogs=20000&namespaces=shop.orders", ""}},
       kSlowQueryTable},
      {"no line limit sends no query",
       Under("corvane", {"performanceAdvisor", "slow-query-logs", "list", "--hostId", "h1", "--nLog", "0"}),
       {{"GET", kHostAdvisor + "/slowQueryLogs", {200, kSlowQueries}}},
       {{"GET", kHostAdvisor + "/slowQueryLogs", ""}},
       kSlowQueryTable},
      {"suggested indexes send NExamples as spelled",
       Under("ambrel", {"performanceAdvisor", "suggestedIndexes", "list", "--hostId", "h1", "--nExamples", "5",
                        "--nIndexes", "3", "--since", "7"}),
       {{"GET", kHostAdvisor + "/suggestedIndexes", {200, kIndexes}}},
       {{"GET", kHostAdvisor + "/suggestedIndexes?NExamples=5&nIndexes=3&since=7", ""}},
       kIndexTable},
      {"suggested indexes of a cloud process",
       Under("cirra", {"performanceAdvisor", "suggested-index", "ls", "--processName", "db1.example:27017"}),
       {{"GET", kCloudAdvisor + "/suggestedIndexes", {200, kIndexes}}},
       {{"GET", kCloudAdvisor + "/suggestedIndexes", ""}},
       kIndexTable},
      {"through json-path",
       Under("corvane", {"performanceAdvisor", "suggestedIndexes", "list", "--hostId", "h1", "-o",
                         "json-path=$.suggestedIndexes[1].namespace"}),
       {{"GET", kHostAdvisor + "/suggestedIndexes", {200, kIndexes}}},
       {{"GET", kHostAdvisor + "/suggestedIndexes", ""}},
       "shop.carts\n"},
  };
  for (const Case& c : cases) RunAdvisorCase(c);
}

// Every key of the answers survives -o json, counters beyond 2^53 included.
TEST(PerformanceAdvisor, ListsPrintJsonAndTemplates) {
  // Each case gives a name, the command, one stubbed answer, a template, and the text that
  // template prints.
  const std::vector<PrintCase> cases = {
      {"suggested indexes",
       Under("cirra", {"performanceAdvisor", "suggestedIndexes", "list", "--processName", "db1.example:27017"}),
       {"GET", kCloudAdvisor + "/suggestedIndexes", {200, kIndexes}},
       "{{range .Shapes}}{{.Count}} {{range .Operations}}{{.Stats.NScanned}}{{end}}{{end}}",
       "123456789012 123456789012"},
      {"slow query lines",
       Under("corvane", {"performanceAdvisor", "slowQueryLogs", "list", "--hostId", "h1"}),
       {"GET", kHostAdvisor + "/slowQueryLogs", {200, kSlowQueries}},
       "{{range .SlowQuery}}{{.Line}};{{end}}",
       "slow find;slow update;"},
      {"namespaces",
       Under("ambrel", {"performanceAdvisor", "namespaces", "list", "--hostId", "h1"}),
       {"GET", kHostAdvisor + "/namespaces", {200, kNamespaces}},
       "{{range .Namespaces}}{{.Namespace}} {{end}}",
       "shop.orders shop.carts "},
  };
  for (const PrintCase& c : cases) RunPrintCase(c, kProject);
}

// Only the cirra root may switch the threshold: corvane and ambrel stop with an unsupported
// service error before any request, and the threshold commands take no -o flag at all.
TEST(PerformanceAdvisor, ThresholdSwitchesOnTheCloudOnly) {
  // Enable is a POST and disable a DELETE, each under managedSlowMs of the project.
  const std::vector<Case> cases = {
      {"enable",
       Under("cirra", {"performanceAdvisor", "slowOperationThreshold", "enable"}),
       {{"POST", kCloud + "/managedSlowMs/enable", {200, ""}}},
       {{"POST", kCloud + "/managedSlowMs/enable", ""}},
       "Cirra management of the slow operation enabled\n"},
      {"disable",
       Under("cirra", {"performanceAdvisor", "sot", "disable"}),
       {{"DELETE", kCloud + "/managedSlowMs/disable", {200, ""}}},
       {{"DELETE", kCloud + "/managedSlowMs/disable", ""}},
       "Cirra management of the slow operation disabled\n"},
      {"enable on a self-hosted server",
       Under("corvane", {"performanceAdvisor", "slowOperationThreshold", "enable"}),
       {},
       {},
       "",
       1,
       "Error: unsupported service: corvane\n"},
      {"disable on the hosted management service",
       Under("ambrel", {"performanceAdvisor", "slowOT", "disable"}),
       {},
       {},
       "",
       1,
       "Error: unsupported service: ambrel\n"},
      {"no output format",
       Under("cirra", {"performanceAdvisor", "slowOperationThreshold", "enable", "-o", "json"}),
       {},
       {},
       "",
       1,
       "Error: unknown shorthand flag: 'o' in -o\n"},
  };
  for (const Case& c : cases) RunAdvisorCase(c);
}

// The switch is a POST without a body, so it announces no content type.
TEST(PerformanceAdvisor, EnablePostsNoBodyAndNoContentType) {
  // The fake answers the enable path with 200 and an empty body.
  FakeService fake;
  fake.On("POST", kCloud + "/managedSlowMs/enable", {200, ""});
  // The sandbox's profile sets its service to cloudgov, a cloud service.
  CliSandbox sandbox(fake.BaseURL(), kProject, "  service = \"cloudgov\"\n");
  CliResult result = sandbox.Run({"cirra", "performanceAdvisor", "slowOperationThreshold", "enable"});
  EXPECT_EQ(result.exit_status, 0) << result.err;
  auto requests = fake.Requests();
  // Exactly one request: the switch is a single call.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, "");
  EXPECT_EQ(requests[0].content_type, "");
}

// Each refusal comes before any request: both the stubs and the expected requests are empty, and
// the run exits with 1.
TEST(PerformanceAdvisor, RefusalsSendNothing) {
  // The required process flag follows the root's service, the process name's colon count is
  // checked next, and the project id is checked even for the threshold switch.
  const std::vector<Case> cases = {
      {"the cloud needs a process name",
       Under("cirra", {"performanceAdvisor", "namespaces", "list", "--hostId", "h1"}),
       {},
       {},
       "",
       1,
       "Error: required flag(s) \"processName\" not set\n"},
      {"a management server needs a host id",
       Under("corvane", {"performanceAdvisor", "suggestedIndexes", "list"}),
       {},
       {},
       "",
       1,
       "Error: required flag(s) \"hostId\" not set\n"},
      {"a process name without a port",
       Under("cirra", {"performanceAdvisor", "namespaces", "list", "--processName", "db1"}),
       {},
       {},
       "",
       1,
       "Error: 'db1' is not valid\n"},
      {"a process name with two colons",
       Under("ambrel", {"performanceAdvisor", "slowQueryLogs", "list", "--hostId", "h1", "--processName", "a:1:2"}),
       {},
       {},
       "",
       1,
       "Error: 'a:1:2' is not valid\n"},
      {"malformed project",
       Under("cirra", {"performanceAdvisor", "sot", "enable", "--projectId", "abc"}),
       {},
       {},
       "",
       1,
       "Error: the provided value 'abc' is not a valid Id\n"},
  };
  for (const Case& c : cases) RunAdvisorCase(c);
}

}  // namespace
}  // namespace tessocli::clitest
