// Joining privileges by action and merging them with a stored role.
#include <gtest/gtest.h>

#include "internal/cli/cirra/customdbroles/customdbroles.h"

namespace tessocli::cirra::customdbroles {
namespace {

tesseracirra::Resource On(std::string db) { return {.DB = std::move(db)}; }
tesseracirra::Action Act(std::string name, std::vector<tesseracirra::Resource> resources) {
  return {.Action = std::move(name), .Resources = std::move(resources)};
}

TEST(JoinActions, RepeatedNamePutsItsResourcesFirst) {
  const auto joined = joinActions({Act("FIND", {On("a")}), Act("FIND", {On("b")}),
                                   Act("INSERT", {{.Cluster = true}})});
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_EQ(joined[0], Act("FIND", {On("b"), On("a")}));
  EXPECT_EQ(joined[1], Act("INSERT", {{.Cluster = true}}));
}

TEST(AppendActions, NewActionsTakeStoredResourcesThenUnmatchedStoredFollow) {
  const auto merged = appendActions({Act("INSERT", {On("db2")}), Act("FIND", {On("db3")})},
                                    {Act("INSERT", {On("db1")})});
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0], Act("INSERT", {On("db1"), On("db2")}));
  EXPECT_EQ(merged[1], Act("FIND", {On("db3")}));
}

TEST(AppendActions, LastStoredActionOfANameIsKept) {
  const auto merged = appendActions({Act("FIND", {On("x")}), Act("FIND", {On("y")})}, {Act("FIND", {On("n")})});
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_EQ(merged[0], Act("FIND", {On("n"), On("y")}));
}

}  // namespace
}  // namespace tessocli::cirra::customdbroles
