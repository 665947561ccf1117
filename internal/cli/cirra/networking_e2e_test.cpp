// The cirra networking commands (containers and peering connections) run as
// the built program against a fake service that demands digest
// authentication.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"

namespace tessocli::clitest {
namespace networking_e2e {

// The fake service's paths under the test project; containers and peers are siblings beneath the
// group.
const std::string kGroup = std::string("/api/cirra/v1.0/groups/") + kProject;
const std::string kContainers = kGroup + "/containers";
const std::string kPeers = kGroup + "/peers";

// Puts "networking" in front of the given words and hands them to Under for the cirra level, e.g.
// {"peering","ls"} runs networking peering ls under cirra.
std::vector<std::string> Networking(std::vector<std::string> args) {
  args.insert(args.begin(), "networking");
  return Under("cirra", args);
}

TEST(CirraNetworkingContainers, ListAndDelete) {
  // Each provider uses its own region field: AWS regionName, Azure region, GCP regions. The GCP
  // entry also has no provisioned field.
  const std::string page =
      R"({"results":[{"id":"c1","providerName":"AWS","regionName":"US_EAST_1","cirraCidrBlock":"10.8.0.0/21","provisioned":true},)"
      R"({"id":"c2","providerName":"AZURE","region":"US_EAST_2","cirraCidrBlock":"10.9.0.0/21","provisioned":false},)"
      R"({"id":"c3","providerName":"GCP","regions":["US_EAST_4"],"cirraCidrBlock":"10.10.0.0/18"}],"totalCount":3})";
  // The REGION column shows regionName or region and stays blank for GCP, and the absent
  // provisioned value prints as <nil>.
  const std::string table =
      "ID    PROVIDER   REGION      CIRRA CIDR     PROVISIONED\n"
      "c1    AWS        US_EAST_1   10.8.0.0/21    true\n"
      "c2    AZURE      US_EAST_2   10.9.0.0/21    false\n"
      "c3    GCP                    10.10.0.0/18   <nil>\n";
  const std::string empty = R"({"results":[],"totalCount":0})";
  // Each Case holds a name, the arguments, the fake's routes, the requests expected in order
  // (method, path with query, body) and standard output. Where needed, it also holds the exit
  // code, error text and typed input. Without --provider the list goes to /all. With one, the
  // provider is sent as typed ("gcp" stays lower-case), along with the paging. JSON output is the
  // bare results array. The singular alias "container" is accepted. A declined confirmation and a
  // missing ID both send no request.
  const std::vector<Case> cases = {
      {"without a provider, every provider's", Networking({"containers", "list"}),
       {{"GET", kContainers + "/all", {200, page}}}, {{"GET", kContainers + "/all", ""}}, table},
      {"a provider as typed, with paging", Networking({"container", "ls", "--provider", "gcp", "--page", "2", "--limit", "5"}),
       {{"GET", kContainers, {200, empty}}}, {{"GET", kContainers + "?itemsPerPage=5&pageNum=2&providerName=gcp", ""}},
       "ID    PROVIDER   REGION   CIRRA CIDR   PROVISIONED\n"},
      {"as json, the plain list", Networking({"containers", "list", "--provider", "AWS", "-o", "json"}),
       {{"GET", kContainers, {200, R"({"results":[{"id":"c1","regions":["A"]}]})"}}},
       {{"GET", kContainers + "?providerName=AWS", ""}},
       "[\n  {\n    \"id\": \"c1\",\n    \"regions\": [\n      \"A\"\n    ]\n  }\n]\n"},
      {"as go-template", Networking({"containers", "list", "-o", "go-template={{range .}}{{.ID}} {{end}}"}),
       {{"GET", kContainers + "/all", {200, page}}}, {{"GET", kContainers + "/all", ""}}, "c1 c2 c3 "},
      {"delete with --force", Networking({"containers", "rm", "c1", "--force"}),
       {{"DELETE", kContainers + "/c1", {204, ""}}}, {{"DELETE", kContainers + "/c1", ""}},
       "Network peering container 'c1' deleted\n"},
      {"delete answered no", Networking({"containers", "delete", "c1"}), {}, {},
       "? Are you sure you want to delete: c1 (y/N) \nNetwork peering container not deleted\n", 0, "", "n\n"},
      {"delete needs the identifier", Networking({"containers", "delete"}), {}, {}, "", 1,
       "Error: \"tessocli cirra networking containers delete\" requires 1 argument, received 0\n\n"
       "Usage:  tessocli cirra networking containers delete <ID> [flags]\n"},
  };
  // All cases run for kProject, the same project the route paths are built on.
  for (const Case& c : cases) RunCase(c, kProject);
}

TEST(CirraNetworkingPeering, ListWatchAndDelete) {
  // p1 is an AWS connection, as it has awsAccountId, and has only statusName; p2 has only status.
  // The table must therefore take each row's state from a different field.
  const std::string peers =
      R"({"results":[{"id":"p1","awsAccountId":"123","statusName":"PENDING_ACCEPTANCE","containerId":"c1"},)"
      R"({"id":"p2","status":"WAITING_FOR_USER","containerId":"c2","providerName":"AZURE"}]})";
  // A list with no --provider still sends providerName=AWS. The json-path "$[1].status" indexes
  // the plain list and picks p2. A watch whose first answer is AVAILABLE stops after one GET, and
  // -o replaces its completion text. A 202 counts as a successful delete.
  const std::vector<Case> cases = {
      {"list asks for AWS by default; each provider's own status", Networking({"peering", "ls"}),
       {{"GET", kPeers, {200, peers}}}, {{"GET", kPeers + "?providerName=AWS", ""}},
       "ID    STATUS               CONTAINER ID\n"
       "p1    PENDING_ACCEPTANCE   c1\n"
       "p2    WAITING_FOR_USER     c2\n"},
      {"list another provider, json-path", Networking({"peering", "list", "--provider", "AZURE", "-o", "json-path=$[1].status"}),
       {{"GET", kPeers, {200, peers}}}, {{"GET", kPeers + "?providerName=AZURE", ""}}, "WAITING_FOR_USER\n"},
      {"watch ends at once on a settled state; its text can be replaced",
       Networking({"peering", "watch", "p1", "-o", "go-template=settled"}),
       {{"GET", kPeers + "/p1", {200, R"({"id":"p1","statusName":"AVAILABLE"})"}}}, {{"GET", kPeers + "/p1", ""}},
       "settled"},
      {"delete with --force", Networking({"peering", "delete", "p1", "--force"}),
       {{"DELETE", kPeers + "/p1", {202, ""}}}, {{"DELETE", kPeers + "/p1", ""}},
       "Peering connection 'p1' deleted\n"},
      {"delete answered no", Networking({"peering", "rm", "p1"}), {}, {},
       "? Are you sure you want to delete: p1 (y/N) \nPeering connection not deleted\n", 0, "", "n\n"},
  };
  // All cases run for kProject, as the paths above assume.
  for (const Case& c : cases) RunCase(c, kProject);
}

TEST(CirraNetworkingPeering, CreateLooksUpTheContainerFirstAndCreatesItOnlyWhenNeeded) {
  // Every create first looks up containers with 100 per page and the provider name, before any
  // POST.
  const std::string awsLookup = kContainers + "?itemsPerPage=100&providerName=AWS";
  // Two AWS containers are listed, with the wanted region second, so a lookup that just took the
  // first would pick the wrong one.
  const std::string awsPage = R"({"results":[{"id":"c-west","regionName":"US_WEST_2"},{"id":"c-east","regionName":"US_EAST_1"}]})";
  const std::string westOnly = R"({"results":[{"id":"c-west","regionName":"US_WEST_2"}]})";
  // An empty lookup forces a container to be created.
  const std::string none = R"({"results":[]})";
  // The service's reply to the connection POST; its id "peer1" fills the created message.
  const Route peerCreated{"POST", kPeers, {201, R"({"id":"peer1","statusName":"INITIATING"})"}};
  // The same message is expected from all three providers.
  const std::string created = "Network peering connection 'peer1' created.\n";
  // Three AWS flags that stay the same across cases; each case adds its own region and CIDR flags.
  const std::vector<std::string> awsFlags = {"--accountId", "123", "--routeTableCidrBlock", "10.0.0.0/24",
                                             "--vpcId", "vpc-1"};
  // Builds peering create aws with the shared flags first and the case's extra flags after them.
  auto aws = [&](std::vector<std::string> more) {
    std::vector<std::string> args = {"peering", "create", "aws"};
    args.insert(args.end(), awsFlags.begin(), awsFlags.end());
    args.insert(args.end(), more.begin(), more.end());
    return Networking(args);
  };
  // The expected connection body. The container ID goes where %s stands, and accepterRegionName is
  // always the dashed lower-case form of us-east-1.
  const std::string awsPeer = R"({"accepterRegionName":"us-east-1","awsAccountId":"123","containerId":"%s",)"
                              R"("routeTableCidrBlock":"10.0.0.0/24","vpcId":"vpc-1"})";
  // Swaps in the container ID and adds the newline that ends every expected request body.
  auto awsPeerOn = [&](const std::string& container) {
    std::string body = awsPeer;
    body.replace(body.find("%s"), 2, container);
    return body + "\n";
  };
  // AWS: "us-east-1" and "US_EAST_1" both select c-east. When there is no CIDR flag, the container
  // body omits it, and a refused container ends the run with exit 1 before any connection POST.
  // Azure: the lookup sends providerName=Azure while the bodies say AZURE; "eastus2" matches
  // EASTUS2 and "west-us" creates WEST-US. GCP: an existing container is reused even with other
  // regions, and unset gcpProjectId and network are left out of the body. A failed lookup stops
  // everything, and missing required flags are reported by name.
  const std::vector<Case> cases = {
      {"aws: a container of the region is reused, whichever spelling", aws({"--region", "us-east-1", "--cirraCidrBlock", "10.8.0.0/21"}),
       {{"GET", kContainers, {200, awsPage}}, peerCreated},
       {{"GET", awsLookup, ""}, {"POST", kPeers, awsPeerOn("c-east")}}, created},
      {"aws: none in the region, so one is created first", aws({"--region", "US_EAST_1", "--cirraCidrBlock", "10.8.0.0/21"}),
       {{"GET", kContainers, {200, westOnly}}, {"POST", kContainers, {201, R"({"id":"c-new"})"}}, peerCreated},
       {{"GET", awsLookup, ""},
        {"POST", kContainers, R"({"cirraCidrBlock":"10.8.0.0/21","providerName":"AWS","regionName":"US_EAST_1"})" "\n"},
        {"POST", kPeers, awsPeerOn("c-new")}},
       created},
      {"aws: a refused container ends the command before the connection", aws({"--region", "us-east-1"}),
       {{"GET", kContainers, {200, none}},
        {"POST", kContainers, {400, R"({"detail":"CIDR block missing.","error":400,"errorCode":"INVALID","reason":"Bad Request"})"}}},
       {{"GET", awsLookup, ""}, {"POST", kContainers, R"({"providerName":"AWS","regionName":"US_EAST_1"})" "\n"}}, "", 1,
       "Error: POST {baseURL}api/cirra/v1.0/groups/" + std::string(kProject) +
           "/containers: 400 (request \"INVALID\") CIDR block missing.\n"},
      {"azure: region upper-cased, resource group lower-cased, provider spelt both ways",
       Networking({"peering", "create", "azure", "--directoryId", "d", "--subscriptionId", "s", "--resourceGroup",
                   "MyGroup", "--vnet", "v", "--region", "eastus2"}),
       {{"GET", kContainers, {200, R"({"results":[{"id":"c-az","region":"EASTUS2"}]})"}}, peerCreated},
       {{"GET", kContainers + "?itemsPerPage=100&providerName=Azure", ""},
        {"POST", kPeers,
         R"({"containerId":"c-az","providerName":"AZURE","azureDirectoryId":"d","azureSubscriptionId":"s",)"
         R"("resourceGroupName":"mygroup","vnetName":"v"})" "\n"}},
       created},
      {"azure: a new container is named AZURE, its region keeps its dashes",
       Networking({"peering", "create", "azure", "--directoryId", "d", "--subscriptionId", "s", "--resourceGroup", "g",
                   "--vnet", "v", "--region", "west-us", "--cirraCidrBlock", "10.0.0.0/21"}),
       {{"GET", kContainers, {200, R"({"results":[{"id":"c-az","region":"EASTUS2"}]})"}},
        {"POST", kContainers, {201, R"({"id":"c-new"})"}}, peerCreated},
       {{"GET", kContainers + "?itemsPerPage=100&providerName=Azure", ""},
        {"POST", kContainers, R"({"cirraCidrBlock":"10.0.0.0/21","providerName":"AZURE","region":"WEST-US"})" "\n"},
        {"POST", kPeers,
         R"({"containerId":"c-new","providerName":"AZURE","azureDirectoryId":"d","azureSubscriptionId":"s",)"
         R"("resourceGroupName":"g","vnetName":"v"})" "\n"}},
       created},
      {"gcp: the project's container is reused whatever its regions",
       Networking({"peering", "create", "gcp", "--cirraCidrBlock", "10.0.0.0/18", "--region", "EUROPE_WEST_1"}),
       {{"GET", kContainers, {200, R"({"results":[{"id":"c-gcp","regions":["US_EAST_4"]}]})"}}, peerCreated},
       {{"GET", kContainers + "?itemsPerPage=100&providerName=GCP", ""},
        {"POST", kPeers, R"({"containerId":"c-gcp","providerName":"GCP"})" "\n"}},
       created},
      {"gcp: none yet, so one is created with its regions",
       Networking({"peering", "create", "gcp", "--cirraCidrBlock", "10.0.0.0/18", "--region", "A,B", "--region", "C",
                   "--gcpProjectId", "g", "--network", "n"}),
       {{"GET", kContainers, {200, none}}, {"POST", kContainers, {201, R"({"id":"c-new"})"}}, peerCreated},
       {{"GET", kContainers + "?itemsPerPage=100&providerName=GCP", ""},
        {"POST", kContainers, R"({"cirraCidrBlock":"10.0.0.0/18","providerName":"GCP","regions":["A","B","C"]})" "\n"},
        {"POST", kPeers, R"({"containerId":"c-new","providerName":"GCP","gcpProjectId":"g","networkName":"n"})" "\n"}},
       created},
      {"a failed lookup ends create before anything is created",
       Networking({"peering", "create", "gcp", "--cirraCidrBlock", "10.0.0.0/18"}),
       {{"GET", kContainers, {500, R"({"detail":"Down.","error":500,"errorCode":"UNEXPECTED_ERROR","reason":"x"})"}}},
       {{"GET", kContainers + "?itemsPerPage=100&providerName=GCP", ""}}, "", 1,
       "Error: GET {baseURL}api/cirra/v1.0/groups/" + std::string(kProject) +
           "/containers?itemsPerPage=100&providerName=GCP: 500 (request \"UNEXPECTED_ERROR\") Down.\n"},
      {"gcp needs its CIDR block", Networking({"peering", "create", "gcp"}), {}, {}, "", 1,
       "Error: required flag(s) \"cirraCidrBlock\" not set\n"},
      {"aws needs its flags", Networking({"peering", "create", "aws", "--region", "x"}), {}, {}, "", 1,
       "Error: required flag(s) \"accountId\", \"routeTableCidrBlock\", \"vpcId\" not set\n"},
  };
  // All cases run for kProject, the same project the expected paths are built on.
  for (const Case& c : cases) RunCase(c, kProject);
}

// For each named service the command must fail with exit 1 and an error naming that service. No
// route or expected request is given, so it must not call the fake at all.
TEST(CirraNetworking, UnsupportedServicesAreRefusedWithoutARequest) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> refused = {
      {"cloudgov", Networking({"peering", "create", "gcp", "--cirraCidrBlock", "10.0.0.0/18"})},
      {"ambrel", Networking({"containers", "list"})},
      {"corvane", Networking({"peering", "delete", "p1", "--force"})},
  };
  for (const auto& [service, args] : refused) {
    // The last argument gives RunCase the line service = "<name>", and the expected error repeats
    // that same name.
    RunCase({service, args, {}, {}, "", 1, "Error: unsupported service: " + service + "\n"}, kProject, {},
            "  service = \"" + service + "\"\n");
  }
}

}  // namespace networking_e2e
}  // namespace tessocli::clitest
