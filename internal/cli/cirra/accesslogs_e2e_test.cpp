// The cirra accessLogs command as the built program against a fake service
// that demands digest authentication: the cluster or host it asks for, the
// filters it sends, its table, and the failures before any request.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace accesslogs_e2e {

// Base path of the access history; each query goes to one of the two paths below, picked by the
// cluster or host flag.
const std::string kHistory = std::string("/api/cirra/v1.0/groups/") + kProject + "/dbAccessHistory";
const std::string kByCluster = kHistory + "/clusters/c1";
const std::string kByHost = kHistory + "/processes/h1.example.net";

// One attempt of each kind: with a host and a result, without a host, and
// without a result (the service leaves it out).
const std::string kAttempts =
    R"({"accessLogs":[)"
    R"({"hostname":"h1.example.net","clusterName":"c1","authResult":true,"logLine":"ok line"},)"
    R"({"clusterName":"c1","authResult":false,"logLine":"bad line"},)"
    R"({"hostname":"h2","logLine":"odd line"}]})";
// A host name is shown with a blank after it, a missing one as N/A.
const std::string kAttemptsTable =
    "HOSTNAME          CLUSTER NAME   AUTH RESULT   LOG LINE \n"
    "h1.example.net    c1             true          ok line\n"
    "N/A               c1             false         bad line\n"
    "h2                N/A            <nil>         odd line\n";
// What an answer with no entries prints: the table heading alone, with its trailing blank before
// the newline.
const std::string kHeading = "HOSTNAME   CLUSTER NAME   AUTH RESULT   LOG LINE \n";

// Prepends the group name, so each case lists only the subcommand and its flags.
std::vector<std::string> AccessLogs(std::vector<std::string> args) {
  args.insert(args.begin(), "accessLogs");
  return Under("cirra", std::move(args));
}

// In the json case only known fields are printed back: the unknown key in the answer is dropped,
// and keys missing from the answer are left out. The name "a b/c" is escaped into the single
// segment a%20b%2Fc instead of being split in two.
TEST(CirraAccessLogs, ListAsksForTheClusterOrHostAndPrintsTheTable) {
  const Route byCluster{"GET", kByCluster, {200, kAttempts}};
  const Route byHost{"GET", kByHost, {200, R"({"accessLogs":[]})"}};
  // Each case gives a name, the arguments, the routes the fake serves, the expected requests with
  // path, query and body, and the expected output. In the first case the query keys come out in
  // alphabetical order, "SUCCESS" becomes authResult=true and --hostname is ignored. In the
  // second, --nLog 0 adds no nLogs key and "Fail" becomes false. The third uses the access-logs
  // spelling and a null body.
  const std::vector<Case> cases = {
      {"by cluster with every filter; the host name is not used",
       AccessLogs({"list", "--clusterName", "c1", "--hostname", "h1.example.net", "--start", "1700000000000", "--end",
                   "1700000001000", "--nLog", "50", "--ip", "1.2.3.4", "--authResult", "SUCCESS"}),
       {byCluster},
       {{"GET",
         kByCluster + "?authResult=true&end=1700000001000&ipAddress=1.2.3.4&nLogs=50&start=1700000000000", ""}},
       kAttemptsTable},
      {"by host, failed attempts only, through the aliases",
       AccessLogs({"ls", "--hostname", "h1.example.net", "--authResult", "Fail", "--nLog", "0"}), {byHost},
       {{"GET", kByHost + "?authResult=false", ""}}, kHeading},
      {"no filter sends no query; a null answer prints the heading",
       Under("cirra", {"access-logs", "list", "--clusterName", "c1"}), {{"GET", kByCluster, {200, "null"}}},
       {{"GET", kByCluster, ""}}, kHeading},
      // The long s folds into "s", as Unicode case folding has it.
      {"success spelled with a long s", AccessLogs({"list", "--clusterName", "c1", "--authResult", "\xC5\xBFuccess"}),
       {byCluster}, {{"GET", kByCluster + "?authResult=true", ""}}, kAttemptsTable},
      {"a name is one escaped path segment", AccessLogs({"list", "--clusterName", "a b/c"}),
       {{"GET", kHistory + "/clusters/a%20b%2Fc", {200, "{}"}}}, {{"GET", kHistory + "/clusters/a%20b%2Fc", ""}},
       kHeading},
      {"as json", AccessLogs({"list", "--hostname", "h1.example.net", "-o", "json"}),
       {{"GET", kByHost, {200, R"({"accessLogs":[{"hostname":"h1","authResult":false,"unknown":1}]})"}}},
       {{"GET", kByHost, ""}},
       "{\n  \"accessLogs\": [\n    {\n      \"hostname\": \"h1\",\n      \"authResult\": false\n    }\n  ]\n}\n"},
  };
  // Runs every case against kProject.
  for (const Case& c : cases) RunCase(c, kProject);
}

