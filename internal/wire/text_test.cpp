/*
 * Checks the default text form of parsed JSON for both the plain and the ordered JSON types,
 * covering the notation switch at 1e-4 and 1e6, null, nested lists and objects printed in key
 * order.
 */
#include "internal/wire/text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tessocli::wire {
namespace {

TEST(DefaultText, GenericValues) {
  struct Case {
    const char* json;
    const char* text;
  };
  const Case cases[] = {
      {R"("plain")", "plain"},
      {"27017", "27017"},
      {"2.5", "2.5"},
      {"1000000", "1e+06"},
      {"12000000", "1.2e+07"},
      {"0.000015", "1.5e-05"},
      {"0.0001", "0.0001"},
      {"null", "<nil>"},
      {R"([true, "a", [1]])", "[true a [1]]"},
      {R"({"b": 1, "a": {"c": null}})", "map[a:map[c:<nil>] b:1]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DefaultText(nlohmann::json::parse(c.json)), c.text) << c.json;
    EXPECT_EQ(DefaultText(nlohmann::ordered_json::parse(c.json)), c.text) << c.json;
  }
  // A float keeps its own shortest digits.
  EXPECT_EQ(FormatNumberText(0.1f), "0.1");
}

}  // namespace
}  // namespace tessocli::wire
