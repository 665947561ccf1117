/*
 * Table test of GenerateAliases: each case gives a group name, its extras, and the exact ordered
 * alias list expected.
 */
#include "internal/cli/aliases.h"

#include <gtest/gtest.h>

namespace tessocli::cli {
namespace {

TEST(GenerateAliasesTest, FormsOfGroupNames) {
  using V = std::vector<std::string>;
  // want is compared as a vector, in order. A change in the order in which forms are appended
  // fails the test even when the set of forms is the same.
  struct Case {
    const char* name;
    V extras;
    V want;
  };
  // Among the cases, names whose forms all equal the name, such as "s3", "sync" and "ldap", expect
  // no aliases. "cirra" expects only its extra, and "aws" yields the singular "aw" just as any
  // plural would.
  for (const Case& c : {
           // "clusters" is already lower-case and has no capital to dash, so only its singular
           // appears.
           Case{"clusters", {}, {"cluster"}},
           Case{"maintenanceWindows",
                {},
                {"maintenancewindows", "maintenance-windows", "maintenanceWindow",
                 "maintenancewindow", "maintenance-window"}},
           Case{"organizations", {"orgs", "org"}, {"organization", "orgs", "org"}},
           Case{"serverType", {}, {"servertype", "server-type"}},
           Case{"databases", {}, {"database"}},
           Case{"processes", {}, {"process"}},
           Case{"indexes", {}, {"index"}},
           Case{"dataLakes",
                {},
                {"datalakes", "data-lakes", "dataLake", "datalake", "data-lake"}},
           Case{"onlineArchives",
                {},
                {"onlinearchives", "online-archives", "onlineArchive", "onlinearchive",
                 "online-archive"}},
           Case{"liveMigrations",
                {},
                {"livemigrations", "live-migrations", "liveMigration", "livemigration",
                 "live-migration"}},
           Case{"featurePolicies",
                {},
                {"featurepolicies", "feature-policies", "featurePolicy", "featurepolicy",
                 "feature-policy"}},
           Case{"customDns",
                {},
                {"customdns", "custom-dns", "customDn", "customdn", "custom-dn"}},
           Case{"aws", {}, {"aw"}},
           Case{"s3", {}, {}},
           Case{"sync", {}, {}},
           Case{"ldap", {}, {}},
           Case{"config", {}, {}},
           Case{"cirra", {"x"}, {"x"}},
       }) {
    // The name is streamed into the failure message so that a mismatch shows which case failed.
    EXPECT_EQ(GenerateAliases(c.name, c.extras), c.want) << c.name;
  }
}

}  // namespace
}  // namespace tessocli::cli
