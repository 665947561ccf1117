/*
 * Table test of EscapeControls covering kept layout characters and backslashes, C0 controls and
 * DEL, an embedded NUL, C1 code points, multibyte UTF-8 kept whole, stray or cut bytes, and empty
 * input.
 */
#include "internal/termsafe/termsafe.h"

#include <gtest/gtest.h>

namespace tessocli::termsafe {
namespace {

TEST(EscapeControls, ControlsBecomeVisibleWhileTextLayoutAndUnicodeStay) {
  struct Case {
    std::string in, want;
  };
  const Case cases[] = {
      {"plain name\twith tab\nand newline", "plain name\twith tab\nand newline"},
      {"back\\slash \"quoted\"", "back\\slash \"quoted\""},
      {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"over\rwrite\b\x0b\x0c\x7f", "over\\x0dwrite\\x08\\x0b\\x0c\\x7f"},
      {"csi \xc2\x9b" "31m, nel \xc2\x85", "csi \\u009b31m, nel \\u0085"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xc2\xa0", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xc2\xa0"},
      {"raw \x9b" "31m, cut \xe2\x82", "raw \\x9b31m, cut \\xe2\\x82"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeControls(c.in), c.want) << c.in;
}

}  // namespace
}  // namespace tessocli::termsafe
