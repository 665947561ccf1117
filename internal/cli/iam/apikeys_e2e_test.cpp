// The iam API-key commands run as the built program against the
// digest-demanding fake: organisation keys and their access lists, project
// keys, and the global keys and access list of a Corvane server.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace apikeys_e2e {

constexpr const char* kOrg = "5e2211c17a3e5a48f5497de1";
// Profile lines appended by Check; with neither line the service counts as the cloud, which is the
// name the global-key refusal prints.
const std::string kCorvane = "  service = \"corvane\"\n";
const std::string kAmbrel = "  service = \"ambrel\"\n";
// The cloud uses cirra paths and a management server uses public ones, for the same organisation;
// the profile's service line decides which one a case expects.
const std::string kCloudKeys = std::string("/api/cirra/v1.0/orgs/") + kOrg + "/apiKeys";
const std::string kPublicKeys = std::string("/api/public/v1.0/orgs/") + kOrg + "/apiKeys";
const std::string kCloudProjectKeys = std::string("/api/cirra/v1.0/groups/") + kProject + "/apiKeys";
const std::string kPublicProjectKeys = std::string("/api/public/v1.0/groups/") + kProject + "/apiKeys";
// Asked on Corvane before each access-list call, and never in the cloud cases, whose expected
// requests leave it out.
const std::string kVersionPath = "/api/private/unauth/version";

// One key record serves list, describe and create; its public and private keys both appear in the
// table and in the created text.
const std::string kKey =
    R"({"id":"k1","desc":"ci","roles":[{"orgId":"o1","roleName":"ORG_MEMBER"}],"privateKey":"priv","publicKey":"pub"})";
const std::string kKeyPage = R"({"links":[],"results":[)" + kKey + R"(],"totalCount":1})";
const std::string kKeyTable = "ID    DESCRIPTION   PUBLIC KEY   PRIVATE KEY\nk1    ci            pub          priv\n";
// Both keys printed after creation come from the answer, not from the flags.
const std::string kKeyCreated = "API Key 'k1' created.\nPublic API Key pub\nPrivate API Key priv\n";

// Every case runs with the test project in the profile; the profile argument adds lines such as a
// service.
void Check(const Case& c, const std::string& profile = "") { RunCase(c, kProject, {}, profile); }
std::vector<std::string> Iam(std::vector<std::string> args) { return Under("iam", std::move(args)); }
// Wraps a case's words: OrgKeys({"ls"}) becomes organizations apiKeys ls --orgId followed by kOrg,
// which then goes through Iam, so flags typed in a case come before --orgId.
std::vector<std::string> OrgKeys(std::vector<std::string> args) {
  args.insert(args.begin(), {"organizations", "apiKeys"});
  args.insert(args.end(), {"--orgId", kOrg});
  return Iam(std::move(args));
}
// accessLists goes right after apiKeys, so AccessLists({"list", "k1"}) reads organizations apiKeys
// accessLists list k1 --orgId kOrg.
std::vector<std::string> AccessLists(std::vector<std::string> args) {
  args.insert(args.begin(), "accessLists");
  return OrgKeys(std::move(args));
}
// A version answer of a management server.
Route Version(const std::string& version) {
  // The body is empty; the version is read from the header's versionString part, e.g. 4.4.20 picks
  // the whitelist below and 6.0.1 the access list.
  return {"GET", kVersionPath, {200, "", "text/plain", {{"X-Tessera-Service-Version", "gitHash=abc; versionString=" + version}}}};
}

