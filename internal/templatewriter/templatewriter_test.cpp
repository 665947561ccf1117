#include "internal/templatewriter/templatewriter.h"

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal/wire/record_table.h"

namespace tessocli::templatewriter {

TESSOCLI_WIRE_RECORD(Provider,
    (std::string, InstanceSizeName));

TESSOCLI_WIRE_RECORD(Row,
    (std::string, ID, Key("id"))
    (std::string, Name)
    (double, DiskSizeGB)
    (std::optional<Provider>, ProviderSettings));
TESSOCLI_WIRE_DEFINE(Provider);
TESSOCLI_WIRE_DEFINE(Row);

namespace {

const std::vector<Row> kRows{
    {"5e2211c17a3e5a48f5497de3", "ab", 2, Provider{"M10"}},
    {"5e2211c17a3e5a48f5497de4", "abcdefghij", 12000000, std::nullopt},
};

struct Case {
  const char* name;
  const char* tmpl;
  const char* want;  // nullptr: fails with `error` and writes nothing
  const char* error = "";
};

TEST(TemplateWriter, RendersThroughTheTabWriter) {
  const Case cases[] = {
      {"list table", "ID\tNAME{{range .}}\n{{.ID}}\t{{.Name}}{{end}}\n",
       "ID                         NAME\n"
       "5e2211c17a3e5a48f5497de3   ab\n"
       "5e2211c17a3e5a48f5497de4   abcdefghij\n"},
      {"narrow cells take the minimum width", "A\tB\tC\n1\t2\t3\n", "A     B     C\n1     2     3\n"},
      {"a line without a tab ends the block", "LONGER HEAD\tX\nnote\nA\tB\n",
       "LONGER HEAD   X\nnote\nA     B\n"},
      {"widths count characters, not bytes", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\tX\nabc\tY\n",
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9   X\nabc      Y\n"},
      {"numbers", "{{range .}}{{.DiskSizeGB}} {{end}}", "2 1.2e+07 "},
      {"optional record", "{{range .}}{{if .ProviderSettings}}{{.ProviderSettings.InstanceSizeName}}{{else}}-{{end}};{{end}}",
       "M10;-;"},
      {"no actions", "done\n", "done\n"},
      {"parse error", "{{range .}}", nullptr, "template: output:1"},
      {"execution error", "ID\n{{range .}}{{.Missing}}{{end}}", nullptr, "Missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out;
    auto status = Print(out, c.tmpl, wire::RefOf(kRows));
    if (c.want == nullptr) {
      ASSERT_FALSE(status);
      EXPECT_NE(status.error().Message().find(c.error), std::string::npos) << status.error().Message();
      EXPECT_EQ(out.str(), "");
    } else {
      ASSERT_TRUE(status) << status.error().Message();
      EXPECT_EQ(out.str(), c.want);
    }
  }
}

// No result, and an answer that held no record, are nothing: a table shows
// its heading alone and a field of nothing is no value, not an error.
TEST(TemplateWriter, AnAbsentResultIsNothing) {
  const std::optional<Row> none;
  const wire::Ref absent[] = {wire::Ref{}, wire::RefOf(none), wire::RefOf(static_cast<const Row*>(nullptr))};
  for (const wire::Ref& value : absent) {
    std::ostringstream out;
    ASSERT_TRUE(Print(out, "{{if .}}value{{else}}nothing{{end}} ID\tNAME{{range .}}\n{{.ID}}{{end}} {{.Name}}\n", value));
    EXPECT_EQ(out.str(), "nothing ID   NAME <no value>\n");
  }
}

// Names come from the server: an escape sequence in one must reach the
// terminal as visible text, while the template's own tabs and newlines still
// lay out the table, and the escape's width counts toward its column.
TEST(TemplateWriter, ControlCharactersFromValuesAreShownEscaped) {
  const std::vector<Row> rows{
      {"1", "\x1b]0;owned\x07\x1b[2J", 0, std::nullopt},
      {"2", "c1 \xc2\x9b" "31m\r", 0, std::nullopt},
  };
  std::ostringstream out;
  ASSERT_TRUE(Print(out, "ID\tNAME\tEND{{range .}}\n{{.ID}}\t{{.Name}}\t.{{end}}\n", wire::RefOf(rows)));
  EXPECT_EQ(out.str(),
            "ID    NAME                      END\n"
            "1     \\x1b]0;owned\\x07\\x1b[2J   .\n"
            "2     c1 \\u009b31m\\x0d          .\n");
}

// The template's own text and literals, and what functions make of literals
// alone, pass unchanged; anything that a value took part in is escaped.
TEST(TemplateWriter, OnlyWhatTheValueGaveIsEscaped) {
  const std::vector<Row> rows{{"1", "\x1b[2J", 0, std::nullopt}};
  const Case cases[] = {
      {"own text", "\x1b[1m\r{{range .}}{{end}}", "\x1b[1m\r"},
      {"literal", "{{\"\x1b[1m\"}}", "\x1b[1m"},
      {"literal through a variable", "{{$bold := \"\x1b[1m\"}}{{$bold}}", "\x1b[1m"},
      {"function of literals", "{{printf \"%c[%dm\" 27 1}}|{{or \"\" \"\x07\"}}", "\x1b[1m|\x07"},
      {"field", "{{range .}}{{.Name}}{{end}}", "\\x1b[2J"},
      {"function of a field", "{{range .}}{{printf \"\x1b%s\" .Name}}{{end}}", "\\x1b\\x1b[2J"},
      {"field through a variable", "{{range $r := .}}{{$n := $r.Name}}{{$n}}{{end}}", "\\x1b[2J"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out;
    ASSERT_TRUE(Print(out, c.tmpl, wire::RefOf(rows)));
    EXPECT_EQ(out.str(), c.want);
  }
}

// A table far longer than what the template holds before handing its text
// on: the widest cell comes last yet sets its column on every line, escapes
// come out as for the whole text, a long line before the table changes
// nothing, and an error at the very end still writes nothing.
TEST(TemplateWriter, ALongTableIsLaidOutWhole) {
  const std::string hostile = "\x1b[2J\xc3\xa9";  // shown as \x1b[2J followed by the letter, 8 wide
  std::vector<Row> rows;
  for (int i = 0; i < 20000; ++i) rows.push_back({std::to_string(i), i % 1000 == 0 ? hostile : "n", 0, std::nullopt});
  rows.push_back({"last", std::string(40, 'w'), 0, std::nullopt});
  std::string want;
  for (const Row& row : rows) {
    const bool escaped = row.Name == hostile;
    const std::string name = escaped ? "\\x1b[2J\xc3\xa9" : row.Name;
    const std::size_t width = escaped ? 8 : row.Name.size();
    want += name + std::string(43 - width, ' ') + row.ID + "\n";
  }
  const std::string tmpl = "{{range .}}{{.Name}}\t{{.ID}}\n{{end}}";
  std::ostringstream out;
  ASSERT_TRUE(Print(out, tmpl, wire::RefOf(rows)));
  EXPECT_EQ(out.str(), want);

  // The same after one line longer than the text held back.
  std::string ids;
  for (const Row& row : rows) ids += row.ID + ",";
  std::ostringstream after_long_line;
  ASSERT_TRUE(Print(after_long_line, "{{range .}}{{.ID}},{{end}}\n" + tmpl, wire::RefOf(rows)));
  EXPECT_EQ(after_long_line.str(), ids + "\n" + want);

  std::ostringstream failed;
  EXPECT_FALSE(Print(failed, tmpl + "{{.Missing}}", wire::RefOf(rows)));
  EXPECT_EQ(failed.str(), "");
}

// Lines without a tab go out as they are made: an error after many of them
// keeps what was written, whole lines only, and drops what is still held.
TEST(TemplateWriter, AnErrorKeepsWhatWasWritten) {
  std::vector<Row> rows;
  std::string ids;
  for (int i = 0; i < 20000; ++i) {
    rows.push_back({std::to_string(i), "n", 0, std::nullopt});
    ids += rows.back().ID + "\n";
  }
  std::ostringstream out;
  EXPECT_FALSE(Print(out, "{{range .}}{{.ID}}\n{{end}}A\tB\n{{.Missing}}", wire::RefOf(rows)));
  const std::string written = out.str();
  EXPECT_FALSE(written.empty());
  EXPECT_TRUE(written.ends_with('\n'));
  EXPECT_TRUE(ids.starts_with(written));
}

}  // namespace
}  // namespace tessocli::templatewriter
