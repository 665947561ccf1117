#include "internal/tabwriter/tabwriter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tessocli::tabwriter {
namespace {

struct Case {
  const char* name;
  const char* input;
  const char* want;
};

// Minimum width 6, padding 3, blanks: the settings of the default tables.
const Case kCases[] = {
    {"minimum width", "a\tb\n", "a     b\n"},
    {"widest cell plus padding", "ID\tNAME\nabcdefgh\tx\n", "ID         NAME\nabcdefgh   x\n"},
    {"widths count characters", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\tx\nabc\ty\n",
     "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9   x\nabc     y\n"},
    {"a line without a tab ends the block", "aaaaaaaaaa\tx\nbreak\nb\ty\n", "aaaaaaaaaa   x\nbreak\nb     y\n"},
    {"last cell of a line is no column", "a\tb\tc\nlonger\tx\n", "a        b     c\nlonger   x\n"},
    {"inner column block ends earlier", "a\tbbbbbbbb\tc\nd\te\nf\tg\th\n",
     "a     bbbbbbbb   c\nd     e\nf     g     h\n"},
    {"empty cells are padded", "\t\tx\n", "            x\n"},
    {"unterminated last line", "a\tb", "a     b"},
    {"a form feed ends the blocks", "aaaaaaaa\tx\fb\ty\n", "aaaaaaaa   x\nb     y\n"},
    {"trailing blank cell", "H\t\nv\tw\n", "H     \nv     w\n"},
};

TEST(WriterTest, Cases) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out;
    Writer writer(out, 6, 4, 3, ' ');
    writer.Write(c.input);
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(out.str(), c.want);
  }
}

TEST(WriterTest, WritesOnlyAtFlushAndSplitWritesJoin) {
  std::ostringstream out;
  Writer writer(out, 6, 4, 3, ' ');
  writer.Write("NA");
  writer.Write("ME\tVAL");
  writer.Write("UE\nlonger name\tx\nend");
  EXPECT_EQ(out.str(), "");
  ASSERT_TRUE(writer.Flush());
  EXPECT_EQ(out.str(), "NAME          VALUE\nlonger name   x\nend");
  // The buffer starts over after a flush.
  writer.Write("a\tb\n");
  ASSERT_TRUE(writer.Flush());
  EXPECT_EQ(out.str(), "NAME          VALUE\nlonger name   x\nenda     b\n");
}

TEST(WriterTest, FlushReportsAFailedStream) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  Writer writer(out, 6, 4, 3, ' ');
  writer.Write("a\tb\n");
  EXPECT_FALSE(writer.Flush());
}

}  // namespace
}  // namespace tessocli::tabwriter