TEST(IamOrganizationAPIKeys, CommandsSendTheirRequestAndPrintTheirText) {
  // Paging flags become itemsPerPage and pageNum; an empty page prints the header alone;
  // go-template reads the record's Desc and RoleName fields; assign sends only roles, and updates
  // with no flags sends {}; repeated --role values are split at commas and kept in order. A
  // missing --desc or organisation, or a delete answered n, sends no request.
  const std::vector<Case> cases = {
      {"list with paging", OrgKeys({"list", "--page", "2", "--limit", "5"}), {{"GET", kCloudKeys, {200, kKeyPage}}},
       {{"GET", kCloudKeys + "?itemsPerPage=5&pageNum=2", ""}}, kKeyTable},
      {"list of no keys prints the header alone", OrgKeys({"ls"}),
       {{"GET", kCloudKeys, {200, R"({"results":[],"totalCount":0})"}}}, {{"GET", kCloudKeys, ""}}, "ID    DESCRIPTION   PUBLIC KEY   PRIVATE KEY\n"},
      {"describe by its alias", OrgKeys({"show", "k1"}), {{"GET", kCloudKeys + "/k1", {200, kKey}}},
       {{"GET", kCloudKeys + "/k1", ""}}, kKeyTable},
      {"describe through a template", OrgKeys({"describe", "k1", "-o", "go-template={{.Desc}} {{range .Roles}}{{.RoleName}}{{end}}"}),
       {{"GET", kCloudKeys + "/k1", {200, kKey}}}, {{"GET", kCloudKeys + "/k1", ""}}, "ci ORG_MEMBER"},
      {"assign sends only the roles", OrgKeys({"assign", "k1", "--role", "ORG_READ_ONLY"}),
       {{"PATCH", kCloudKeys + "/k1", {200, kKey}}}, {{"PATCH", kCloudKeys + "/k1", "{\"roles\":[\"ORG_READ_ONLY\"]}\n"}},
       "API Key 'k1' successfully updated.\n"},
      {"updates without flags sends an empty object", OrgKeys({"updates", "k1"}),
       {{"PATCH", kCloudKeys + "/k1", {200, kKey}}}, {{"PATCH", kCloudKeys + "/k1", "{}\n"}},
       "API Key 'k1' successfully updated.\n"},
      {"create with repeated and comma-separated roles",
       OrgKeys({"create", "--desc", "ci", "--role", "A", "--role", "B,c"}), {{"POST", kCloudKeys, {201, kKey}}},
       {{"POST", kCloudKeys, "{\"desc\":\"ci\",\"roles\":[\"A\",\"B\",\"c\"]}\n"}}, kKeyCreated},
      {"create needs its description", OrgKeys({"create", "--role", "A"}), {}, {}, "", 1, "Error: required flag(s) \"desc\" not set\n"},
      {"delete with force", OrgKeys({"rm", "k1", "--force"}), {{"DELETE", kCloudKeys + "/k1", {204, ""}}},
       {{"DELETE", kCloudKeys + "/k1", ""}}, "API Key 'k1' deleted\n"},
      {"delete answered no sends nothing", OrgKeys({"delete", "k1"}), {}, {},
       "? Are you sure you want to delete: k1 (y/N) \nAPI Key not deleted\n", 0, "", "n\n"},
      {"delete without an organisation asks nothing", Iam({"organizations", "apiKeys", "delete", "k1"}), {}, {}, "",
       1, "Error: required flag(s) \"orgId\" not set\n"},
  };
  // None of these cases sets a service, so all of them go to the cloud paths.
  for (const auto& c : cases) Check(c);

  // The same create on Ambrel goes to the public path with an identical body.
  Check({"create on a management server", OrgKeys({"create", "--desc", "ci", "--role", "ORG_OWNER"}),
         {{"POST", kPublicKeys, {201, kKey}}}, {{"POST", kPublicKeys, "{\"desc\":\"ci\",\"roles\":[\"ORG_OWNER\"]}\n"}},
         kKeyCreated},
        kAmbrel);
}

