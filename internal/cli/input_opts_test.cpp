// A password read from a pipe: one word ending the line.
#include "internal/cli/input_opts.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tessocli::cli {
namespace {

// The second case shows that text after the newline is left alone. The third shows that end of
// input also ends the word.
TEST(ReadWordLine, TakesOneWordEndingTheLine) {
  struct Case {
    std::string input;
    std::string word;   // empty: the read fails
    std::string error;
  };
  const std::vector<Case> cases = {
      {"s3cret\n", "s3cret", ""},
      {"  s3cret  \nnext line\n", "s3cret", ""},
      {"s3cret", "s3cret", ""},
      {"", "", "unexpected end of input"},
      {"\nlater\n", "", "unexpected newline"},
      {"two words\n", "", "expected newline"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.input);
    auto word = ReadWordLine(in);
    // An empty expected word marks a failing case, so no case here can expect an empty word to
    // succeed.
    if (c.word.empty()) {
      ASSERT_FALSE(word) << c.input;
      EXPECT_EQ(word.error().Message(), c.error) << c.input;
    } else {
      ASSERT_TRUE(word) << c.input << ": " << word.error().Message();
      EXPECT_EQ(*word, c.word);
    }
  }
}

}  // namespace
}  // namespace tessocli::cli
