#include "internal/search/search.h"

#include <gtest/gtest.h>

namespace tessocli::search {
namespace {

TEST(SearchTest, StringInSlice) {
  EXPECT_TRUE(StringInSlice({"cloud", "cloudgov"}, "cloudgov"));
  EXPECT_FALSE(StringInSlice({"cloud"}, "Cloud"));
  EXPECT_FALSE(StringInSlice({"cloud"}, "clou"));
  EXPECT_FALSE(StringInSlice({}, ""));
}

struct Region {
  std::string Name;
  bool Default = false;
};

TEST(SearchTest, DefaultRegion) {
  EXPECT_EQ(DefaultRegion(std::vector<Region>{}), -1);
  EXPECT_EQ(DefaultRegion(std::vector<Region>{{"a"}, {"b"}}), -1);
  EXPECT_EQ(DefaultRegion(std::vector<Region>{{"a"}, {"b", true}, {"c", true}}), 1);
  EXPECT_EQ(DefaultRegion(std::vector<Region>{{"a", true}}), 0);
}

}  // namespace
}  // namespace tessocli::search
