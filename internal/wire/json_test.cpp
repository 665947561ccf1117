#include "internal/wire/json.h"

#include <gtest/gtest.h>

#include "internal/wire/record.h"

namespace tessocli::wire::testing {

struct Inner {
  std::string Name;
  std::optional<std::int64_t> Count;
  bool operator==(const Inner&) const = default;
};
TESSOCLI_WIRE_DECLARE(Inner);
TESSOCLI_RECORD(Inner, TESSOCLI_FIELD(Name, "name", Omit), TESSOCLI_FIELD(Count, "count", Omit));

TEST(Json, SmokeRoundTrip) {
  Inner in{"a<b", 3};
  auto body = EncodeBody(RefOf(in));
  ASSERT_TRUE(body) << body.error().Message();
  EXPECT_EQ(*body, "{\"name\":\"a<b\",\"count\":3}\n");
  Inner out;
  ASSERT_TRUE(Decode(*body, out));
  EXPECT_EQ(out, in);
}

}  // namespace tessocli::wire::testing