TEST(IamAPIKeyAccessLists, ChooseTheWhitelistOnAnOlderCorvaneAndEscapeTheEntry) {
  // ipAddress is empty, so the table's IP column prints blank before the block.
  const std::string entry = R"({"cidrBlock":"10.0.0.0/24","count":3,"created":"2024-01-01","ipAddress":"","lastUsed":"x"})";
  const std::string page = R"({"results":[)" + entry + R"(],"links":[],"totalCount":1})";
  // Three paths: cirra accessList in the cloud, public accessList on newer Corvane, and public
  // whitelist on 4.4.
  const std::string cloudList = kCloudKeys + "/k1/accessList";
  const std::string publicList = kPublicKeys + "/k1/accessList";
  const std::string whitelist = kPublicKeys + "/k1/whitelist";
  // Addresses come before blocks in the body whatever the flag order, as the create case that
  // types --cidr first shows.
  const std::string bothEntries = "[{\"ipAddress\":\"1.2.3.4\"},{\"cidrBlock\":\"10.0.0.0/24\"}]\n";
  const std::string created = "Created new access list entry(s).\n";
  // A stray positional word on create is ignored; create with neither --ip nor --cidr, or delete
  // without --apiKey, is refused before any request.
  const std::vector<Case> cloud = {
      {"list on the cloud asks no version", AccessLists({"list", "k1"}), {{"GET", cloudList, {200, page}}},
       {{"GET", cloudList, ""}},
       "IP ADDRESS   CIDR BLOCK    CREATED AT\n             10.0.0.0/24   2024-01-01\n"},
      {"create sends the addresses first, then the blocks",
       AccessLists({"create", "--apiKey", "k1", "--cidr", "10.0.0.0/24", "--ip", "1.2.3.4", "stray"}),
       {{"POST", cloudList, {201, page}}}, {{"POST", cloudList, bothEntries}}, created},
      {"create needs an address or a block", AccessLists({"create", "--apiKey", "k1"}), {}, {}, "", 1,
       "Error: either --ip or --cidr must be set\n"},
      {"delete an address", AccessLists({"rm", "1.2.3.4", "--apiKey", "k1", "--force"}),
       {{"DELETE", cloudList + "/1.2.3.4", {204, ""}}}, {{"DELETE", cloudList + "/1.2.3.4", ""}},
       "Access list entry '1.2.3.4' deleted\n"},
      // The block is one path segment: its slash can never reach another resource.
      {"delete a CIDR block", AccessLists({"rm", "10.0.0.0/24", "--apiKey", "k1", "--force"}),
       {{"DELETE", cloudList + "/10.0.0.0%2F24", {204, ""}}}, {{"DELETE", cloudList + "/10.0.0.0%2F24", ""}},
       "Access list entry '10.0.0.0/24' deleted\n"},
      {"delete without a key is refused before any request", AccessLists({"rm", "1.2.3.4", "--force"}), {}, {}, "",
       1, "Error: apiKeyID is invalid because must be set\n"},
      {"delete answered no sends nothing", AccessLists({"delete", "1.2.3.4", "--apiKey", "k1"}), {}, {},
       "? Are you sure you want to delete: 1.2.3.4 (y/N) \nAccess list entry not deleted\n", 0, "", "n\n"},
  };
  // These cases run without a service line, so no version request is expected.
  for (const auto& c : cloud) Check(c);

  // Each Corvane case first asks for the version: 4.4 builds use the whitelist path, 6.0 the
  // public access list, and an empty answer stops the run with an error after that one request.
  // The JSON listed from the whitelist leaves out the empty ipAddress and the links.
  const std::vector<Case> corvane = {
      {"4.4 lists the whitelist", Iam({"orgs", "apiKeys", "whitelist", "list", "k1", "--orgId", kOrg, "-o", "json"}),
       {Version("4.4.20.100"), {"GET", whitelist, {200, page}}}, {{"GET", kVersionPath, ""}, {"GET", whitelist, ""}},
       "{\n  \"results\": [\n    {\n      \"cidrBlock\": \"10.0.0.0/24\",\n      \"count\": 3,\n      \"created\": "
       "\"2024-01-01\",\n      \"lastUsed\": \"x\"\n    }\n  ],\n  \"totalCount\": 1\n}\n"},
      {"4.4 creates on the whitelist", AccessLists({"create", "--apiKey", "k1", "--ip", "1.2.3.4", "--cidr", "10.0.0.0/24"}),
       {Version("4.4.20"), {"POST", whitelist, {201, page}}}, {{"GET", kVersionPath, ""}, {"POST", whitelist, bothEntries}},
       created},
      {"4.4 deletes from the whitelist", AccessLists({"rm", "10.0.0.1", "--apiKey", "k1", "--force"}),
       {Version("4.4.20"), {"DELETE", whitelist + "/10.0.0.1", {204, ""}}},
       {{"GET", kVersionPath, ""}, {"DELETE", whitelist + "/10.0.0.1", ""}}, "Access list entry '10.0.0.1' deleted\n"},
      {"6.0 uses the access list", AccessLists({"create", "--apiKey", "k1", "--ip", "1.2.3.4", "--cidr", "10.0.0.0/24"}),
       {Version("6.0.1"), {"POST", publicList, {201, page}}}, {{"GET", kVersionPath, ""}, {"POST", publicList, bothEntries}},
       created},
      {"a server without a version is refused", AccessLists({"list", "k1"}), {{"GET", kVersionPath, {200, ""}}},
       {{"GET", kVersionPath, ""}}, "", 1, "Error: the service did not report its version\n"},
  };
  for (const auto& c : corvane) Check(c, kCorvane);
}

