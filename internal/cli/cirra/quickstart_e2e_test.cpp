// cirra quickstart run as the built program against the digest-demanding
// fake: answers from flags and from a pipe, the skips, the refusals, and the
// hand-over to the shell (a script on the search path that records its
// arguments).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"
#include "internal/testsupport/run_program.h"

namespace tessocli::clitest::quickstart_e2e {
namespace {

// Users, the access list, regions and sample-data jobs sit under the v1.0 prefix and clusters
// under v1.5, so every expected request below names its version through one of these two prefixes.
const std::string kV1 = std::string("/api/cirra/v1.0/groups/") + kProject;
const std::string kV15 = std::string("/api/cirra/v1.5/groups/") + kProject;

// A cluster that is already IDLE, so polling ends on the first GET; its standardSrv string is what
// the hint prints and what the shell receives.
const std::string kIdle =
    R"({"name":"c1","stateName":"IDLE","connectionStrings":{"standardSrv":"tessera+srv://c1.ab12.example"}})";
// Replies for the four requests every successful run makes. The create reply says CREATING, so the
// run goes on to poll kClusterIdle.
const Route kUserCreated{"POST", kV1 + "/databaseUsers", {201, R"({"username":"u1"})"}};
const Route kAccessCreated{"POST", kV1 + "/accessList", {201, R"({"results":[],"totalCount":1})"}};
const Route kClusterCreated{"POST", kV15 + "/clusters", {201, R"({"name":"c1","stateName":"CREATING"})"}};
const Route kClusterIdle{"GET", kV15 + "/clusters/c1", {200, kIdle}};

// Printed at the start of runs that reach the questions. The malformed-project case prints nothing
// at all, and the refused-service case prints only this.
const std::string kIntro =
    "You are creating a new Cirra cluster and enabling access to it.\n\n"
    "Press [Enter] to use the default values.\n\n"
    "Enter [?] on any option to get help.\n";
// Expected after the summary is accepted (or skipped with --force), ahead of the sample-data line
// and the connection hint.
const std::string kDeployed = "We are deploying c1...\nCreating your cluster... [It's safe to 'Ctrl + C']\n";

// Expected body of the user POST, compared as one string, so the key order, the cirraAdmin role on
// admin and the trailing newline must all match. Values are pasted in as they are, with no JSON
// escaping.
std::string UserBody(const std::string& name, const std::string& password) {
  return R"({"databaseName":"admin","ldapAuthType":"NONE","x509Type":"NONE","awsIAMType":"NONE","groupId":")" +
         std::string(kProject) + R"(","roles":[{"roleName":"cirraAdmin","databaseName":"admin"}],"password":")" +
         password + R"(","username":")" + name + "\"}\n";
}

// One access-list entry per address inside a JSON array. The size check puts a comma before every
// entry but the first, because the body is just "[" (size 1) until the first entry is added;
// {"a","b"} gives [{..a..},{..b..}] plus a newline. Addresses are used verbatim, so a leading
// blank stays inside ipAddress.
std::string AccessBody(const std::vector<std::string>& addresses) {
  std::string body = "[";
  for (const auto& address : addresses) {
    if (body.size() > 1) body += ",";
    body += R"({"comment":"IP added with tessocli cirra quickstart","groupId":")" + std::string(kProject) +
            R"(","ipAddress":")" + address + "\"}";
  }
  return body + "]\n";
}

// The closing connection line of a successful run. Tests pass "<generated>" as the password when
// Normalise has masked a generated one.
std::string Hint(const std::string& user, const std::string& password) {
  return "\nNow you can connect to your Cirra cluster with: tessosh -u " + user + " -p " + password +
         " tessera+srv://c1.ab12.example\n\n";
}

// Prefixes the two command words, so Quickstart({"--force"}) yields cirra quickstart --force.
std::vector<std::string> Quickstart(std::vector<std::string> args) {
  args.insert(args.begin(), {"cirra", "quickstart"});
  return args;
}

