// The cirra accessLists commands run as the built program against the
// digest-demanding fake: their bodies, paths, tables and failures.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// The project every case runs in. It is passed to RunCase and appears in each request path and in
// the groupId of each create body.
constexpr const char* kListProject = "5e2211c17a3e5a48f5497de7";
// The collection path that every request uses; describe and delete append the entry to it as one
// more segment.
const std::string kAccessList = std::string("/api/cirra/v1.0/groups/") + kListProject + "/accessList";
// The groupId member, as raw JSON text, that each expected create body must contain.
const std::string kListGroup = std::string(R"("groupId":")") + kListProject + R"(")";
// A two-entry page used as both the create reply and the list reply. The first entry has a block
// and no group; the second has a group and an address.
const std::string kEntries =
    R"({"results":[{"cidrBlock":"10.0.0.0/24","groupId":"p"},{"awsSecurityGroup":"sg-1","ipAddress":"1.2.3.4"}],"totalCount":2})";

// Prefixes the arguments with the group's path, so each case lists only the subcommand and its own
// words.
std::vector<std::string> Lists(std::vector<std::string> args) {
  args.insert(args.begin(), {"cirra", "accessLists"});
  return args;
}

// Each case gives the arguments, the fake's routes, the requests expected with their exact bodies,
// and the standard output. The last case also gives the exit code, the error text and the standard
// input.
TEST(CirraAccessLists, CommandsSendTheirRequestAndPrintTheirText) {
  // Create is answered with 201 and the page record. Its output is fixed text, so nothing from the
  // reply is printed.
  const Route created{"POST", kAccessList, {201, kEntries}};
  // Expected bodies end in a newline and list their keys alphabetically, as in comment, groupId,
  // ipAddress. In the list table the first entry, having no group, shows N/A, and the second shows
  // sg-1 with the template's trailing blank under an empty block column.
  const std::vector<Case> cases = {
      {"create an address by default", Lists({"create", "1.2.3.4", "--comment", "office"}), {created},
       {{"POST", kAccessList, R"([{"comment":"office",)" + kListGroup + R"(,"ipAddress":"1.2.3.4"}])" "\n"}},
       "Created new IP access list.\n"},
      {"create a CIDR block", Lists({"create", "10.0.0.0/24", "--type", "cidrBlock", "--deleteAfter", "2030-01-01T00:00:00Z"}),
       {created},
       {{"POST", kAccessList,
         R"([{"cidrBlock":"10.0.0.0/24","deleteAfterDate":"2030-01-01T00:00:00Z",)" + kListGroup + "}]\n"}},
       "Created new IP access list.\n"},
      {"create a security group", Lists({"create", "sg-1", "--type", "awsSecurityGroup"}), {created},
       {{"POST", kAccessList, R"([{"awsSecurityGroup":"sg-1",)" + kListGroup + "}]\n"}}, "Created new IP access list.\n"},
      {"another case of a type sends no address", Lists({"create", "10.0.0.0/24", "--type", "CIDRBlock"}), {created},
       {{"POST", kAccessList, "[{" + kListGroup + "}]\n"}}, "Created new IP access list.\n"},
      {"list with paging", Lists({"list", "--page", "2", "--limit", "5"}), {{"GET", kAccessList, {200, kEntries}}},
       {{"GET", kAccessList + "?itemsPerPage=5&pageNum=2", ""}},
       "CIDR BLOCK    AWS SECURITY GROUP\n10.0.0.0/24   N/A\n              sg-1 \n"},
      {"list by template", Lists({"ls", "-o", "go-template={{.TotalCount}}"}), {{"GET", kAccessList, {200, kEntries}}},
       {{"GET", kAccessList, ""}}, "2"},
      {"describe an address", Lists({"describe", "1.2.3.4"}),
       {{"GET", kAccessList + "/1.2.3.4", {200, R"({"ipAddress":"1.2.3.4","awsSecurityGroup":"sg-1"})"}}},
       {{"GET", kAccessList + "/1.2.3.4", ""}}, "CIDR BLOCK   SECURITY GROUP\n             sg-1 \n"},
      {"describe as json", Lists({"get", "1.2.3.4", "-o", "json"}),
       {{"GET", kAccessList + "/1.2.3.4", {200, R"({"ipAddress":"1.2.3.4","comment":"c"})"}}},
       {{"GET", kAccessList + "/1.2.3.4", ""}}, "{\n  \"comment\": \"c\",\n  \"ipAddress\": \"1.2.3.4\"\n}\n"},
      {"delete a security group", Lists({"rm", "sg-1", "--force"}), {{"DELETE", kAccessList + "/sg-1", {204, ""}}},
       {{"DELETE", kAccessList + "/sg-1", ""}}, "Project access list entry 'sg-1' deleted\n"},
      // The block is one path segment: its slash can never reach another resource.
      {"delete a CIDR block", Lists({"delete", "10.0.0.0/24", "--force"}),
       {{"DELETE", kAccessList + "/10.0.0.0%2F24", {204, ""}}}, {{"DELETE", kAccessList + "/10.0.0.0%2F24", ""}},
       "Project access list entry '10.0.0.0/24' deleted\n"},
      {"delete answered no sends nothing", Lists({"delete", "1.2.3.4"}), {}, {},
       "? Are you sure you want to delete: 1.2.3.4 (y/N) \nProject access list entry not deleted\n", 0, "", "n\n"},
  };
  // Every case runs in the one project that the fake expects.
  for (const Case& c : cases) clitest::RunCase(c, kListProject);
  // The same commands, under a profile whose service is corvane, must fail with exit code 1 and an
  // unsupported-service error, with no routes and no requests.
  for (const auto& args : {Lists({"list"}), Lists({"create", "1.2.3.4"}), Lists({"describe", "1.2.3.4"})}) {
    // args[2] is the subcommand, because Lists put the group path in args[0] and args[1]. The last
    // argument is the profile text that sets the service.
    clitest::RunCase({"corvane: " + args[2], args, {}, {}, "", 1, "Error: unsupported service: corvane\n"}, kListProject,
                     {}, "  service = \"corvane\"\n");
  }
}

}  // namespace
}  // namespace tessocli::clitest
