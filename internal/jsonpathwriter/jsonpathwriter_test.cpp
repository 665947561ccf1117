/*
 * Drives Print with a fixed listing record and checks the printed text or the error message for
 * each expression. Together the cases cover singular and list output, selectors, filters,
 * functions and failures, plus a null record.
 */
#include "internal/jsonpathwriter/jsonpathwriter.h"

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal/wire/record_table.h"

namespace tessocli::jsonpathwriter {

// Item's fields appear in expressions under the lower-camel keys the tests use, such as
// diskSizeGB, with ID read as id.
TESSOCLI_WIRE_RECORD(Item,
    (std::string, ID, Key("id"))
    (std::string, Name)
    (double, DiskSizeGB)
    (bool, Paused, Send));

TESSOCLI_WIRE_RECORD(Listing,
    (std::string, Name)
    (std::int64_t, Port)
    (std::vector<double>, Sizes)
    (std::optional<std::string>, Comment, Send)
    (std::vector<Item>, Results));
TESSOCLI_WIRE_DEFINE(Item);
TESSOCLI_WIRE_DEFINE(Listing);

namespace {

// Sizes include 12000000 to show that every number becomes a double in the generic form and prints
// as 1.2e+07. The unset comment prints as <nil>.
const Listing kListing{
    "prod",
    27017,
    {2, 2.5, 12000000},
    std::nullopt,
    {{"a1", "ab", 10, false}, {"b2", "prod", 40.5, true}},
};

// A case with a null output expects failure, and its error must contain the error text.
struct Case {
  const char* expression;
  const char* output;  // nullptr: an error containing `error`
  const char* error = "";
};

TEST(JSONPathWriter, SelectorsInPrintedForm) {
  const Case cases[] = {
      // One node prints as itself.
      {"$.name", "prod\n"},
      {"$['name']", "prod\n"},
      {"$[\"port\"]", "27017\n"},
      {"$.results[0].id", "a1\n"},
      {"$.results[-1].name", "prod\n"},
      {"$.comment", "<nil>\n"},
      {"$.results[1].paused", "true\n"},
      {"$.sizes[0]", "2\n"},
      {"$.sizes[1]", "2.5\n"},
      {"$.sizes[2]", "1.2e+07\n"},
      {"$.results[0]", "map[diskSizeGB:10 id:a1 name:ab paused:false]\n"},
      // Anything that may select several nodes prints a list, even of one.
      {"$.results[*].name", "[ab prod]\n"},
      {"$.results.*.id", "[a1 b2]\n"},
      {"$.results[1:].id", "[b2]\n"},
      {"$.results[::-1].id", "[b2 a1]\n"},
      {"$.results[0,1].id", "[a1 b2]\n"},
      {"$['name','port']", "[prod 27017]\n"},
      {"$..id", "[a1 b2]\n"},
      {"$.sizes[*]", "[2 2.5 1.2e+07]\n"},
      {"$.results[?(@.diskSizeGB > 10)].name", "[prod]\n"},
      {"$.results[?@.paused == false].id", "[a1]\n"},
      {"$.results[?@.name == $.name].id", "[b2]\n"},
      {"$.results[?!(@.diskSizeGB < 20) || @.id == 'a1'].id", "[a1 b2]\n"},
      {"$.results[?@.diskSizeGB >= 10 && @.paused == true].id", "[b2]\n"},
      {"$.results[?@.paused].id", "[a1 b2]\n"},
      {"$.results[?length(@.name) == 2].id", "[a1]\n"},
      {"$.results[?match(@.id, '[a-z][0-9]')].id", "[a1 b2]\n"},
      {"$.results[?search(@.name, 'ro')].id", "[b2]\n"},
      {"$.results[?count(@.*) == 4].id", "[a1 b2]\n"},
      {"$.results[?@.missing].id", "[]\n"},
      // Failures.
      {"", nullptr, "empty jsonpath"},
      {"$.missing", nullptr, "selects nothing"},
      {"$.results[5]", nullptr, "selects nothing"},
      {"name", nullptr, "invalid jsonpath"},
      {"$.results[", nullptr, "invalid jsonpath"},
      {"$[?@.a == @.*]", nullptr, "invalid jsonpath"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    std::ostringstream out;
    auto status = Print(out, c.expression, wire::RefOf(kListing));
    if (c.output == nullptr) {
      ASSERT_FALSE(status);
      EXPECT_NE(status.error().Message().find(c.error), std::string::npos) << status.error().Message();
      // A failure must leave the output untouched.
      EXPECT_EQ(out.str(), "");
    } else {
      ASSERT_TRUE(status) << status.error().Message();
      EXPECT_EQ(out.str(), c.output);
    }
  }
}

// Output of both calls accumulates in one stream. A null record becomes the generic null and
// prints as <nil>.
TEST(JSONPathWriter, WholeValueAndAbsentValue) {
  std::ostringstream out;
  ASSERT_TRUE(Print(out, "$.port", wire::RefOf(kListing)));
  ASSERT_TRUE(Print(out, "$", wire::RefOf(static_cast<const Listing*>(nullptr))));
  EXPECT_EQ(out.str(), "27017\n<nil>\n");
}

}  // namespace
}  // namespace tessocli::jsonpathwriter