TEST(IamProjectAPIKeys, CommandsSendTheirRequestAndPrintTheirText) {
  // Project keys print a table with the public key before the description; assign prints a fixed
  // text, update asked for JSON prints null, and assign without --role is refused before any
  // request.
  const std::vector<Case> cases = {
      {"list", Iam({"projects", "apiKeys", "list"}), {{"GET", kCloudProjectKeys, {200, kKeyPage}}},
       {{"GET", kCloudProjectKeys, ""}}, "ID    PUBLIC KEY   DESCRIPTION\nk1    pub          ci\n"},
      {"create", Iam({"projects", "apiKeys", "create", "--desc", "ci", "--role", "GROUP_OWNER"}),
       {{"POST", kCloudProjectKeys, {201, kKey}}},
       {{"POST", kCloudProjectKeys, "{\"desc\":\"ci\",\"roles\":[\"GROUP_OWNER\"]}\n"}}, kKeyCreated},
      {"assign sends the roles and prints no field", Iam({"projects", "apiKeys", "assign", "k1", "--role", "A", "--role", "B"}),
       {{"PATCH", kCloudProjectKeys + "/k1", {200, kKey}}},
       {{"PATCH", kCloudProjectKeys + "/k1", "{\"roles\":[\"A\",\"B\"]}\n"}}, "API Key successfully assigned.\n"},
      {"update as json prints null", Iam({"projects", "apiKeys", "update", "k1", "--role", "A", "-o", "json"}),
       {{"PATCH", kCloudProjectKeys + "/k1", {200, kKey}}},
       {{"PATCH", kCloudProjectKeys + "/k1", "{\"roles\":[\"A\"]}\n"}}, "null\n"},
      {"assign needs a role", Iam({"projects", "apiKeys", "assign", "k1"}), {}, {}, "", 1,
       "Error: required flag(s) \"role\" not set\n"},
      {"delete removes the key from the project", Iam({"projects", "apiKeys", "rm", "k1", "--force"}),
       {{"DELETE", kCloudProjectKeys + "/k1", {204, ""}}}, {{"DELETE", kCloudProjectKeys + "/k1", ""}},
       "API Key 'k1' deleted\n"},
      {"delete answered no sends nothing", Iam({"projects", "apiKeys", "delete", "k1"}), {}, {},
       "? Are you sure you want to delete: k1 (y/N) \nAPIKey not deleted\n", 0, "", "n\n"},
  };
  for (const auto& c : cases) Check(c);
  // On Corvane the project keys move to the public path.
  Check({"list on a management server", Iam({"projects", "apiKeys", "ls"}),
         {{"GET", kPublicProjectKeys, {200, kKeyPage}}}, {{"GET", kPublicProjectKeys, ""}}, "ID    PUBLIC KEY   DESCRIPTION\nk1    pub          ci\n"},
        kCorvane);
}

