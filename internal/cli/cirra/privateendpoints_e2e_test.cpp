// The cirra privateEndpoints commands run as the built program against a fake
// service that demands digest authentication.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"

namespace tessocli::clitest {
namespace privateendpoints_e2e {

// Every path below starts at the test project's privateEndpoint root, and the older private links
// use this root directly.
const std::string kRoot = std::string("/api/cirra/v1.0/groups/") + kProject + "/privateEndpoint";
// Endpoint-service paths carry the row's upper-case provider name; list, describe, delete, watch
// and the interface requests all go under them.
const std::string kAWS = kRoot + "/AWS/endpointService";
const std::string kAzure = kRoot + "/AZURE/endpointService";

// Puts privateEndpoints in front of the words and hands them to Under with "cirra", so
// Endpoints({"aws", "ls"}) runs `tessocli cirra privateEndpoints aws ls`.
std::vector<std::string> Endpoints(std::vector<std::string> args) {
  args.insert(args.begin(), "privateEndpoints");
  return Under("cirra", args);
}

// The notice a deprecated command prints before it runs.
std::string Notice(const std::string& name, const std::string& replacement) {
  // Notice("list", "list|ls [--projectId projectId]") rebuilds the fixed prefix plus the
  // Deprecated text that list.cpp sets; each older command's expected stderr begins with such a
  // notice.
  return "Command \"" + name + "\" is deprecated, Please use tessocli cirra privateEndpoints aws " + replacement +
         "\n";
}

// The record has no errorMessage, so its ERROR column prints empty; region comes back too, but no
// table shows it.
constexpr const char* kAWSService =
    R"({"id":"s1","providerName":"AWS","region":"US_EAST_1","endpointServiceName":"com.amazonaws.vpce.s1","status":"AVAILABLE"})";
// Azure's record names its service in privateLinkServiceName and carries an error, so the Azure
// rows show pls_s2 and slow.
constexpr const char* kAzureService =
    R"({"id":"s2","providerName":"AZURE","privateLinkServiceName":"pls_s2","status":"INITIATING","errorMessage":"slow"})";

// Each case lists, in order: name, arguments, the routes the fake service answers, the requests it
// must receive (method, path, body), the expected stdout and, where given, exit code, expected
// stderr and stdin.
TEST(CirraPrivateEndpoints, EndpointServicesOfEachProvider) {
  const std::string awsList = std::string("[") + kAWSService + "]";
  // Tables come out as the tab templates laid out in space-padded columns. The paging case shows
  // the header alone for an empty list. Create posts to .../privateEndpoint/endpointService, with
  // the provider only in the body.
  const std::vector<Case> cases = {
      {"aws list", Endpoints({"aws", "ls"}), {{"GET", kAWS, {200, awsList}}}, {{"GET", kAWS, ""}},
       "ID    ENDPOINT SERVICE        STATUS      ERROR\ns1    com.amazonaws.vpce.s1   AVAILABLE   \n"},
      {"aws list with paging, nothing there", Endpoints({"aws", "list", "--page", "2", "--limit", "3"}),
       {{"GET", kAWS, {200, "[]"}}}, {{"GET", kAWS + "?itemsPerPage=3&pageNum=2", ""}},
       "ID    ENDPOINT SERVICE   STATUS   ERROR\n"},
      {"azure list shows the private link service", Endpoints({"azure", "list"}),
       {{"GET", kAzure, {200, std::string("[") + kAzureService + "]"}}}, {{"GET", kAzure, ""}},
       "ID    ENDPOINT SERVICE   STATUS       ERROR\ns2    pls_s2             INITIATING   slow\n"},
      {"aws describe", Endpoints({"aws", "get", "s1"}), {{"GET", kAWS + "/s1", {200, kAWSService}}},
       {{"GET", kAWS + "/s1", ""}},
       "ID    ENDPOINT SERVICE        STATUS      ERROR\ns1    com.amazonaws.vpce.s1   AVAILABLE   \n"},
      {"azure describe", Endpoints({"azure", "describe", "s2"}), {{"GET", kAzure + "/s2", {200, kAzureService}}},
       {{"GET", kAzure + "/s2", ""}},
       "ID    ENDPOINT SERVICE   STATUS       ERROR\ns2    pls_s2             INITIATING   slow\n"},
      {"aws create sends the region as typed",
       Endpoints({"aws", "create", "--region", "us-east-1"}),
       {{"POST", kRoot + "/endpointService", {201, kAWSService}}},
       {{"POST", kRoot + "/endpointService", "{\"providerName\":\"AWS\",\"region\":\"us-east-1\"}\n"}},
       "Private endpoint 's1' created.\n"},
      {"azure create names AZURE", Endpoints({"azure", "create", "--region", "US East 2"}),
       {{"POST", kRoot + "/endpointService", {201, kAzureService}}},
       {{"POST", kRoot + "/endpointService", "{\"providerName\":\"AZURE\",\"region\":\"US East 2\"}\n"}},
       "Private endpoint 's2' created.\n"},
      {"create without a region", Endpoints({"aws", "create"}), {}, {}, "", 1,
       "Error: required flag(s) \"region\" not set\n"},
      {"aws delete", Endpoints({"aws", "rm", "s1", "--force"}), {{"DELETE", kAWS + "/s1", {204, ""}}},
       {{"DELETE", kAWS + "/s1", ""}}, "Private endpoint 's1' deleted\n"},
      {"azure delete answered no", Endpoints({"azure", "delete", "s2"}), {}, {},
       "? Are you sure you want to delete: s2 (y/N) \nPrivate endpoint not deleted\n", 0, "", "n\n"},
      {"azure delete answered yes", Endpoints({"azure", "delete", "s2"}), {{"DELETE", kAzure + "/s2", {204, ""}}},
       {{"DELETE", kAzure + "/s2", ""}},
       "? Are you sure you want to delete: s2 (y/N) \nPrivate endpoint 's2' deleted\n", 0, "", "y\n"},
      {"aws watch of an available service", Endpoints({"aws", "watch", "s1"}),
       {{"GET", kAWS + "/s1", {200, kAWSService}}}, {{"GET", kAWS + "/s1", ""}},
       "\nPrivate endpoint changes completed.\n"},
      {"describe takes one argument", Endpoints({"aws", "describe"}), {}, {}, "", 1,
       "Error: \"tessocli cirra privateEndpoints aws describe\" requires 1 argument, received 0\n\n"
       "Usage:  tessocli cirra privateEndpoints aws describe <ID> [flags]\n"},
  };
  // A case with empty route and request lists expects the run to end without reaching the service.
  for (const Case& c : cases) RunCase(c, kProject);
}

// Interface endpoints sit under each service's /endpoint path. These cases cover the Azure-only
// address flag, flags typed before the argument, and a delete that checks its flags before asking.
TEST(CirraPrivateEndpoints, InterfaceEndpointsOfEachProvider) {
  // The interface paths of service s1 under AWS and service s2 under Azure.
  const std::string awsInterface = kAWS + "/s1/endpoint";
  const std::string azureInterface = kAzure + "/s2/endpoint";
  // The delete without --endpointServiceId feeds "y\n" yet expects empty stdout: the flag error
  // comes first, so the question is never printed.
  const std::vector<Case> cases = {
      {"aws interfaces create names the provider's endpoint",
       Endpoints({"aws", "interfaces", "add", "s1", "--privateEndpointId", "vpce-1"}),
       {{"POST", awsInterface, {201, R"({"interfaceEndpointId":"vpce-1","connectionStatus":"PENDING"})"}}},
       {{"POST", awsInterface, "{\"id\":\"vpce-1\"}\n"}}, "Interface endpoint 'vpce-1' created.\n"},
      {"azure interfaces create also sends the address",
       Endpoints({"azure", "interface", "create", "s2", "--privateEndpointId", "pe-2", "--privateEndpointIpAddress",
                  "10.0.0.4"}),
       {{"POST", azureInterface, {201, R"({"privateEndpointResourceId":"pe-2","status":"INITIATING"})"}}},
       {{"POST", azureInterface, "{\"id\":\"pe-2\",\"privateEndpointIPAddress\":\"10.0.0.4\"}\n"}},
       "Interface endpoint 'pe-2' created.\n"},
      {"azure interfaces create needs the address",
       Endpoints({"azure", "interfaces", "create", "s2", "--privateEndpointId", "pe-2"}), {}, {}, "", 1,
       "Error: required flag(s) \"privateEndpointIpAddress\" not set\n"},
      {"aws interfaces describe: service before interface whatever the order",
       Endpoints({"aws", "interfaces", "describe", "--endpointServiceId", "s1", "vpce-1"}),
       {{"GET", awsInterface + "/vpce-1",
         {200, R"({"interfaceEndpointId":"vpce-1","connectionStatus":"AVAILABLE","deleteRequested":false})"}}},
       {{"GET", awsInterface + "/vpce-1", ""}}, "ID       STATUS      ERROR\nvpce-1   AVAILABLE   \n"},
      {"azure interfaces describe has four columns",
       Endpoints({"azure", "interfaces", "get", "pe-2", "--endpointServiceId", "s2"}),
       {{"GET", azureInterface + "/pe-2",
         {200, R"({"privateEndpointResourceId":"pe-2","privateEndpointIPAddress":"10.0.0.4","status":"AVAILABLE"})"}}},
       {{"GET", azureInterface + "/pe-2", ""}},
       "ID     IP ADDRESS   STATUS      ERROR\npe-2   10.0.0.4     AVAILABLE   \n"},
      {"interfaces delete without the service asks nothing",
       Endpoints({"aws", "interfaces", "delete", "vpce-1"}), {}, {}, "", 1,
       "Error: required flag(s) \"endpointServiceId\" not set\n", "y\n"},
      {"aws interfaces delete sends only the interface",
       Endpoints({"aws", "interfaces", "rm", "vpce-1", "--endpointServiceId", "s1", "--force"}),
       {{"DELETE", awsInterface + "/vpce-1", {204, ""}}}, {{"DELETE", awsInterface + "/vpce-1", ""}},
       "Interface endpoint 'vpce-1' deleted\n"},
      {"azure interfaces delete answered no",
       Endpoints({"azure", "interfaces", "delete", "pe-2", "--endpointServiceId", "s2"}), {}, {},
       "? Are you sure you want to delete: pe-2 (y/N) \nInterface endpoint not deleted\n", 0, "", "n\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

// Each older leaf prints its deprecation notice on stderr first, even before an argument error,
// and talks to the bare root, with interfaces under /interfaceEndpoints.
TEST(CirraPrivateEndpoints, OlderPrivateLinksAreDeprecated) {
  // The link is in WAITING_FOR_USER, a status that ends the older watch but not the provider
  // watch.
  constexpr const char* link = R"({"id":"l1","providerName":"AWS","endpointServiceName":"com.x","status":"WAITING_FOR_USER"})";
  // In the older interfaces commands the argument names the interface and --privateEndpointId the
  // link, unlike the provider groups. The older create sends --provider as typed, defaulting to
  // AWS.
  const std::vector<Case> cases = {
      {"list", Endpoints({"list"}), {{"GET", kRoot, {200, std::string("[") + link + "]"}}}, {{"GET", kRoot, ""}},
       "ID    ENDPOINT SERVICE   STATUS             ERROR\nl1    com.x              WAITING_FOR_USER   \n", 0,
       Notice("list", "list|ls [--projectId projectId]")},
      {"describe", Endpoints({"get", "l1"}), {{"GET", kRoot + "/l1", {200, link}}}, {{"GET", kRoot + "/l1", ""}},
       "ID    ENDPOINT SERVICE   STATUS             ERROR\nl1    com.x              WAITING_FOR_USER   \n", 0,
       Notice("describe", "describe <ID> [--projectId projectId]")},
      {"create defaults the provider to AWS", Endpoints({"create", "--region", "us-east-1"}),
       {{"POST", kRoot, {201, link}}}, {{"POST", kRoot, "{\"providerName\":\"AWS\",\"region\":\"us-east-1\"}\n"}},
       "Private endpoint 'l1' created.\n", 0,
       Notice("create", "create [--region region] [--projectId projectId]")},
      {"create sends any provider as typed", Endpoints({"create", "--region", "r", "--provider", "azure"}),
       {{"POST", kRoot, {201, link}}}, {{"POST", kRoot, "{\"providerName\":\"azure\",\"region\":\"r\"}\n"}},
       "Private endpoint 'l1' created.\n", 0,
       Notice("create", "create [--region region] [--projectId projectId]")},
      {"delete", Endpoints({"delete", "l1", "--force"}), {{"DELETE", kRoot + "/l1", {204, ""}}},
       {{"DELETE", kRoot + "/l1", ""}}, "Private endpoint 'l1' deleted\n", 0,
       Notice("delete", "delete <ID> [--projectId projectId]")},
      {"delete answered no", Endpoints({"rm", "l1"}), {}, {},
       "? Are you sure you want to delete: l1 (y/N) \nPrivate endpoint not deleted\n", 0,
       Notice("delete", "delete <ID> [--projectId projectId]"), "n\n"},
      {"the notice comes before a refused argument", Endpoints({"describe"}), {}, {}, "", 1,
       Notice("describe", "describe <ID> [--projectId projectId]") +
           "Error: \"tessocli cirra privateEndpoints describe\" requires 1 argument, received 0\n\n"
           "Usage:  tessocli cirra privateEndpoints describe <ID> [flags]\n"},
      {"interfaces create: the flag names the link, the argument the interface",
       Endpoints({"interfaces", "create", "vpce-1", "--privateEndpointId", "l1"}),
       {{"POST", kRoot + "/l1/interfaceEndpoints", {201, R"({"interfaceEndpointId":"vpce-1"})"}}},
       {{"POST", kRoot + "/l1/interfaceEndpoints", "{\"interfaceEndpointId\":\"vpce-1\"}\n"}},
       "Interface endpoint 'vpce-1' created.\n", 0,
       Notice("create", "interfaces create <cirraPrivateEndpointId> [--privateEndpointId privateEndpointID] "
                        "[--projectId projectId]")},
      {"interfaces describe", Endpoints({"interfaces", "get", "vpce-1", "--privateEndpointId", "l1"}),
       {{"GET", kRoot + "/l1/interfaceEndpoints/vpce-1",
         {200, R"({"interfaceEndpointId":"vpce-1","connectionStatus":"PENDING","errorMessage":"wait"})"}}},
       {{"GET", kRoot + "/l1/interfaceEndpoints/vpce-1", ""}}, "ID       STATUS    ERROR\nvpce-1   PENDING   wait\n",
       0,
       Notice("describe", "interfaces describe <cirraPrivateEndpointId> [--privateEndpointId privateEndpointID] "
                          "[--projectId projectId]")},
      {"interfaces delete", Endpoints({"interfaces", "rm", "vpce-1", "--privateEndpointId", "l1", "--force"}),
       {{"DELETE", kRoot + "/l1/interfaceEndpoints/vpce-1", {204, ""}}},
       {{"DELETE", kRoot + "/l1/interfaceEndpoints/vpce-1", ""}}, "Interface endpoint 'vpce-1' deleted\n", 0,
       Notice("delete", "interfaces delete <cirraPrivateEndpointId> [--privateEndpointId privateEndpointID] "
                        "[--projectId projectId]")},
      {"interfaces delete without the link asks nothing", Endpoints({"interfaces", "delete", "vpce-1"}), {}, {}, "",
       1,
       Notice("delete", "interfaces delete <cirraPrivateEndpointId> [--privateEndpointId privateEndpointID] "
                        "[--projectId projectId]") +
           "Error: required flag(s) \"privateEndpointId\" not set\n",
       "y\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

// The regional mode sends a bare true or false rather than an object, and enable ignores an extra
// positional argument.
TEST(CirraPrivateEndpoints, RegionalModeIsABareBoolean) {
  const std::string mode = kRoot + "/regionalMode";
  // One PATCH answer serves both enable and disable, since neither printed text depends on it.
  const Route patched{"PATCH", mode, {200, R"({"enabled":true})"}};
  const std::vector<Case> cases = {
      {"enable, an extra argument ignored", Endpoints({"regionalModes", "enable", "extra"}), {patched},
       {{"PATCH", mode, "true\n"}}, "Regionalized private endpoint setting enabled.\n"},
      {"disable", Endpoints({"regional-mode", "disable"}), {patched}, {{"PATCH", mode, "false\n"}},
       "Regionalized private endpoint setting disabled.\n"},
      {"describe", Endpoints({"regionalModes", "get"}), {{"GET", mode, {200, R"({"enabled":false})"}}},
       {{"GET", mode, ""}}, "ENABLED\nfalse\n"},
      {"describe as json keeps false", Endpoints({"regionalModes", "describe", "-o", "json"}),
       {{"GET", mode, {200, R"({"enabled":false})"}}}, {{"GET", mode, ""}}, "{\n  \"enabled\": false\n}\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

// Custom templates reach record fields that no table prints, such as DeleteRequested, an Azure
// interface's Endpoints and an older link's InterfaceEndpoints.
TEST(CirraPrivateEndpoints, PrintedForms) {
  // Each PrintCase gives a name, arguments, the one route, the template to apply and the exact
  // text it must print.
  const std::vector<PrintCase> cases = {
      {"aws list", Endpoints({"aws", "list"}), {"GET", kAWS, {200, std::string("[") + kAWSService + "]"}},
       "{{range .}}{{.EndpointServiceName}}{{end}}", "com.amazonaws.vpce.s1"},
      {"azure describe", Endpoints({"azure", "describe", "s2"}), {"GET", kAzure + "/s2", {200, kAzureService}},
       "{{.PrivateLinkServiceName}} {{.ErrorMessage}}", "pls_s2 slow"},
      {"azure interface",
       Endpoints({"azure", "interfaces", "describe", "pe-2", "--endpointServiceId", "s2"}),
       {"GET", kAzure + "/s2/endpoint/pe-2",
        {200, R"({"privateEndpointResourceId":"pe-2","privateEndpointIPAddress":"10.0.0.4","deleteRequested":true,)"
              R"("endpoints":[{"ipAddress":"10.0.0.5","endpointName":"e1","status":"AVAILABLE"}]})"}},
       "{{.DeleteRequested}} {{range .Endpoints}}{{.IPAddress}}{{end}}", "true 10.0.0.5"},
      {"older list", Endpoints({"list"}), {"GET", kRoot, {200, R"([{"id":"l1","interfaceEndpoints":["vpce-1"]}])"}},
       "{{range .}}{{range .InterfaceEndpoints}}{{.}}{{end}}{{end}}", "vpce-1"},
  };
  for (const PrintCase& c : cases) RunPrintCase(c, kProject);
  // A json-path output picks a single value out of the list, here the first record's status.
  RunCase({"json-path on a list", Endpoints({"aws", "list", "-o", "json-path=$[0].status"}),
           {{"GET", kAWS, {200, std::string("[") + kAWSService + "]"}}}, {{"GET", kAWS, ""}}, "AVAILABLE\n"},
          kProject);
}

// Each case runs under a profile naming another service. Endpoint services and older links work on
// cloudgov, while interfaces and the regional mode are refused without any request. The Azure
// delete under corvane is refused only after its question is answered.
TEST(CirraPrivateEndpoints, ServicesOutsideEachFamilyAreRefusedWithoutARequest) {
  // The profile line added to the configuration for the cloudgov cases below.
  const std::string gov = "  service = \"cloudgov\"\n";
  // Each pair holds a case and the profile text it runs with.
  const std::vector<std::pair<Case, std::string>> cases = {
      {{"endpoint services serve the government edition", Endpoints({"aws", "list"}), {{"GET", kAWS, {200, "[]"}}},
        {{"GET", kAWS, ""}}, "ID    ENDPOINT SERVICE   STATUS   ERROR\n"},
       gov},
      {{"older links serve it too", Endpoints({"describe", "l1"}),
        {{"GET", kRoot + "/l1", {200, R"({"id":"l1","endpointServiceName":"com.x","status":"FAILED","errorMessage":"no"})"}}},
        {{"GET", kRoot + "/l1", ""}}, "ID    ENDPOINT SERVICE   STATUS   ERROR\nl1    com.x              FAILED   no\n", 0,
        Notice("describe", "describe <ID> [--projectId projectId]")},
       gov},
      {{"interfaces do not", Endpoints({"aws", "interfaces", "describe", "i1", "--endpointServiceId", "s1"}), {}, {},
        "", 1, "Error: unsupported service: cloudgov\n"},
       gov},
      {{"nor the regional mode", Endpoints({"regionalModes", "enable"}), {}, {}, "", 1,
        "Error: unsupported service: cloudgov\n"},
       gov},
      {{"a manager service is refused after the question", Endpoints({"azure", "delete", "s2"}), {}, {},
        "? Are you sure you want to delete: s2 (y/N) \n", 1, "Error: unsupported service: corvane\n", "y\n"},
       "  service = \"corvane\"\n"},
  };
  // The fourth argument carries the pair's profile text into the run.
  for (const auto& [c, profile] : cases) RunCase(c, kProject, {}, profile);
}

}  // namespace privateendpoints_e2e
}  // namespace tessocli::clitest