// Runs in the sandbox with `bin` (holding the given scripts) first on the
// search path.
CliResult RunWithScripts(const CliSandbox& sandbox, const std::vector<std::string>& args, const std::string& input,
                         const std::vector<CaseFile>& scripts) {
  // Made inside the sandbox on each call; create_directories does nothing when the directory
  // already exists.
  auto bin = sandbox.Dir() / "bin";
  std::filesystem::create_directories(bin);
  for (const CaseFile& script : scripts) {
    auto path = bin / script.name;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its mode is set and the program runs.
    std::ofstream(path) << script.content;
    // owner_all replaces the mode with read, write and execute for the owner alone, which lets the
    // shell run the script when it is found through PATH.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
  // HOME and XDG_CONFIG_HOME point into the sandbox, so the profile lives there and the recorders
  // write their .args files there. bin comes first on PATH, so these scripts shadow any system
  // program of the same name, and TZ is fixed at UTC.
  return testsupport::RunProgram({
      .args = args,
      .env = {"HOME=" + sandbox.Dir().string(), "XDG_CONFIG_HOME=" + (sandbox.Dir() / "config").string(),
              "PATH=" + bin.string() + ":/usr/bin:/bin", "TZ=UTC"},
      .input = input,
      .dir = sandbox.Dir(),
  });
}

// A stand-in for a program that writes its arguments, one a line, to a file
// of the sandbox.
CaseFile Recorder(const std::string& name) {
  // printf repeats its format for each argument, so every argument gets its own line, and >>
  // appends, so several calls add up in <name>.args. For example, the arguments -u and u1 append
  // the two lines -u and u1.
  return {name, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$HOME/" + name + ".args\"\n"};
}

// Reads the whole file into a string. A file that can't be opened yields an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Answers every question that has a flag: name, provider, region, access-list address, user and
// password. Tests add the skip flags and --force on top to silence the remaining questions.
const std::vector<std::string> kAllFlags = {"--clusterName", "c1",        "--provider",     "aws",
                                            "--region",      "us-east-1", "--accessListIp", "10.0.0.1",
                                            "--username",    "u1",        "--password",     "Secret-Passw0rd"};

// Builds cirra quickstart, then kAllFlags, then extra, in that order.
std::vector<std::string> WithAllFlags(std::vector<std::string> extra) {
  std::vector<std::string> args = Quickstart(kAllFlags);
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// Expected create body for the flag answers: the M0 tier on AWS in US_EAST_1 with the quickstart
// label and a fixed groupId, compared as one string with its trailing newline. The piped test
// derives its EU_WEST_1 body from this one by replacing the region.
const std::string kSharedClusterBody =
    R"({"clusterType":"REPLICASET","groupId":"5e2211c17a3e5a48f5497de3","labels":[{"key":"Infrastructure Tool","value":"Tessera CLI Quickstart"}],)"
    R"("name":"c1","replicationSpecs":[{"numShards":1,"zoneName":"Zone 1","regionConfigs":[{"electableSpecs":{"instanceSize":"M0"},)"
    R"("backingProviderName":"AWS","priority":7,"providerName":"TENANT","regionName":"US_EAST_1"}]}]})"
    "\n";

// Runs given every answer by flag send these two, in this order, before the cluster is created;
// the refused-summary case stops right after them.
const std::vector<Sent> kUserAndAccess = {{"POST", kV1 + "/databaseUsers", UserBody("u1", "Secret-Passw0rd")},
                                          {"POST", kV1 + "/accessList", AccessBody({"10.0.0.1"})}};

// Concatenates two request lists. first is taken by value, so shared constants such as
// kUserAndAccess are never modified.
std::vector<Sent> Then(std::vector<Sent> first, const std::vector<Sent>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// The create request plus the single poll it takes to see IDLE. Successful cases add one more GET
// of the cluster at the end, after the sample-data job if there is one.
const std::vector<Sent> kCreatedAndWatched = {{"POST", kV15 + "/clusters", kSharedClusterBody},
                                              {"GET", kV15 + "/clusters/c1", ""}};

// Shown in the refusal case, which leaves out --force. Its values are the kAllFlags answers, with
// both sample data and the shell skipped.
const std::string kSummary =
    "\n[Summary of changes]\n"
    "Cluster Name:\t\t\t\tc1\n"
    "Cluster Tier:\t\t\t\tM0\n"
    "Cloud Provider:\t\t\t\tAWS\n"
    "Region:\t\t\t\t\tUS_EAST_1\n"
    "Cluster Disk Size (GiB):\t\t0.5\n"
    "Database Username:\t\t\tu1\n"
    "Allow connections from (IP Address):\t10.0.0.1\n"
    "Load sample data:\t\t\tNo\n"
    "Open shell:\t\t\t\tNo\n"
    "? Do you want to create a new cluster c1 with the following settings? (Y/n) \n";

// A table of whole runs. Each entry gives the arguments, the fake's routes, the requests the run
// must send and the expected output. Entries whose result differs from plain success also give the
// exit status, the error text and the piped answers.
TEST(CirraQuickstart, FlagAnswersAndTheSkips) {
  const std::vector<Route> routes = {kUserCreated, kAccessCreated, kClusterCreated, kClusterIdle};
  const std::string loading = "\nLoading sample data into your cluster... [It's safe to 'Ctrl + C']\n";
  const std::string sample_question = "? Do you want to load sample data into c1? [? for help] (Y/n) \n";
  // Prepends the four common routes to the case-specific ones, leaving routes itself unchanged.
  auto with = [&](std::vector<Route> more) {
    more.insert(more.begin(), routes.begin(), routes.end());
    return more;
  };
  // The sample-data POST starts job j1 in WORKING, and what the GET of j1 answers decides each
  // case.
  const Route sample_started{"POST", kV1 + "/sampleDatasetLoad/c1", {200, R"({"_id":"j1","state":"WORKING"})"}};
  // Cases in order: (1) every answer by flag plus both skips and --force asks nothing. (2) Without
  // --skipSampleData the sample question is still asked, and y starts job j1, polled until
  // COMPLETED. (3) A FAILED job exits 1 with its errorMessage, with no final cluster GET and no
  // hint. (4) n to the shell question still succeeds. (5) Without --force the summary appears, and
  // n exits 1 after the user and access list already exist. (6) A provider with no instance sizes
  // fails after the one regions query. (7) Project ID 123 fails before any output or request.
  const std::vector<Case> cases = {
      {"every answer by a flag asks nothing", WithAllFlags({"--skipSampleData", "--skipTessosh", "--force"}), routes,
       Then(Then(kUserAndAccess, kCreatedAndWatched), {{"GET", kV15 + "/clusters/c1", ""}}),
       kIntro + kDeployed + Hint("u1", "Secret-Passw0rd")},
      {"sample data loads until the job completes", WithAllFlags({"--skipTessosh", "--force"}),
       with({sample_started, {"GET", kV1 + "/sampleDatasetLoad/j1", {200, R"({"_id":"j1","state":"COMPLETED"})"}}}),
       Then(Then(kUserAndAccess, kCreatedAndWatched), {{"POST", kV1 + "/sampleDatasetLoad/c1", ""},
                                                       {"GET", kV1 + "/sampleDatasetLoad/j1", ""},
                                                       {"GET", kV15 + "/clusters/c1", ""}}),
       kIntro + sample_question + kDeployed + loading + Hint("u1", "Secret-Passw0rd"), 0, "", "y\n"},
      {"a failed sample-data job ends the run without the connection hint", WithAllFlags({"--skipTessosh", "--force"}),
       with({sample_started,
             {"GET",
              kV1 + "/sampleDatasetLoad/j1",
              {200, R"({"_id":"j1","state":"FAILED","errorMessage":"no space"})"}}}),
       Then(Then(kUserAndAccess, kCreatedAndWatched),
            {{"POST", kV1 + "/sampleDatasetLoad/c1", ""}, {"GET", kV1 + "/sampleDatasetLoad/j1", ""}}),
       kIntro + sample_question + kDeployed + loading, 1, "Error: failed to load data: no space\n", "y\n"},
      {"declining the shell opens none", WithAllFlags({"--skipSampleData", "--force"}), routes,
       Then(Then(kUserAndAccess, kCreatedAndWatched), {{"GET", kV15 + "/clusters/c1", ""}}),
       kIntro + "\n[Connect to c1]\n? Do you want to access c1 with Tessera Shell? [? for help] (Y/n) \n" + kDeployed +
           Hint("u1", "Secret-Passw0rd"),
       0, "", "n\n"},
      {"refusing the summary keeps the user and the access list", WithAllFlags({"--skipSampleData", "--skipTessosh"}),
       routes, kUserAndAccess, kIntro + kSummary, 1, "Error: user-aborted. Not creating cluster\n", "n\n"},
      {"no instance size to offer regions of fails before anything is made",
       Quickstart({"--clusterName", "c1", "--provider", "gcp"}),
       {{"GET", kV1 + "/clusters/provider/regions", {200, R"({"results":[{"provider":"GCP","instanceSizes":[]}]})"}}},
       {{"GET", kV1 + "/clusters/provider/regions?providers=GCP&tier=M0", ""}},
       kIntro + "\n[Set up your Cirra cluster]\n",
       1,
       "Error: no regions available\n"},
      {"a malformed project",
       WithAllFlags({"--force", "--projectId", "123"}),
       routes,
       {},
       "",
       1,
       "Error: the provided value '123' is not a valid Id\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

// The trailing string carries a service = "corvane" line. The intro is printed, then the run exits
// 1 naming that service, with no routes and no requests expected.
TEST(CirraQuickstart, RefusedOnAManagementServerProfile) {
  RunCase({"unsupported service",
           WithAllFlags({"--skipSampleData", "--skipTessosh", "--force"}),
           {},
           {},
           kIntro,
           1,
           "Error: unsupported service: corvane\n"},
          kProject, {}, "  service = \"corvane\"\n");
}

// What a run that generated values printed and sent, with the default name
// ("Quickstart-" and the time) and the generated password replaced by marks.
struct Normalised {
  // Output text with both marks applied.
  std::string out;
  // Error text with both marks applied.
  std::string err;
  // Requests in arrival order, each with its full target (query included) and its marked body.
  std::vector<Sent> sent;
  std::string password;  // the generated password found, or empty
};

// Finds the generated password, then masks it and the time-based default name everywhere. The
// password comes from the prompt that shows it, or failing that from the body of the first user
// POST; if neither has one, only the name is masked. For example, with password abc, "-p abc"
// becomes "-p <generated>" and Quickstart-123 becomes Quickstart-<now>.
Normalised Normalise(const CliResult& result, const FakeService& fake) {
  // static, so the three patterns are compiled once and reused by every call.
  static const std::regex default_name("Quickstart-[0-9]+");
  static const std::regex shown_password("auto-generated password '([^']*)'");
  static const std::regex sent_password(R"re("password":"([^"]*)")re");
  Normalised seen;
  std::smatch match;
  if (std::regex_search(result.out, match, shown_password)) seen.password = match[1];
  auto requests = fake.Requests();
  for (const auto& request : requests) {
    // Only consulted while no password has been found, so the first user POST carrying one wins.
    if (seen.password.empty() && request.path.ends_with("/databaseUsers") &&
        std::regex_search(request.body, match, sent_password)) {
      seen.password = match[1];
    }
  }
  auto mark = [&](std::string text) {
    text = std::regex_replace(text, default_name, "Quickstart-<now>");
    if (seen.password.empty()) return text;
    // Replaces every occurrence. The search resumes where the mark was placed, so a password
    // appearing twice in one text is masked twice.
    for (auto at = text.find(seen.password); at != std::string::npos; at = text.find(seen.password, at)) {
      text.replace(at, seen.password.size(), "<generated>");
    }
    return text;
  };
  seen.out = mark(result.out);
  seen.err = mark(result.err);
  // target rather than path is kept, so a query such as ?providers=AWS&tier=M0 is part of the
  // comparison.
  for (const auto& request : requests) seen.sent.push_back({request.method, request.target, mark(request.body)});
  return seen;
}

// ASSERT_EQ returns from this helper on a count mismatch, so the loop never indexes past either
// list. Every other mismatch is reported with its index.
void ExpectSent(const std::vector<Sent>& seen, const std::vector<Sent>& expected) {
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].method, expected[i].method) << i;
    EXPECT_EQ(seen[i].target, expected[i].target) << i;
    EXPECT_EQ(seen[i].body, expected[i].body) << i;
  }
}

// Two regions for AWS M0, with EU_WEST_1 marked default. The prompt lists EU_WEST_1 first and
// offers it, so the blank answer picks EU_WEST_1 rather than the US_EAST_1 the flag tests use.
const std::string kRegions =
    R"({"results":[{"provider":"AWS","instanceSizes":[{"name":"M0","availableRegions":[{"name":"US_EAST_1"},{"name":"EU_WEST_1","default":true}]}]}]})";

// Drives every question from stdin in one run. It checks the prompts, the requests in order, and
// the arguments the shell found on PATH receives.
TEST(CirraQuickstart, PipedAnswersWalkEveryQuestionAndHandOverToTheShell) {
  FakeService fake;
  for (const Route& r : {kUserCreated, kAccessCreated, kClusterCreated, kClusterIdle})
    fake.On(r.method, r.path, r.reply);
  fake.On("GET", kV1 + "/clusters/provider/regions", {200, kRegions});
  // The first name is taken, so the question is asked again.
  fake.On("GET", kV1 + "/databaseUsers/admin/taken", {200, R"({"username":"taken"})"});
  // A 404 with USERNAME_NOT_FOUND marks u1 as free, so the second username answer is accepted.
  fake.On("GET", kV1 + "/databaseUsers/admin/u1",
          {404, R"({"error":404,"errorCode":"USERNAME_NOT_FOUND","reason":"Not Found"})"});
  // The lookup whose result becomes the default of the access-list question. The typed answer
  // overrides it, yet the lookup still appears among the requests.
  fake.On("GET", "/api/private/ipinfo", {200, R"({"currentIpv4Address":"203.0.113.7"})"});
  fake.On("POST", kV1 + "/sampleDatasetLoad/c1", {200, R"({"_id":"j1","state":"WORKING"})"});
  fake.On("GET", kV1 + "/sampleDatasetLoad/j1", {200, R"({"_id":"j1","state":"COMPLETED"})"});
  CliSandbox sandbox(fake.BaseURL(), kProject);
  // Name, provider (default), region (default), sample data, user (taken,
  // then free), password (generated), two addresses, shell, installed, no
  // path given, summary.
  const std::string answers = "c1\n\n\ny\ntaken\nu1\n\n10.0.0.1, 10.0.0.2\ny\ny\nn\ny\n";
  // Only a recording tessosh is put on PATH, so the hand-over at the end writes its arguments to
  // tessosh.args.
  CliResult result = RunWithScripts(sandbox, Quickstart({}), answers, {Recorder("tessosh")});
  // seen holds the masked text, while seen.password keeps the raw value for the shell-argument
  // check at the end.
  Normalised seen = Normalise(result, fake);

  EXPECT_EQ(result.exit_status, 0) << result.err;
  // The generated password has twelve characters drawn from the base64 alphabet.
  EXPECT_TRUE(std::regex_match(seen.password, std::regex("[A-Za-z0-9+/]{12}"))) << seen.password;
  EXPECT_EQ(seen.out,
            kIntro +
                "\n[Set up your Cirra cluster]\n"
                "? Cluster Name [This can't be changed later] [? for help] (Quickstart-<now>) \n"
                "? Cloud Provider [? for help]\n  1) AWS\n  2) GCP\n  3) AZURE\n  Answer (AWS) \n"
                "? Cloud Provider Region [? for help]\n  1) EU_WEST_1\n  2) US_EAST_1\n  Answer (EU_WEST_1) \n"
                "? Do you want to load sample data into c1? [? for help] (Y/n) \n"
                "\n[Set up your database authentication access details]\n"
                "? Database User Username [? for help] (Quickstart-<now>) \n"
                "X Sorry, your reply was invalid: a user with this username taken already exists\n"
                "? Database User Username [? for help] (Quickstart-<now>) \n"
                "? Database User Password [Press Enter to use an auto-generated password '<generated>'] [? for help] \n"
                "\n[Set up your database network access details]\n"
                "? Access List Entry [Press Enter to use your public IP address '203.0.113.7'] [? for help] "
                "(203.0.113.7) \n"
                "\n[Connect to c1]\n"
                "? Do you want to access c1 with Tessera Shell? [? for help] (Y/n) \n"
                "? Do you have a Tessera Shell version installed on your machine? (Y/n) \n"
                "? Do you want to provide the path to your Tessera Shell binary? [? for help] (Y/n) \n"
                "\n[Summary of changes]\n"
                "Cluster Name:\t\t\t\tc1\n"
                "Cluster Tier:\t\t\t\tM0\n"
                "Cloud Provider:\t\t\t\tAWS\n"
                "Region:\t\t\t\t\tEU_WEST_1\n"
                "Cluster Disk Size (GiB):\t\t0.5\n"
                "Database Username:\t\t\tu1\n"
                "Allow connections from (IP Address):\t10.0.0.1,  10.0.0.2\n"
                "Load sample data:\t\t\tYes\n"
                "Open shell:\t\t\t\tYes\n"
                "? Do you want to create a new cluster c1 with the following settings? (Y/n) \n" +
                kDeployed + "\nLoading sample data into your cluster... [It's safe to 'Ctrl + C']\n" +
                Hint("u1", "<generated>"));
  // Printed because n was given to the path question; the shell is then taken from PATH.
  EXPECT_EQ(seen.err, "No Tessera shell version configured.\n");
  // The order traces the flow: regions, the two user lookups, the user POST, the address lookup,
  // the access list, the EU_WEST_1 cluster, one poll, the sample job and its poll, then a last
  // cluster GET.
  ExpectSent(seen.sent, {{"GET", kV1 + "/clusters/provider/regions?providers=AWS&tier=M0", ""},
                         {"GET", kV1 + "/databaseUsers/admin/taken", ""},
                         {"GET", kV1 + "/databaseUsers/admin/u1", ""},
                         {"POST", kV1 + "/databaseUsers", UserBody("u1", "<generated>")},
                         {"GET", "/api/private/ipinfo", ""},
                         // A blank after the comma stays part of the second address.
                         {"POST", kV1 + "/accessList", AccessBody({"10.0.0.1", " 10.0.0.2"})},
                         {"POST", kV15 + "/clusters",
                          std::regex_replace(kSharedClusterBody, std::regex("US_EAST_1"), "EU_WEST_1")},
                         {"GET", kV15 + "/clusters/c1", ""},
                         {"POST", kV1 + "/sampleDatasetLoad/c1", ""},
                         {"GET", kV1 + "/sampleDatasetLoad/j1", ""},
                         {"GET", kV15 + "/clusters/c1", ""}});
  // The shell found on the search path got the user, the password and the
  // connection string, each as one argument.
  EXPECT_EQ(ReadFile(sandbox.Dir() / "tessosh.args"),
            "-u\nu1\n-p\n" + seen.password + "\ntessera+srv://c1.ab12.example\n");
}

// With -Y and only name and user given, the rest comes from defaults: AWS in US_EAST_1 (the same
// create body as the flag tests, with no regions request), a generated password and the looked-up
// address. The only question is the access-list one, and it appears only when the lookup fails.
TEST(CirraQuickstart, DefaultFillsWhatNoFlagGave) {
  // ipinfo is the address-lookup route. input, access_question and err stay empty when that lookup
  // succeeds.
  struct DefaultCase {
    std::string name;
    Route ipinfo;
    std::string input;
    std::string access_question;
    std::string err;
  };
  // Goes to stderr, while the access-list question that follows waits on stdin for a typed
  // address.
  const std::string not_found_note =
      "\nWe could not find your public IP address. To add your IP address run:\n  tessocli cirra accesslist create\n";
  const std::vector<DefaultCase> cases = {
      {"the public address found",
       {"GET", "/api/private/ipinfo", {200, R"({"currentIpv4Address":"10.0.0.1"})"}},
       "",
       "",
       ""},
      {"no public address: the note, then the question",
       {"GET", "/api/private/ipinfo", {500, R"({"error":500,"reason":"Internal"})"}},
       "10.0.0.1\n",
       "\n[Set up your database network access details]\n? Access List Entry [? for help] \n",
       not_found_note},
  };
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh fake per case, so no recorded requests carry over between cases.
    FakeService fake;
    for (const Route& r : {kUserCreated, kAccessCreated, kClusterCreated, kClusterIdle, c.ipinfo}) {
      fake.On(r.method, r.path, r.reply);
    }
    CliSandbox sandbox(fake.BaseURL(), kProject);
    CliResult result = sandbox.Run(Quickstart({"-Y", "--force", "--clusterName", "c1", "--username", "u1"}), c.input);
    Normalised seen = Normalise(result, fake);
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_TRUE(std::regex_match(seen.password, std::regex("[A-Za-z0-9+/]{12}"))) << seen.password;
    EXPECT_EQ(seen.out, kIntro + c.access_question + kDeployed + Hint("u1", "<generated>"));
    EXPECT_EQ(seen.err, c.err);
    // The address is looked up before the user is created. When that lookup fails, it is tried
    // once more just before the question is asked.
    std::vector<Sent> expected = {{"GET", "/api/private/ipinfo", ""},
                                  {"POST", kV1 + "/databaseUsers", UserBody("u1", "<generated>")}};
    if (!c.access_question.empty()) expected.push_back({"GET", "/api/private/ipinfo", ""});
    ExpectSent(seen.sent, Then(Then(expected, {{"POST", kV1 + "/accessList", AccessBody({"10.0.0.1"})}}),
                               Then(kCreatedAndWatched, {{"GET", kV15 + "/clusters/c1", ""}})));
  }
}

// Which shell the hand-over starts: a path in the profile beats a tessosh on PATH, a typed path is
// saved to the profile, and with no shell anywhere the run still exits 0.
TEST(CirraQuickstart, ShellFromTheProfileOrNone) {
  FakeService fake;
  for (const Route& r : {kUserCreated, kAccessCreated, kClusterCreated, kClusterIdle})
    fake.On(r.method, r.path, r.reply);
  const auto args = WithAllFlags({"--skipSampleData", "--force"});
  // Checked only in the first block. With a path in the profile, only the open-shell question is
  // printed, not the installed or path questions.
  const std::string out = kIntro +
                          "\n[Connect to c1]\n? Do you want to access c1 with Tessera Shell? [? for help] (Y/n) \n" +
                          kDeployed + Hint("u1", "Secret-Passw0rd");
  {
    SCOPED_TRACE("the profile's shell path, not the one on the search path");
    CliSandbox sandbox(fake.BaseURL(), kProject);
    // WriteFile returns the file's path, which the permission change and the profile line both
    // use.
    auto own = sandbox.WriteFile("mysh", Recorder("mysh").content);
    std::filesystem::permissions(own, std::filesystem::perms::owner_all);
    // Prepended so the line comes before any [table] header in the existing profile, where TOML
    // reads it as a top-level key.
    sandbox.WriteFile("config/tessocli.toml", "tessosh_path = \"" + own.string() + "\"\n" +
                                                  ReadFile(sandbox.Dir() / "config" / "tessocli.toml"));
    // A recording tessosh sits on PATH too, so an absent tessosh.args shows that the profile path
    // won.
    CliResult result = RunWithScripts(sandbox, args, "y\n", {Recorder("tessosh")});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(result.out, out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ReadFile(sandbox.Dir() / "mysh.args"), "-u\nu1\n-p\nSecret-Passw0rd\ntessera+srv://c1.ab12.example\n");
    EXPECT_FALSE(std::filesystem::exists(sandbox.Dir() / "tessosh.args"));
  }
  {
    SCOPED_TRACE("a path typed at the question is saved and used");
    CliSandbox sandbox(fake.BaseURL(), kProject);
    auto own = sandbox.WriteFile("mysh", Recorder("mysh").content);
    std::filesystem::permissions(own, std::filesystem::perms::owner_all);
    // Open the shell, one is installed, give its path.
    CliResult result = RunWithScripts(sandbox, args, "y\ny\ny\n" + own.string() + "\n", {Recorder("tessosh")});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    // The saved value is written in single quotes, unlike the double-quoted line the first block
    // writes by hand.
    EXPECT_NE(ReadFile(sandbox.Dir() / "config" / "tessocli.toml").find("tessosh_path = '" + own.string() + "'"),
              std::string::npos)
        << ReadFile(sandbox.Dir() / "config" / "tessocli.toml");
    EXPECT_EQ(ReadFile(sandbox.Dir() / "mysh.args"), "-u\nu1\n-p\nSecret-Passw0rd\ntessera+srv://c1.ab12.example\n");
  }
  {
    SCOPED_TRACE("no shell anywhere: the download page, then said, and the run still succeeds");
    CliSandbox sandbox(fake.BaseURL(), kProject);
    // Open the shell, none installed, download it, give no path.
    CliResult result = RunWithScripts(sandbox, args, "y\nn\ny\nn\n", {Recorder("xdg-open")});
    // Only xdg-open is on PATH, and it records the download page it was asked to open. No tessosh
    // is found, yet the exit status stays 0.
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(ReadFile(sandbox.Dir() / "xdg-open.args"), "https://www.tessera.example/try/download/shell\n");
    EXPECT_EQ(result.err,
              "No Tessera shell version configured.\nNo tessosh found on the search path; the shell is not opened.\n");
  }
}

// The shell outlives the run: it gets the three standard descriptors and
// nothing the program opened (the service connections among them), and text
// from the service never reaches it as an option.
TEST(CirraQuickstart, TheShellGetsOnlyTheStandardDescriptorsAndNoOptionFromTheService) {
  // Records its arguments, then has ls list the descriptors it inherited,
  // with the one ls reads the listing through.
  const std::string lister =
      "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$HOME/tessosh.args\"\nls /proc/self/fd > \"$HOME/tessosh.fds\"\n";
  // address is what the cluster reports as its standardSrv string; exit_status and err are what
  // the run must end with.
  struct ShellCase {
    std::string name;
    std::string address;
    int exit_status;
    std::string err;
  };
  const std::vector<ShellCase> cases = {
      {"a connection string", "tessera+srv://c1.ab12.example", 0, ""},
      {"a connection string that reads as an option", "--eval=EVIL", 1,
       "Error: not starting the shell: the connection string \"--eval=EVIL\" begins with \"-\" and would be read "
       "as an option\n"},
  };
  for (const ShellCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeService fake;
    // kClusterIdle is left out because the cluster GET below answers IDLE with this case's address
    // instead.
    for (const Route& r : {kUserCreated, kAccessCreated, kClusterCreated}) fake.On(r.method, r.path, r.reply);
    fake.On("GET", kV15 + "/clusters/c1",
            {200, R"({"name":"c1","stateName":"IDLE","connectionStrings":{"standardSrv":")" + c.address + "\"}}"});
    CliSandbox sandbox(fake.BaseURL(), kProject);
    auto shell = sandbox.WriteFile("tessosh", lister);
    std::filesystem::permissions(shell, std::filesystem::perms::owner_all);
    // The lister becomes the profile's shell path, placed ahead of the existing profile text.
    sandbox.WriteFile("config/tessocli.toml", "tessosh_path = \"" + shell.string() + "\"\n" +
                                                  ReadFile(sandbox.Dir() / "config" / "tessocli.toml"));
    // y answers the open-shell question; every other answer comes from kAllFlags.
    CliResult result = sandbox.Run(WithAllFlags({"--skipSampleData", "--force"}), "y\n");
    EXPECT_EQ(result.exit_status, c.exit_status) << result.err;
    EXPECT_EQ(result.err, c.err);
    // The connection hint comes first either way.
    EXPECT_TRUE(result.out.ends_with("tessosh -u u1 -p Secret-Passw0rd " + c.address + "\n\n")) << result.out;
    const bool started = c.exit_status == 0;
    // A refused address must leave no tessosh.args, which shows the lister never ran.
    EXPECT_EQ(std::filesystem::exists(sandbox.Dir() / "tessosh.args"), started);
    if (!started) continue;
    EXPECT_EQ(ReadFile(sandbox.Dir() / "tessosh.args"), "-u\nu1\n-p\nSecret-Passw0rd\n" + c.address + "\n");
    const std::string listed = ReadFile(sandbox.Dir() / "tessosh.fds");
    std::istringstream fds(listed);
    int beyond_standard = 0;
    // Counts listed descriptors above 2. The directory descriptor ls itself opens is the one
    // expected, so a listing of 0 1 2 3 gives 1, and any descriptor the program left open raises
    // the count.
    for (int fd = 0; fds >> fd;) beyond_standard += fd > 2 ? 1 : 0;
    EXPECT_EQ(beyond_standard, 1) << listed;
  }
}

// A profile with a project but no API credentials. Before any request, the run offers the account
// page and the profile help, then exits 1 pointing at tessocli config.
TEST(CirraQuickstart, NoCredentialsPointsToTheirSetUp) {
  FakeService fake;
  CliSandbox sandbox(fake.BaseURL(), kProject);
  // Replaces the sandbox profile with one that holds only the default project ID.
  sandbox.WriteFile("config/tessocli.toml", "[default]\n  project_id = \"" + std::string(kProject) + "\"\n");
  // Yes to the account page, no to the profile help.
  CliResult result = RunWithScripts(sandbox, Quickstart({}), "y\nn\n", {Recorder("xdg-open")});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out,
            "? Do you want to create an Cirra account [This will open www.tessera.example on your browser]? (Y/n) \n"
            "? Do you want more information to set up your profile [This will open www.tessera.example on your "
            "browser]? (Y/n) \n");
  EXPECT_EQ(result.err,
            "No API credentials set.\nError: missing credentials\n\nTo set credentials, run: tessocli config\n");
  // y opened the account registration page through the recording xdg-open; n to the help question
  // opened nothing more.
  EXPECT_EQ(ReadFile(sandbox.Dir() / "xdg-open.args"), "https://www.tessera.example/cloud/cirra/register\n");
  // Neither a request nor an unauthenticated attempt reached the fake.
  EXPECT_TRUE(fake.Requests().empty());
  EXPECT_EQ(fake.UnauthenticatedCount(), 0);
}

}  // namespace
}  // namespace tessocli::clitest::quickstart_e2e
