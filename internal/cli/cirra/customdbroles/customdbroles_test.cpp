// Joining privileges by action and merging them with a stored role.
#include <gtest/gtest.h>

#include "internal/cli/cirra/customdbroles/customdbroles.h"

namespace tessocli::cirra::customdbroles {
namespace {

// A resource with only its DB set.
tesseracirra::Resource On(std::string db) { return {.DB = std::move(db)}; }
tesseracirra::Action Act(std::string name, std::vector<tesseracirra::Resource> resources) {
  return {.Action = std::move(name), .Resources = std::move(resources)};
}

// FIND a is stored first, FIND b is a repeat and goes before a, and INSERT keeps its own slot as
// the second distinct name.
TEST(JoinActions, RepeatedNamePutsItsResourcesFirst) {
  const auto joined = joinActions({Act("FIND", {On("a")}), Act("FIND", {On("b")}),
                                   Act("INSERT", {{.Cluster = true}})});
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_EQ(joined[0], Act("FIND", {On("b"), On("a")}));
  EXPECT_EQ(joined[1], Act("INSERT", {{.Cluster = true}}));
}

// The added INSERT db1 takes the stored INSERT's db2 after its own resource. The stored FIND
// matches nothing added and follows.
TEST(AppendActions, NewActionsTakeStoredResourcesThenUnmatchedStoredFollow) {
  const auto merged = appendActions({Act("INSERT", {On("db2")}), Act("FIND", {On("db3")})},
                                    {Act("INSERT", {On("db1")})});
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0], Act("INSERT", {On("db1"), On("db2")}));
  EXPECT_EQ(merged[1], Act("FIND", {On("db3")}));
}

// A role may hold one action several times, each on its own resources:
// appending keeps every one of them.
TEST(AppendActions, EveryStoredEntryOfANameIsKept) {
  // Each case pairs a stored role and added actions with the expected merge.
  struct Case {
    std::string name;
    std::vector<tesseracirra::Action> stored, added, merged;
  };
  const std::vector<Case> cases = {
      {"a new action of the repeated name",
       {Act("FIND", {On("db1")}), Act("INSERT", {On("z")}), Act("FIND", {On("db2")})},
       {Act("FIND", {On("n")})},
       {Act("FIND", {On("n"), On("db1"), On("db2")}), Act("INSERT", {On("z")})}},
      {"the repeated name left alone",
       {Act("FIND", {On("db1")}), Act("FIND", {On("db2")})},
       {Act("INSERT", {On("n")})},
       {Act("INSERT", {On("n")}), Act("FIND", {On("db1"), On("db2")})}},
  };
  // The case name is streamed into the failure message so a failing case can be told apart.
  for (const Case& c : cases) EXPECT_EQ(appendActions(c.stored, c.added), c.merged) << c.name;
}

}  // namespace
}  // namespace tessocli::cirra::customdbroles
