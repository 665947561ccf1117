// The alerts and alert-configuration commands run as the built program against
// a fake service that demands digest authentication, under the cloud and the
// management-server roots: the requests they send, what they print, and how
// they fail.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// Path prefix of the cloud client, used under the cirra root, including for the government
// edition.
const std::string kCloud = std::string("/api/cirra/v1.0/groups/") + kProject;
// Path prefix of the management-server client, used under the corvane and ambrel roots.
const std::string kManager = std::string("/api/public/v1.0/groups/") + kProject;

// One alert as the service returns it. Describe prints its ID, type, metric and status, and
// acknowledge prints its acknowledgedUntil, so the printed end comes from this answer whatever end
// was sent.
const std::string kAlert =
    R"({"id":"a1","eventTypeName":"HOST_DOWN","status":"OPEN","metricName":"CONNECTIONS",)"
    R"("acknowledgedUntil":"2030-01-01T00:00:00Z"})";
// A page of two alerts: the table and the template read results, and json-path reads totalCount,
// which prints as 2.
const std::string kAlertPage =
    R"({"links":[],"results":[{"id":"a1","eventTypeName":"HOST_DOWN","status":"OPEN"},)"
    R"({"id":"a2","eventTypeName":"REPLICATION_OPLOG_WINDOW_RUNNING_OUT","status":"CLOSED"}],"totalCount":2})";
// kAlertListTemplate's tab-separated output once aligned; the TYPE column is as wide as the
// longest type name plus its spacing.
const std::string kAlertTable =
    "ID    TYPE                                   STATUS\n"
    "a1    HOST_DOWN                              OPEN\n"
    "a2    REPLICATION_OPLOG_WINDOW_RUNNING_OUT   CLOSED\n";

// Each case runs with kProject as the configured project, which is why the expected paths carry
// it.
void RunAlertCase(const Case& c) { RunCase(c, kProject); }

