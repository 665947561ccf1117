// The manager groups each root offers, and the trees built from them.

#include "internal/cli/corvane/groups.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "internal/cli/ambrel/ambrel.h"
#include "internal/cli/corvane/corvane.h"
#include "internal/cmdline/command.h"

namespace tessocli::corvane {
namespace {

using Names = std::vector<std::string_view>;

TEST(ManagerGroups, AmbrelOffersCorvanesGroupsButTheServerAdministration) {
  const Names corvane = {"clusters", "alerts", "backups", "servers", "automation", "security",
                         "dbusers", "owner", "events", "monitoring", "processes", "metrics",
                         "logs", "agents", "diagnoseArchives", "maintenanceWindows", "performanceAdvisor",
                         "versionManifest", "admin", "softwareComponents", "featurePolicies", "serverUsage",
                         "liveMigrations"};
  const Names ambrel = {"clusters", "alerts", "backups", "servers", "automation", "security",
                        "dbusers", "events", "monitoring", "processes", "metrics", "logs",
                        "agents", "maintenanceWindows", "performanceAdvisor", "featurePolicies", "liveMigrations"};
  EXPECT_EQ(ManagerGroupNames(Tree::kCorvane), corvane);
  EXPECT_EQ(ManagerGroupNames(Tree::kAmbrel), ambrel);
}

// Each root holds the groups written so far, in the order of its list, and a
// second build of either tree shares no command with the first.
TEST(ManagerGroups, EachBuildAddsNewGroupsInListOrder) {
  struct Case {
    std::string_view root;
    std::unique_ptr<cmdline::Command> (*build)();
    Tree tree;
  };
  for (const Case& c :
       {Case{"corvane", corvane::Builder, Tree::kCorvane}, Case{"ambrel", ambrel::Builder, Tree::kAmbrel}}) {
    SCOPED_TRACE(c.root);
    auto first = c.build();
    auto second = c.build();
    ASSERT_EQ(first->Commands().size(), second->Commands().size());
    const Names listed = ManagerGroupNames(c.tree);
    auto next = listed.begin();
    for (size_t i = 0; i < first->Commands().size(); ++i) {
      const cmdline::Command& group = *first->Commands()[i];
      next = std::find(next, listed.end(), group.Name());
      ASSERT_NE(next, listed.end()) << group.Name() << " is not listed, or out of order";
      ++next;
      EXPECT_NE(&group, second->Commands()[i].get());
    }
  }
}

}  // namespace
}  // namespace tessocli::corvane
