// Runs the whole shared compliance suite: every case's selector, document and
// expected nodes (values and normalized locations), or its rejection.
// No case is left out.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "internal/jsonpath/query.h"

namespace tessocli::jsonpath {
namespace {

// TESSOCLI_SOURCE_DIR must be defined by the build as a string literal, which is joined to the
// relative path by adjacent-literal concatenation.
const char* const kSuitePath = TESSOCLI_SOURCE_DIR "/internal/jsonpath/testdata/compliance/cts.json";

struct Outcome {
  Json values = Json::array();
  Json locations = Json::array();
};

// Both arrays are compared as whole JSON values, so order counts: a case passes only when the
// nodes come out in the listed order at the listed normalized locations.
bool Matches(const Outcome& got, const Json& values, const Json& locations) {
  return got.values == values && got.locations == locations;
}

TEST(ComplianceSuite, EveryCase) {
  std::ifstream in(kSuitePath);
  ASSERT_TRUE(in) << "cannot read " << kSuitePath;
  Json suite = Json::parse(in);
  const Json& cases = suite.at("tests");
  // Fails when the file holds 700 cases or fewer, so an empty or truncated suite cannot pass
  // without notice.
  ASSERT_GT(cases.size(), 700u);
  for (const Json& c : cases) {
    const std::string name = c.at("name");
    const std::string selector = c.at("selector");
    SCOPED_TRACE(name + "  selector: " + selector);
    auto query = Query::Parse(selector);
    if (c.value("invalid_selector", false)) {
      EXPECT_FALSE(query.has_value()) << "accepted an invalid selector";
      continue;
    }
    ASSERT_TRUE(query.has_value()) << query.error().Message();
    Outcome got;
    for (const Node& node : query->Locate(c.at("document"))) {
      got.values.push_back(*node.value);
      got.locations.push_back(node.location);
    }
    bool ok = false;
    // A case gives either one expected outcome or a list of acceptable ones, where results[i]
    // pairs with results_paths[i] and matching any one of them is enough.
    if (c.contains("result")) {
      ok = Matches(got, c.at("result"), c.at("result_paths"));
    } else {
      for (std::size_t i = 0; i < c.at("results").size() && !ok; ++i) {
        ok = Matches(got, c.at("results")[i], c.at("results_paths")[i]);
      }
    }
    EXPECT_TRUE(ok) << "got " << got.values.dump() << " at " << got.locations.dump();
  }
}

}  // namespace
}  // namespace tessocli::jsonpath
