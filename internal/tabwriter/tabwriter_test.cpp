#include "internal/tabwriter/tabwriter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <utility>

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
    {"an empty line ends the block", "aaaaaaaa\tx\n\nb\ty\n", "aaaaaaaa   x\n\nb     y\n"},
    // Each byte of a sequence cut short or left unfinished counts as one.
    {"invalid sequences", "\xc3x\t1\n\xe2\x82\t2\n\x80\x80\t3\nabcdef\t4\n",
     "\xc3x       1\n\xe2\x82       2\n\x80\x80       3\nabcdef   4\n"},
};

// Whole, and one byte at a time: a cell or a character split between writes
// counts as the same.
TEST(WriterTest, Cases) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::ostringstream whole, bytes;
    Writer whole_writer(whole, 6, 4, 3, ' '), bytes_writer(bytes, 6, 4, 3, ' ');
    ASSERT_TRUE(whole_writer.Write(c.input));
    for (const char* p = c.input; *p != '\0'; ++p) ASSERT_TRUE(bytes_writer.Write(std::string_view(p, 1)));
    ASSERT_TRUE(whole_writer.Flush());
    ASSERT_TRUE(bytes_writer.Flush());
    EXPECT_EQ(whole.str(), c.want);
    EXPECT_EQ(bytes.str(), c.want);
  }
}

// Lines that a later line may widen are held; a line without a tab, or a
// form feed, writes them and itself at once; the line being written waits
// for its end.
TEST(WriterTest, WritesWhatALineWithoutATabEnds) {
  std::ostringstream out;
  Writer writer(out, 6, 4, 3, ' ');
  const std::pair<const char*, const char*> steps[] = {
      {"NA", ""},
      {"ME\tVAL", ""},
      {"UE\nlonger name\tx\nend", ""},
      {"\nnext", "NAME          VALUE\nlonger name   x\nend\n"},
      {"\tv\f", "NAME          VALUE\nlonger name   x\nend\nnext   v\n"},
      {"a\tb\n", "NAME          VALUE\nlonger name   x\nend\nnext   v\n"},
  };
  for (const auto& [text, written] : steps) {
    ASSERT_TRUE(writer.Write(text));
    EXPECT_EQ(out.str(), written) << "after " << text;
  }
  ASSERT_TRUE(writer.Flush());
  EXPECT_EQ(out.str(), "NAME          VALUE\nlonger name   x\nend\nnext   v\na     b\n");
}

// Cells longer than the pieces the text is held in come out whole, and
// their width sets the column.
TEST(WriterTest, LongCells) {
  const std::string long_cell(200000, 'w');
  std::ostringstream out;
  Writer writer(out, 6, 4, 3, ' ');
  ASSERT_TRUE(writer.Write("a\t" + long_cell + "\tz\n" + long_cell + "\ty\n" + long_cell + "\n"));
  ASSERT_TRUE(writer.Flush());
  EXPECT_EQ(out.str(), "a" + std::string(200002, ' ') + long_cell + "   z\n" + long_cell + "   y\n" + long_cell + "\n");
}

TEST(WriterTest, ReportsAFailedStream) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  Writer writer(out, 6, 4, 3, ' ');
  EXPECT_FALSE(writer.Write("a\tb\nc\n"));
  EXPECT_FALSE(writer.Flush());
}

}  // namespace
}  // namespace tessocli::tabwriter
