// The maintenance window commands run as the built program against a fake
// management server that demands digest authentication.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// Every window request is made under this project path; describe, update and delete append the
// window ID.
const std::string kWindows = std::string("/api/public/v1.0/groups/") + kProject + "/maintenanceWindows";

// Window commands sit directly under the root, with no subgroup.
std::vector<std::string> Windows(std::vector<std::string> args) {
  return Under("corvane", Under("maintenanceWindows", std::move(args)));
}

// A configuration whose top-level service, which wins over the root's, is the cloud's.
const CaseFile kCloudConfig{"config/tessocli.toml",
                            "service = \"cloud\"\n[default]\n  public_api_key = \"pubkey\"\n"
                            "  private_api_key = \"privkey\"\n  project_id = \"5e2211c17a3e5a48f5497de3\"\n"
                            "  org_id = \"5e2211c17a3e5a48f5497de4\"\n"};

TEST(ManagerMaintenanceWindows, CommandsSendTheirRequestAndPrintTheirText) {
  const std::string window = std::string(R"({"id":"w1","groupId":")") + kProject +
                             R"(","startDate":"2026-01-01T00:00:00Z","endDate":"2026-01-02T00:00:00Z",)"
                             R"("alertTypeNames":["HOST"],"description":"patching <db>"})";
  // Describe and a one-item list both print this table, with the tab-separated template output
  // aligned into padded columns.
  const std::string table =
      "ID    PROJECT ID                 START DATE             END DATE\n"
      "w1    5e2211c17a3e5a48f5497de3   2026-01-01T00:00:00Z   2026-01-02T00:00:00Z\n";
  // Create and update both answer with this window, so their messages name w1.
  const Route created{"POST", kWindows, {200, window}};
  const Route updated{"PATCH", kWindows + "/w1", {200, window}};
  // This is the body for the comma-joined --alertType HOST,AGENT; the extra words after create add
  // nothing to it.
  const std::string create_body =
      R"({"startDate":"2026-01-01T00:00:00Z","endDate":"2026-01-02T00:00:00Z","alertTypeNames":["HOST","AGENT"]})" "\n";
  // Update sends the ID plus only the flags given. Without flags, the body is the ID alone.
  const std::vector<Case> cases = {
      {"create ignores extra words", Windows({"create", "extra", "words", "--startDate", "2026-01-01T00:00:00Z",
                                              "--endDate", "2026-01-02T00:00:00Z", "--alertType", "HOST,AGENT"}),
       {created}, {{"POST", kWindows, create_body}}, "Maintenance window 'w1' successfully created.\n"},
      {"create with repeated alert types and a description",
       Windows({"create", "--startDate", "2026-01-01T00:00:00Z", "--endDate", "2026-01-02T00:00:00Z", "--alertType",
                "HOST", "--alertType", "AGENT", "--desc", "patching <db>"}),
       {created},
       {{"POST", kWindows,
         R"({"startDate":"2026-01-01T00:00:00Z","endDate":"2026-01-02T00:00:00Z","alertTypeNames":["HOST","AGENT"],"description":"patching <db>"})"
         "\n"}},
       "Maintenance window 'w1' successfully created.\n"},
      {"list", Windows({"ls"}), {{"GET", kWindows, {200, "{\"results\":[" + window + "],\"totalCount\":1}"}}},
       {{"GET", kWindows, ""}}, table},
      {"list without windows prints the head line", Windows({"list"}), {{"GET", kWindows, {200, "{}"}}},
       {{"GET", kWindows, ""}}, "ID    PROJECT ID   START DATE   END DATE\n"},
      {"list by template under ambrel",
       Under("ambrel", {"maintenanceWindows", "list", "-o", "go-template={{range .Results}}{{.Description}}{{end}}"}),
       {{"GET", kWindows, {200, "{\"results\":[" + window + "]}"}}}, {{"GET", kWindows, ""}}, "patching <db>"},
      {"describe", Windows({"describe", "w1"}), {{"GET", kWindows + "/w1", {200, window}}},
       {{"GET", kWindows + "/w1", ""}}, table},
      {"describe as json", Windows({"describe", "w1", "-o", "json"}), {{"GET", kWindows + "/w1", {200, window}}},
       {{"GET", kWindows + "/w1", ""}},
       std::string("{\n  \"id\": \"w1\",\n  \"groupId\": \"") + kProject +
           "\",\n  \"startDate\": \"2026-01-01T00:00:00Z\",\n  \"endDate\": \"2026-01-02T00:00:00Z\",\n"
           "  \"alertTypeNames\": [\n    \"HOST\"\n  ],\n  \"description\": \"patching \\u003cdb\\u003e\"\n}\n"},
      {"describe by json path", Windows({"describe", "w1", "-o", "json-path=$.alertTypeNames[0]"}),
       {{"GET", kWindows + "/w1", {200, window}}}, {{"GET", kWindows + "/w1", ""}}, "HOST\n"},
      {"update sends only what was given", Windows({"update", "w1", "--desc", "later"}), {updated},
       {{"PATCH", kWindows + "/w1", "{\"id\":\"w1\",\"description\":\"later\"}\n"}},
       "Maintenance window 'w1' successfully updated.\n"},
      {"update without flags sends the identifier alone", Windows({"update", "w1"}), {updated},
       {{"PATCH", kWindows + "/w1", "{\"id\":\"w1\"}\n"}}, "Maintenance window 'w1' successfully updated.\n"},
      {"delete with force", Windows({"rm", "w1", "--force"}), {{"DELETE", kWindows + "/w1", {204, ""}}},
       {{"DELETE", kWindows + "/w1", ""}}, "Maintenance window 'w1' deleted\n"},
      {"declined delete", Windows({"delete", "w1"}), {}, {},
       "? Are you sure you want to delete: w1 (y/N) \nMaintenance window not deleted\n", 0, "", "n\n"},
      {"create needs the period and the alert types", Windows({"create", "--desc", "d"}), {}, {}, "", 1,
       "Error: required flag(s) \"alertType\", \"endDate\", \"startDate\" not set\n"},
      {"an empty identifier reaches the client", Windows({"describe", ""}), {}, {}, "", 1,
       "Error: maintenanceWindowID is invalid because must be set\n"},
      {"describe needs the identifier", Windows({"describe"}), {}, {}, "", 1,
       "Error: \"tessocli corvane maintenanceWindows describe\" requires 1 argument, received 0\n\n"
       "Usage:  tessocli corvane maintenanceWindows describe <ID> [flags]\n"},
  };
  // Each case runs in its own sandbox with kProject as the configured project.
  for (const Case& c : cases) RunCase(c, kProject);
  // The cloud service from kCloudConfig is refused before any request is made.
  RunCase({"a service without these windows", Windows({"describe", "w1"}), {}, {}, "", 1,
           "Error: unsupported service: cloud\n"},
          kProject, {kCloudConfig});
}

}  // namespace
}  // namespace tessocli::clitest