// Each case gives, in order, a name, the arguments under a root, the fake's answers by method and
// path, the requests expected with their bodies, and the output. Refusals add an exit code and
// error text, and a prompt adds typed input.
TEST(Alerts, ProjectAlertCommandsOnEveryRoot) {
  // Paging keys appear only when set: --page 2 and --limit 5 become pageNum=2 and itemsPerPage=5,
  // while a bare list sends no query. Acknowledging with no end still sends acknowledgedUntil as
  // an empty string, whereas unacknowledging without a comment sends {}.
  const std::vector<Case> cases = {
      {"describe", Under("cirra", {"alerts", "describe", "a1"}), {{"GET", kCloud + "/alerts/a1", {200, kAlert}}},
       {{"GET", kCloud + "/alerts/a1", ""}},
       "ID    TYPE        METRIC        STATUS\n"
       "a1    HOST_DOWN   CONNECTIONS   OPEN\n"},
      {"describe as json", Under("corvane", {"alert", "get", "a1", "-o", "json"}),
       {{"GET", kManager + "/alerts/a1", {200, R"({"id":"a1","status":"OPEN"})"}}},
       {{"GET", kManager + "/alerts/a1", ""}}, "{\n  \"id\": \"a1\",\n  \"status\": \"OPEN\"\n}\n"},
      {"list sends status and paging", Under("ambrel", {"alerts", "ls", "--status", "OPEN", "--page", "2", "--limit", "5"}),
       {{"GET", kManager + "/alerts", {200, kAlertPage}}},
       {{"GET", kManager + "/alerts?itemsPerPage=5&pageNum=2&status=OPEN", ""}}, kAlertTable},
      {"list leaves paging to the service", Under("cirra", {"alerts", "list"}),
       {{"GET", kCloud + "/alerts", {200, kAlertPage}}}, {{"GET", kCloud + "/alerts", ""}}, kAlertTable},
      {"list through a template", Under("cirra", {"alerts", "list", "-o", "go-template={{range .Results}}{{.ID}};{{end}}"}),
       {{"GET", kCloud + "/alerts", {200, kAlertPage}}}, {{"GET", kCloud + "/alerts", ""}}, "a1;a2;"},
      {"list through json-path", Under("corvane", {"alerts", "list", "-o", "json-path=$.totalCount"}),
       {{"GET", kManager + "/alerts", {200, kAlertPage}}}, {{"GET", kManager + "/alerts", ""}}, "2\n"},
      {"acknowledge until a date with a comment",
       Under("cirra", {"alerts", "ack", "a1", "--until", "2030-01-01T00:00:00Z", "--comment", "on it"}),
       {{"PATCH", kCloud + "/alerts/a1", {200, kAlert}}},
       {{"PATCH", kCloud + "/alerts/a1",
         "{\"acknowledgedUntil\":\"2030-01-01T00:00:00Z\",\"acknowledgementComment\":\"on it\"}\n"}},
       "Alert 'a1' acknowledged until 2030-01-01T00:00:00Z\n"},
      {"acknowledge without an end sends an empty one", Under("corvane", {"alerts", "acknowledge", "a1"}),
       {{"PATCH", kManager + "/alerts/a1", {200, kAlert}}},
       {{"PATCH", kManager + "/alerts/a1", "{\"acknowledgedUntil\":\"\"}\n"}},
       "Alert 'a1' acknowledged until 2030-01-01T00:00:00Z\n"},
      {"unacknowledge without a comment sends an empty object", Under("cirra", {"alerts", "unack", "a1"}),
       {{"PATCH", kCloud + "/alerts/a1", {200, kAlert}}}, {{"PATCH", kCloud + "/alerts/a1", "{}\n"}},
       "Alert 'a1' unacknowledged\n"},
      {"unacknowledge with a comment", Under("ambrel", {"alerts", "unacknowledge", "a1", "--comment", "false alarm"}),
       {{"PATCH", kManager + "/alerts/a1", {200, kAlert}}},
       {{"PATCH", kManager + "/alerts/a1", "{\"acknowledgementComment\":\"false alarm\"}\n"}},
       "Alert 'a1' unacknowledged\n"},
      {"global alerts of a self-hosted server need no project",
       Under("corvane", {"alerts", "global", "list", "--status", "OPEN"}),
       {{"GET", "/api/public/v1.0/globalAlerts",
         {200, R"({"results":[{"id":"g1","eventTypeName":"BACKUP_AGENT_DOWN","status":"OPEN","tags":["x"]}],"totalCount":1})"}}},
       {{"GET", "/api/public/v1.0/globalAlerts?status=OPEN", ""}},
       "ID    TYPE                STATUS\ng1    BACKUP_AGENT_DOWN   OPEN\n"},
  };
  for (const Case& c : cases) RunAlertCase(c);
}

// A profile of the government edition keeps its service under cirra and
// reaches the same cloud operations.
TEST(Alerts, GovernmentEditionUsesTheCloudClient) {
  // The last argument is a profile line naming the government service; the request still goes to
  // the cloud path under kCloud.
  RunCase({"list", Under("cirra", {"alerts", "list"}), {{"GET", kCloud + "/alerts", {200, kAlertPage}}},
           {{"GET", kCloud + "/alerts", ""}}, kAlertTable},
          kProject, {}, "  service = \"cloudgov\"\n");
}

// Empty answer and request lists mean the fake expects no call, so each refusal must exit with 1
// and its error text before anything is sent.
TEST(Alerts, RefusalsSendNothing) {
  // The first case also gives a malformed project, so its exclusivity error shows that check runs
  // first. The two global refusals name the service each root uses.
  const std::vector<Case> cases = {
      {"forever and until exclude each other before the project is checked",
       Under("cirra", {"alerts", "ack", "a1", "-F", "--until", "2030-01-01", "--projectId", "bad"}), {}, {}, "", 1,
       "Error: --forever and --until are exclusive\n"},
      {"malformed project", Under("corvane", {"alerts", "list", "--projectId", "abc"}), {}, {}, "", 1,
       "Error: the provided value 'abc' is not a valid Id\n"},
      {"describe needs its alert", Under("cirra", {"alerts", "describe"}), {}, {}, "", 1,
       "Error: \"tessocli cirra alerts describe\" requires 1 argument, received 0\n\n"
       "Usage:  tessocli cirra alerts describe <alertId> [flags]\n"},
      {"global alerts on the hosted management service", Under("ambrel", {"alerts", "global", "list"}), {}, {}, "",
       1, "Error: unsupported service: ambrel\n"},
      {"global alerts on the cloud", Under("cirra", {"alerts", "global", "ls"}), {}, {}, "", 1,
       "Error: unsupported service: cloud\n"},
  };
  for (const Case& c : cases) RunAlertCase(c);
}

