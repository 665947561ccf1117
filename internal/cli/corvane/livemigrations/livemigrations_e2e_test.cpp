// The live-migration link commands run as the built program against a fake
// management server that demands digest authentication.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// kOrg is also the org_id of kProfileOrg and of kCloudConfig. kOtherOrg differs from it only in
// the last character, so the ambrel case shows that --orgId wins over the profile.
constexpr const char* kOrg = "5e2211c17a3e5a48f5497de4";
constexpr const char* kOtherOrg = "5e2211c17a3e5a48f5497de5";
// Create and delete use this organisation path as it stands; describe appends /status.
const std::string kLink = std::string("/api/public/v1.0/orgs/") + kOrg + "/liveExport/migrationLink";
const std::string kProfileOrg = std::string("  org_id = \"") + kOrg + "\"\n";

// Prefixes args with corvane liveMigrations link, so Link({"get"}) reaches describe through its
// alias.
std::vector<std::string> Link(std::vector<std::string> args) {
  return Under("corvane", Under("liveMigrations", Under("link", std::move(args))));
}

// A configuration whose top-level service, which wins over the root's, is the cloud's.
const CaseFile kCloudConfig{"config/tessocli.toml",
                            "service = \"cloud\"\n[default]\n  public_api_key = \"pubkey\"\n"
                            "  private_api_key = \"privkey\"\n  project_id = \"5e2211c17a3e5a48f5497de3\"\n"
                            "  org_id = \"5e2211c17a3e5a48f5497de4\"\n"};

TEST(ManagerLiveMigrationLink, CommandsSendTheirRequestAndPrintTheirText) {
  // Both create cases share this route; its body is what the json-output case prints indented.
  const Route created{"POST", kLink, {200, R"({"status":"SYNCED"})"}};
  const std::vector<Case> cases = {
      {"create from the token", Link({"create", "--linkToken", "tok<1>"}), {created},
       {{"POST", kLink, "{\"linkToken\":\"tok<1>\"}\n"}}, "Organization link successfully created.\n"},
      {"create without a token sends an empty object", Under("corvane", {"lm", "link", "create"}), {created},
       {{"POST", kLink, "{}\n"}}, "Organization link successfully created.\n"},
      {"describe", Link({"get"}), {{"GET", kLink + "/status", {200, R"({"status":"SYNCED"})"}}},
       {{"GET", kLink + "/status", ""}}, "Organization Link status: 'SYNCED'\n"},
      {"delete with force", Link({"rm", "--force"}), {{"DELETE", kLink, {204, ""}}}, {{"DELETE", kLink, ""}},
       std::string("Link-token ") + kOrg + " successfully deleted\n"},
      {"declined delete names the profile's organisation", Link({"delete"}), {}, {},
       std::string("? Are you sure you want to delete: ") + kOrg + " (y/N) \nLink-token not deleted\n", 0, "", "n\n"},
      {"describe under ambrel for another organisation", Under("ambrel", {"liveMigrations", "link", "describe", "--orgId", kOtherOrg}),
       {{"GET", std::string("/api/public/v1.0/orgs/") + kOtherOrg + "/liveExport/migrationLink/status", {200, R"({"status":"PENDING"})"}}},
       {{"GET", std::string("/api/public/v1.0/orgs/") + kOtherOrg + "/liveExport/migrationLink/status", ""}},
       "Organization Link status: 'PENDING'\n"},
      {"malformed organisation", Link({"describe", "--orgId", "o1"}), {}, {}, "", 1,
       "Error: the provided value 'o1' is not a valid Id\n"},
  };
  // kProfileOrg is added to the profile, which supplies the organisation that the declined delete
  // names in its question.
  for (const Case& c : cases) RunCase(c, kProject, {}, kProfileOrg);

  // The profile's output setting reaches every link command, also create, which has no --output.
  for (const Case& c : std::vector<Case>{
           {"create as json", Link({"create", "--linkToken", "t"}), {created}, {{"POST", kLink, "{\"linkToken\":\"t\"}\n"}},
            "{\n  \"status\": \"SYNCED\"\n}\n"},
           {"describe as json", Link({"describe"}), {{"GET", kLink + "/status", {200, R"({"status":"SYNCED"})"}}},
            {{"GET", kLink + "/status", ""}}, "{\n  \"status\": \"SYNCED\"\n}\n"}}) {
    // Adding output = "json" to the profile turns both the create message and the describe
    // template into the response shown as indented JSON.
    RunCase(c, kProject, {}, kProfileOrg + "  output = \"json\"\n");
  }
  // Without the profile's org line no organisation is known, so describe fails on the required
  // orgId and sends no request.
  RunCase({"no organisation at all", Link({"describe"}), {}, {}, "", 1,
           "Error: required flag(s) \"orgId\" not set\n"},
          kProject);
  // kCloudConfig's top-level service replaces the root's, and the link commands refuse it before
  // any request is made.
  RunCase({"a service without the link", Link({"describe"}), {}, {}, "", 1, "Error: unsupported service: cloud\n"},
          kProject, {kCloudConfig});
}

}  // namespace
}  // namespace tessocli::clitest