// A custom template reaches record fields that the default table leaves out, so each key of the
// entry must survive decoding.
TEST(CirraAccessLogs, EveryKeyOfAnEntryIsPrintedBack) {
  const std::string entry =
      R"({"groupId":"g","hostname":"h","clusterName":"c","ipAddress":"1.2.3.4","authResult":true,"logLine":"l",)"
      R"("timestamp":"t","username":"u","failureReason":"f","authSource":"admin"})";
  RunPrintCase({"list", AccessLogs({"list", "--clusterName", "c1"}),
                {"GET", kByCluster, {200, R"({"accessLogs":[)" + entry + "]}"}},
                "{{range .AccessLogs}}{{.GroupID}} {{.IPAddress}} {{.Timestamp}} {{.Username}} {{.FailureReason}} "
                "{{.AuthSource}}{{end}}",
                "g 1.2.3.4 t u f admin"},
               kProject);
}

TEST(CirraAccessLogs, RefusedInputAndServicesSendNothing) {
  // Every refused case expects no routes, no requests, no output and exit code 1, so each failure
  // happens before a request. The third case shows the project check runs before the flag checks,
  // since its --authResult value and its missing names would also be refused. The ".." host name
  // is refused as a relative path segment before any request is built.
  const std::vector<Case> cases = {
      {"neither cluster nor host", AccessLogs({"list"}), {}, {}, "", 1,
       "Error: one between --clusterName and --hostname must be set\n"},
      {"an unknown result", AccessLogs({"list", "--clusterName", "c1", "--authResult", "ok"}), {}, {}, "", 1,
       "Error: --authResult must be set to \"success\" or \"fail\"\n"},
      {"the project is checked first", AccessLogs({"list", "--projectId", "nope", "--authResult", "ok"}), {}, {}, "",
       1, "Error: the provided value 'nope' is not a valid Id\n"},
      {"no arguments", AccessLogs({"list", "--clusterName", "c1", "extra"}), {}, {}, "", 1,
       "Error: \"tessocli cirra accessLogs list\" accepts no arguments\n\nUsage:  tessocli cirra accessLogs list "
       "[flags]\n"},
      {"a relative segment", AccessLogs({"list", "--hostname", ".."}), {}, {}, "", 1,
       "Error: hostname is invalid because cannot be a relative path segment\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
  // The last argument is configuration text; a manager service is refused before any request.
  RunCase({"a manager service", AccessLogs({"list", "--clusterName", "c1"}), {}, {}, "", 1,
           "Error: unsupported service: corvane\n"},
          kProject, {}, "  service = \"corvane\"\n");
  // The government cloud service goes through to the same request and prints the heading.
  RunCase({"the government cloud is served", AccessLogs({"list", "--clusterName", "c1"}),
           {{"GET", kByCluster, {200, "{}"}}}, {{"GET", kByCluster, ""}}, kHeading},
          kProject, {}, "  service = \"cloudgov\"\n");
}

}  // namespace accesslogs_e2e
}  // namespace tessocli::clitest