// The body that create builds from its flags, per notification type and with
// the matcher and metric parts; update sends the same whole record plus the id.
TEST(AlertSettings, CreateAndUpdateSendTheWholeConfiguration) {
  // The configuration the fake returns to both create and update; the printed message reads only
  // its id.
  const std::string created = R"({"id":"c1","eventTypeName":"HOST_DOWN","enabled":true})";
  // Builds a case for `alerts settings create` under cirra with the given flags, expecting one
  // POST whose body is the given JSON followed by a newline, answered with 201.
  auto create = [&](std::string name, std::vector<std::string> flags, std::string body) {
    std::vector<std::string> args = {"alerts", "settings", "create"};
    args.insert(args.end(), flags.begin(), flags.end());
    return Case{std::move(name), Under("cirra", args), {{"POST", kCloud + "/alertConfigs", {201, created}}},
                {{"POST", kCloud + "/alertConfigs", std::move(body) + "\n"}}, "Alert configuration c1 created.\n"};
  };
  // Every body opens with groupId set to the project, and the cases append the rest. Fields left
  // unset, such as the event, do not appear, while enabled and delayMin always do.
  const std::string group = std::string(R"({"groupId":")") + kProject + "\"";
  // Upper-casing covers the event, matcher, metric and Datadog region but not the Ops Genie
  // region. Slack takes --notificationToken and drops --apiKey, and a matcher operator or
  // threshold without its name adds nothing.
  const std::vector<Case> cases = {
      create("no flags: enabled false and a bare notification", {},
             group + R"(,"enabled":false,"notifications":[{"delayMin":0}]})"),
      create("matcher, metric and a datadog notification upper-cased",
             {"--event", "host_down", "--enabled", "--matcherFieldName", "hostname", "--matcherOperator", "equals",
              "--matcherValue", "db1.example", "--metricName", "connections", "--metricOperator", "greater_than",
              "--metricThreshold", "0", "--metricUnits", "raw", "--notificationType", "datadog", "--apiKey", "k1",
              "--notificationRegion", "eu", "--notificationIntervalMin", "10", "--notificationDelayMin", "5"},
             group + R"(,"eventTypeName":"HOST_DOWN","enabled":true,)"
                     R"("matchers":[{"fieldName":"HOSTNAME","operator":"EQUALS","value":"DB1.EXAMPLE"}],)"
                     R"("metricThreshold":{"metricName":"CONNECTIONS","operator":"GREATER_THAN","threshold":0,"units":"RAW"},)"
                     R"("notifications":[{"datadogApiKey":"k1","datadogRegion":"EU","delayMin":5,"intervalMin":10,"typeName":"DATADOG"}]})"),
      create("ops genie keeps its region as typed", {"--notificationType", "ops_genie", "--apiKey", "k1", "--notificationRegion", "eu"},
             group + R"(,"enabled":false,"notifications":[{"delayMin":0,"opsGenieApiKey":"k1","opsGenieRegion":"eu","typeName":"OPS_GENIE"}]})"),
      create("slack takes the token and ignores the api key",
             {"--notificationType", "SLACK", "--apiKey", "k1", "--notificationToken", "t1", "--notificationChannelName", "ops"},
             group + R"(,"enabled":false,"notifications":[{"apiToken":"t1","channelName":"ops","delayMin":0,"typeName":"SLACK"}]})"),
      create("a user notification always sends both switches", {"--notificationType", "user", "--notificationUsername", "ann", "--notificationSmsEnabled"},
             group + R"(,"enabled":false,"notifications":[{"delayMin":0,"emailEnabled":false,"smsEnabled":true,"typeName":"USER","username":"ann"}]})"),
      create("a threshold without a metric name sends no metric threshold", {"--metricThreshold", "7", "--matcherOperator", "equals"},
             group + R"(,"enabled":false,"notifications":[{"delayMin":0}]})"),
      {"update replaces the configuration named in the path and the body",
       Under("corvane", {"alerts", "config", "update", "c1", "--event", "host_down"}),
       {{"PUT", kManager + "/alertConfigs/c1", {200, created}}},
       {{"PUT", kManager + "/alertConfigs/c1",
         R"({"id":"c1",)" + group.substr(1) + R"(,"eventTypeName":"HOST_DOWN","enabled":false,"notifications":[{"delayMin":0}]})" + "\n"}},
       "Alert configuration 'c1' updated.\n"},
  };
  for (const Case& c : cases) RunAlertCase(c);
}

