// The corvane `softwareComponents` command as the built program against a
// fake service that demands digest authentication.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// The server-wide versions: no project is needed or sent.
TEST(SoftwareComponents, ListPrintsOneLineOfVersions) {
  const std::string path = "/api/public/v1.0/softwareComponents/versions";
  const std::string versions =
      R"({"automationVersion":"12.0.4","automationMinimumVersion":"11.0.0","lenswayVersion":"1.21.0",)"
      R"("lenswayMinimumVersion":"1.0.0","tesseraToolsVersion":"100.6.1"})";
  const std::vector<Case> cases = {
      {"list", Under("cv", {"softwareComponents", "list"}), {{"GET", path, {200, versions}}}, {{"GET", path, ""}},
       "AUTOMATION VERSION   LENSWAY VERSION   TESSERA TOOLS VERSION\n12.0.4               1.21.0            100.6.1\n"},
      {"alias and JSON path", Under("cv", {"software-components", "ls", "-o", "json-path=$.lenswayMinimumVersion"}),
       {{"GET", path, {200, versions}}}, {{"GET", path, ""}}, "1.0.0\n"},
  };
  for (const Case& c : cases) RunCase(c, "");
}

}  // namespace
}  // namespace tessocli::clitest