TEST(IamGlobalAPIKeys, ServeCorvaneAloneAndSendTheirRequests) {
  // Only Corvane serves global keys; the cloud and Ambrel are refused by service name before any
  // request, as the last two checks show.
  const std::string keys = "/api/public/v1.0/admin/apiKeys";
  // describe puts its argument into the path with no form check, create ignores a stray word, and
  // update requires --role alongside --desc.
  const std::vector<Case> corvane = {
      {"list", Iam({"globalApiKeys", "list"}), {{"GET", keys, {200, kKeyPage}}}, {{"GET", keys, ""}}, kKeyTable},
      {"describe sends the argument unchecked", Iam({"globalApiKeys", "show", "k1"}),
       {{"GET", keys + "/k1", {200, kKey}}}, {{"GET", keys + "/k1", ""}}, kKeyTable},
      {"create ignores a stray argument", Iam({"globalApiKeys", "create", "--desc", "ci", "--role", "GLOBAL_READ_ONLY", "x"}),
       {{"POST", keys, {201, kKey}}}, {{"POST", keys, "{\"desc\":\"ci\",\"roles\":[\"GLOBAL_READ_ONLY\"]}\n"}},
       kKeyCreated},
      {"update", Iam({"globalApiKeys", "update", "k1", "--desc", "ci", "--role", "R"}),
       {{"PATCH", keys + "/k1", {200, kKey}}}, {{"PATCH", keys + "/k1", "{\"desc\":\"ci\",\"roles\":[\"R\"]}\n"}},
       "API Key 'k1' successfully updated.\n"},
      {"update needs its roles", Iam({"globalApiKeys", "update", "k1", "--desc", "ci"}), {}, {}, "", 1,
       "Error: required flag(s) \"role\" not set\n"},
      {"delete with force", Iam({"globalApiKeys", "rm", "k1", "--force"}), {{"DELETE", keys + "/k1", {204, ""}}},
       {{"DELETE", keys + "/k1", ""}}, "API Key 'k1' deleted\n"},
  };
  for (const auto& c : corvane) Check(c, kCorvane);
  // The empty expected request list shows that the refusal comes before anything is sent.
  Check({"list on the cloud is refused", Iam({"globalApiKeys", "list"}), {}, {}, "", 1,
         "Error: unsupported service: cloud\n"});
  Check({"describe on ambrel is refused", Iam({"globalApiKeys", "describe", "k1"}), {}, {}, "", 1,
         "Error: unsupported service: ambrel\n"},
        kAmbrel);
}

TEST(IamGlobalAccessLists, ServeCorvaneAloneAndSendTheirRequests) {
  // Like global keys, global access lists are refused on Ambrel before any request.
  const std::string path = "/api/public/v1.0/admin/whitelist";
  // The entry carries its own id, which create prints and which describe and delete take as their
  // argument.
  const std::string entry = R"({"id":"w1","cidrBlock":"10.0.0.0/24","created":"2024-01-01","description":"office","type":"GLOBAL_ROLE"})";
  const std::string page = R"({"results":[)" + entry + R"(],"totalCount":1})";
  // The list also answers to globalWhitelists and global-access-list; json-path picks one field of
  // the answer; create sends the block and the description, and is refused without --cidr.
  const std::vector<Case> corvane = {
      {"list by its whitelist alias", Iam({"globalWhitelists", "list"}), {{"GET", path, {200, page}}},
       {{"GET", path, ""}}, "ID    CIDR BLOCK    CREATED AT\nw1    10.0.0.0/24   2024-01-01\n"},
      {"ls by its dashed alias", Iam({"global-access-list", "ls", "-o", "json-path=$.results[0].description"}),
       {{"GET", path, {200, page}}}, {{"GET", path, ""}}, "office\n"},
      {"describe", Iam({"globalAccessLists", "describe", "w1"}), {{"GET", path + "/w1", {200, entry}}},
       {{"GET", path + "/w1", ""}}, "ID    CIDR BLOCK    CREATED AT\nw1    10.0.0.0/24   2024-01-01\n"},
      {"create sends both keys", Iam({"globalAccessLists", "create", "--cidr", "10.0.0.0/24", "--desc", "office"}),
       {{"POST", path, {201, entry}}}, {{"POST", path, "{\"cidrBlock\":\"10.0.0.0/24\",\"description\":\"office\"}\n"}},
       "Global access list entry 'w1' created.\n"},
      {"create needs its block", Iam({"globalAccessLists", "create", "--desc", "office"}), {}, {}, "", 1,
       "Error: required flag(s) \"cidr\" not set\n"},
      {"delete with force", Iam({"globalAccessLists", "rm", "w1", "--force"}), {{"DELETE", path + "/w1", {204, ""}}},
       {{"DELETE", path + "/w1", ""}}, "Global access list entry 'w1' deleted\n"},
      {"delete answered no sends nothing", Iam({"globalAccessLists", "delete", "w1"}), {}, {},
       "? Are you sure you want to delete: w1 (y/N) \nGlobal access list entry not deleted\n", 0, "", "n\n"},
  };
  for (const auto& c : corvane) Check(c, kCorvane);
  Check({"describe on ambrel is refused", Iam({"globalAccessLists", "describe", "w1"}), {}, {}, "", 1,
         "Error: unsupported service: ambrel\n"},
        kAmbrel);
}

}  // namespace apikeys_e2e
}  // namespace tessocli::clitest