// List sends only the paging given. Delete with --force sends DELETE without asking, while a no at
// the prompt ends with exit 0, the refusal text and no request.
TEST(AlertSettings, ListDeleteAndFields) {
  // Two configurations, which the table shows with their enabled switches as true and false.
  const std::string configs =
      R"({"results":[{"id":"c1","eventTypeName":"HOST_DOWN","enabled":true},{"id":"c2","eventTypeName":"OUTSIDE_METRIC_THRESHOLD","enabled":false}],"totalCount":2})";
  // The field-names command answers to both fields type and field types and prints one name a
  // line; its path carries no project.
  const std::vector<Case> cases = {
      {"list", Under("ambrel", {"alerts", "settings", "ls", "--limit", "2"}),
       {{"GET", kManager + "/alertConfigs", {200, configs}}}, {{"GET", kManager + "/alertConfigs?itemsPerPage=2", ""}},
       "ID    TYPE                       ENABLED\n"
       "c1    HOST_DOWN                  true\n"
       "c2    OUTSIDE_METRIC_THRESHOLD   false\n"},
      {"delete with force", Under("cirra", {"alerts", "settings", "rm", "c1", "--force"}),
       {{"DELETE", kCloud + "/alertConfigs/c1", {204, ""}}}, {{"DELETE", kCloud + "/alertConfigs/c1", ""}},
       "Alert config 'c1' deleted\n"},
      {"delete answered no sends nothing", Under("corvane", {"alerts", "settings", "delete", "c1"}), {}, {},
       "? Are you sure you want to delete: c1 (y/N) \nAlert config not deleted\n", 0, "", "n\n"},
      {"field names one a line", Under("cirra", {"alerts", "settings", "fields", "type"}),
       {{"GET", "/api/cirra/v1.0/alertConfigs/matchers/fieldNames", {200, R"(["HOSTNAME","PORT"])"}}},
       {{"GET", "/api/cirra/v1.0/alertConfigs/matchers/fieldNames", ""}}, "HOSTNAME\nPORT\n"},
      // An empty answer is no list on the cloud, an empty one on a management server.
      {"no field names from the cloud", Under("cirra", {"alerts", "settings", "field", "types", "-o", "json"}),
       {{"GET", "/api/cirra/v1.0/alertConfigs/matchers/fieldNames", {200, ""}}},
       {{"GET", "/api/cirra/v1.0/alertConfigs/matchers/fieldNames", ""}}, "null\n"},
      {"no field names from a management server", Under("corvane", {"alerts", "settings", "fields", "type", "-o", "json"}),
       {{"GET", "/api/public/v1.0/alertConfigs/matchers/fieldNames", {200, ""}}},
       {{"GET", "/api/public/v1.0/alertConfigs/matchers/fieldNames", ""}}, "[]\n"},
  };
  for (const Case& c : cases) RunAlertCase(c);
}

}  // namespace
}  // namespace tessocli::clitest
