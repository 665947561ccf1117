/*
 * Checks the text template engine against fixed data. A table of cases parses each text as
 * template "t", runs it on a named fixture, and compares either the whole output or a substring of
 * the error; the cases cover parsing, printed forms of values, control flow, functions and the
 * program's own table templates. Record implements Value with named fields so that optional and
 * pointer records can be tried, and Owner and ApiKey build them. Further tests pin the shortest
 * float forms, the alignment the tab writer gives a rendered table, and the streaming Execute that
 * hands text to a sink and stops on the sink's error.
 */
#include "internal/texttemplate/template.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "internal/tabwriter/tabwriter.h"
#include "internal/texttemplate/format.h"
#include "internal/texttemplate/json_value.h"

namespace tessocli::texttemplate {
namespace {

// A record with named fields, as wire records present themselves.
class Record final : public Value {
 public:
  // Keeps the fields in the given order. Field scans them and returns the first match, or nullptr
  // for an unknown name; the "unknown record field" case expects that to surface as "can't
  // evaluate field Nope in type CreateUserResponse".
  Record(std::string type, bool pointer, std::vector<std::pair<std::string, ValuePtr>> fields)
      : type_(std::move(type)), pointer_(pointer), fields_(std::move(fields)) {}
  Kind kind() const override { return Kind::Record; }
  ValuePtr Field(std::string_view name) const override {
    for (const auto& [field, value] : fields_) {
      if (field == name) return value;
    }
    return nullptr;
  }
  // Gives the values in declared order without their names, and the "records" case expects this
  // order in the printed form "{pub priv}".
  std::vector<ValuePtr> Fields() const override {
    std::vector<ValuePtr> values;
    for (const auto& field : fields_) values.push_back(field.second);
    return values;
  }
  // A pointer record's type name gains a leading "*", so the APIKey record reports "*APIKey". With
  // IsPointer true, the "records" case expects printf %v to print "&{pub priv}" while a plain
  // action prints "{pub priv}".
  std::string TypeName() const override { return (pointer_ ? "*" : "") + type_; }
  bool IsPointer() const override { return pointer_; }

 private:
  std::string type_;
  bool pointer_;
  std::vector<std::pair<std::string, ValuePtr>> fields_;
};

// Builds a pointer record with two text fields. With both texts empty it is the owner-empty-key
// fixture, whose key the "record truth" case expects to test false.
ValuePtr ApiKey(std::string public_key, std::string private_key) {
  return std::make_shared<Record>("APIKey", true,
                                  std::vector<std::pair<std::string, ValuePtr>>{
                                      {"PublicKey", MakeString(std::move(public_key))},
                                      {"PrivateKey", MakeString(std::move(private_key))}});
}

// Builds a non-pointer record whose Created is a nil typed "*SnapshotTimestamp" and whose Count is
// zero, so cases can reach a field through an absent optional record. Only the programmatic key
// differs between the three owner fixtures.
ValuePtr Owner(ValuePtr programmatic_key) {
  return std::make_shared<Record>(
      "CreateUserResponse", false,
      std::vector<std::pair<std::string, ValuePtr>>{
          {"APIKey", MakeString("personal")},
          {"ProgrammaticAPIKey", std::move(programmatic_key)},
          {"Created", MakeNil("*SnapshotTimestamp")},
          {"Count", MakeInt(0)}});
}

// Builds every fixture once, on first call, in a function-local static that all cases share.
// Case.data names a key here, and at() throws on an unknown one. The JSON is parsed as
// ordered_json, so "Map" keeps "b" before "a", and the sorted "a:1 b:2" that the cases expect must
// come from the engine.
const std::map<std::string, ValuePtr>& Fixtures() {
  static const std::map<std::string, ValuePtr> fixtures{
      {"json", FromJson(nlohmann::ordered_json::parse(R"({
         "Name": "n", "Count": 2, "Ratio": 2.5, "Big": 12000000.0, "Small": 0.00001,
         "Flag": true, "Null": null, "List": ["a", "b"], "Empty": [], "Nums": [0, 1, 2, 3, 4],
         "Map": {"b": 2, "a": 1}, "Nested": {"Inner": {"X": "deep"}},
         "Indexes": [{"ID": "i1", "Namespace": "db.c", "Index": [{"a": 1}, {"b": -1}]}]
       })"))},
      {"profiles", FromJson(nlohmann::ordered_json::parse(R"(["default", "e2e"])"))},
      {"settings", FromJson(nlohmann::ordered_json::parse(R"({"service": "cirra", "output": "json"})"))},
      {"role", FromJson(nlohmann::ordered_json::parse(R"({"RoleName": "r", "Actions": [
         {"Action": "FIND", "Resources": [
           {"DB": "d", "Collection": "c", "Cluster": false},
           {"DB": "", "Collection": "", "Cluster": true}]}]})"))},
      {"owner", Owner(ApiKey("pub", "priv"))},
      {"owner-without-key", Owner(MakeNil("*APIKey"))},
      {"owner-empty-key", Owner(ApiKey("", ""))},
  };
  return fixtures;
}

// One table case. When error is empty the run must succeed and print exactly want; otherwise it
// must fail with a message containing error, and want is not read.
struct Case {
  const char* name;
  const char* text;
  const char* data;
  const char* want;   // expected output when error is empty
  const char* error;  // expected substring of the error, or empty
};

// Puts 2000 nested parentheses around one constant, which the table expects to fail with "max
// expression depth exceeded".
const std::string kDeeplyNested = "{{" + std::string(2000, '(') + "1" + std::string(2000, ')') + "}}";

// Concatenates text times times, and a zero or negative count gives an empty text.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}
// Recursion through deeply nested conditions: stopped before the stack ends.
const std::string kDeepRecursion = "{{define \"r\"}}" + Repeat("{{if true}}", 900) + "{{template \"r\" .}}" +
                                   Repeat("{{end}}", 900) + "{{end}}{{template \"r\" .}}";

// Worked examples from the table follow. In "trim markers", "{{- " drops the blank and newline
// before it and " -}}" drops those after it, giving "x" + "n" + "y". "{{-3}}" has no blank after
// the dash, so it is the number -3. In "and, or, not", {{or 1 .Null.X}} prints 1 without the nil
// error, since or stops at its first true argument. Widths are bounded: "%*d" with 2147483648
// yields a text of length 1000000, and "%-*d|" with 99999999 yields 1000001, the padded number
// plus the bar.
const Case kCases[] = {
    // text, comments, trim markers and literals
    {"plain text", "no actions\n", "json", "no actions\n", ""},
    {"comment", "a {{/* c */}} b", "json", "a  b", ""},
    {"trimmed comment", "a  {{- /* c */ -}}  b", "json", "ab", ""},
    {"trim markers", "x \n {{- .Name -}} \n y|{{.Name\n-}}  z", "json", "xny|nz", ""},
    {"minus number is no trim", "{{-3}}", "json", "-3", ""},
    {"literals", "{{1.5}} {{0x1F}} {{1e3}} {{0o17}} {{1_000}} {{'a'}} {{true}} {{`r\\n`}} {{\"\\u00e9\\t\"}}",
     "json", "1.5 31 1000 15 1000 97 true r\\n \xc3\xa9\t", ""},
    // values and their printed forms
    {"number forms", "{{.Count}} {{.Ratio}} {{.Big}} {{.Small}}", "json", "2 2.5 1.2e+07 1e-05", ""},
    {"absent values", "{{.Missing}} {{.Null}} {{.Missing.Deeper}}", "json", "<no value> <nil> <no value>", ""},
    {"composites", "{{.List}} {{.Map}} {{.Flag}} {{.Nested.Inner.X}}", "json", "[a b] map[a:1 b:2] true deep", ""},
    {"records", "{{.APIKey}} {{.ProgrammaticAPIKey.PublicKey}} {{.ProgrammaticAPIKey}} {{printf \"%v\" .ProgrammaticAPIKey}}",
     "owner", "personal pub {pub priv} &{pub priv}", ""},
    {"absent optional record prints nil", "{{.ProgrammaticAPIKey}}", "owner-without-key", "<nil>", ""},
    {"record truth", "{{if .ProgrammaticAPIKey}}key{{else}}none{{end}} {{if .}}full{{end}}", "owner-empty-key",
     "none full", ""},
    {"field of a text", "{{.Name.X}}", "json", "",
     "template: t:1:2: executing \"t\" at <.Name.X>: can't evaluate field X in type string"},
    {"field of null", "{{.Null.X}}", "json", "", "nil pointer evaluating interface {}.X"},
    {"field through absent optional record", "{{.Created.Date}}", "owner", "",
     "nil pointer evaluating *SnapshotTimestamp.Date"},
    {"unknown record field", "{{.Nope}}", "owner", "", "can't evaluate field Nope in type CreateUserResponse"},
    // control structures and variables
    {"else if chain", "{{if eq .Count 1}}one{{else if eq .Count 2}}two{{else}}many{{end}}", "json", "two", ""},
    {"else branch", "{{if .Missing}}a{{else if .Null}}b{{else}}c{{end}}", "json", "c", ""},
    {"range index and element", "{{range $i, $e := .List}}{{$i}}={{$e}};{{end}}", "json", "0=a;1=b;", ""},
    {"range one variable", "{{range $e := .List}}{{$e}}{{end}}", "json", "ab", ""},
    {"range map in key order", "{{range $k, $v := .Map}}{{$k}}:{{$v}} {{end}}", "json", "a:1 b:2 ", ""},
    {"range else", "{{range .Empty}}x{{else}}none{{end}}{{range .Missing}}x{{else}}!{{end}}", "json", "none!", ""},
    {"break and continue",
     "{{range .Nums}}{{if eq . 3}}{{break}}{{end}}{{if eq . 1}}{{continue}}{{end}}{{.}}{{end}}", "json", "02", ""},
    {"range over an integer", "{{range 3}}{{.}}{{end}}", "json", "012", ""},
    {"range over a text", "{{range .Name}}{{end}}", "json", "", "range can't iterate over n"},
    {"root variable in range", "{{range .List}}{{$.Name}}{{end}}", "json", "nn", ""},
    {"assignment reaches the outer variable", "{{$x := 1}}{{if true}}{{$x = 2}}{{$y := 3}}{{end}}{{$x}}", "json",
     "2", ""},
    {"variables end with their block", "{{if true}}{{$y := 3}}{{end}}{{$y}}", "json", "",
     "template: t:1: undefined variable \"$y\""},
    {"with and else with", "{{with .Missing}}x{{else with .Name}}{{.}}{{end}} {{with .Nested.Inner}}{{.X}}{{end}}",
     "json", "n deep", ""},
    {"define, template and block",
     "{{define \"T\"}}[{{.}}]{{end}}{{template \"T\" .Name}}{{block \"B\" .Count}}<{{.}}>{{end}}", "json",
     "[n]<2>", ""},
    {"undefined template", "{{template \"nope\"}}", "json", "", "template \"nope\" not defined"},
    {"endless recursion", "{{define \"r\"}}{{template \"r\" .}}{{end}}{{template \"r\" .}}", "json", "",
     "exceeded maximum template depth"},
    {"endless recursion through nested conditions", kDeepRecursion.c_str(), "json", "",
     "exceeded maximum template depth"},
    // pipelines and functions
    {"pipelines", "{{.Name | printf \"%s!\"}} {{\"x\" | printf \"%s-%s\" \"y\"}} {{len .List | printf \"%03d\"}}",
     "json", "n! y-x 002", ""},
    {"and, or, not", "{{and 1 0 \"x\"}} {{or 0 \"\" \"y\"}} {{and .Missing .Name}} {{not .Missing}} {{or 1 .Null.X}}",
     "json", "0 y <no value> true 1", ""},
    {"comparisons",
     "{{eq .Count 2}} {{eq \"a\" \"b\" \"a\"}} {{ne 1 2}} {{lt 1 2}} {{le 2 2}} {{gt 1.5 2.5}} {{ge \"b\" \"a\"}}",
     "json", "true true true true true false true", ""},
    {"comparing int and float", "{{lt 1 1.5}}", "json", "",
     "executing \"t\" at <lt 1 1.5>: error calling lt: incompatible types for comparison"},
    {"comparing lists", "{{eq .List .List}}", "json", "", "error calling eq: non-comparable type"},
    {"ordering booleans", "{{lt true false}}", "json", "", "invalid type for comparison"},
    {"len, index, slice",
     "{{len .List}} {{len .Name}} {{index .List 1}} {{index .Map \"b\"}} {{index .Map \"zz\"}} {{slice .List 1}} "
     "{{slice \"hello\" 1 3}}",
     "json", "2 1 b 2 <nil> [b] el", ""},
    {"index out of range", "x\n  {{index .List 7}}", "json", "",
     "template: t:2:4: executing \"t\" at <index .List 7>: error calling index: index out of range: 7"},
    {"bad slice", "{{slice .List 2 1}}", "json", "", "invalid slice index: 2 > 1"},
    {"len of a number", "{{len 3}}", "json", "", "len of type int"},
    {"print and println", "{{print 1 2 \"a\" \"b\" 3}}|{{println 1 \"a\"}}", "json", "1 2ab3|1 a\n", ""},
    {"printf integers and flags", "{{printf \"%5d|%-5d|%05d|%+d|% d|%x|%X|%o|%c|%q|%%\" 42 42 42 42 42 255 255 8 65 \"hi\"}}",
     "json", "   42|42   |00042|+42| 42|ff|FF|10|A|\"hi\"|%", ""},
    {"printf floats", "{{printf \"%.2f|%8.3f|%e|%g|%v|%-8.1f|%+.1e|%G\" 3.14159 2.5 1234.5678 0.000012 12000000.0 1.26 12345.0 1e-7}}",
     "json", "3.14|   2.500|1.234568e+03|1.2e-05|1.2e+07|1.3     |+1.2e+04|1E-07", ""},
    {"printf texts", "{{printf \"%s|%7s|%-4s|%.2s|%x|%t|%v\" \"ok\" \"right\" \"l\" \"abc\" \"hi\" true .List}}", "json",
     "ok|  right|l   |ab|6869|true|[a b]", ""},
    {"printf argument faults", "{{printf \"%d %d\" 1}} {{printf \"%d\" \"x\"}} {{printf \"%d\" 1 2}}", "json",
     "1 %!d(MISSING) %!d(string=x) 1%!(EXTRA int=2)", ""},
    {"printf argument indexes and star widths",
     "{{printf \"%[2]s %[1]s|%*d|%[3]d|%[5]d\" \"a\" \"b\" 1}}|{{printf \"%*d|%-*d|%.*d\" 4 7 -3 1 2 3}}", "json",
     "b a|%!(BADWIDTH)1|1|%!d(BADINDEX)|   7|1  |03", ""},
    {"printf widths and precisions are bounded",
     "{{len (printf \"%*d\" 2147483648 1)}} {{len (printf \"%*d\" -9223372036854775807 1)}} "
     "{{len (printf \"%-*d|\" 99999999 1)}} {{len (printf \"%.*d\" 99999999 1)}} {{len (printf \"%99999999d\" 1)}}",
     "json", "1000000 1000000 1000001 1000000 1000000", ""},
    {"printf prints long floats whole", "{{len (printf \"%.600f\" 1.5)}} {{len (printf \"%.1f\" 1e300)}}", "json",
     "602 303", ""},
    {"printf needs a format", "{{printf 1}}", "json", "", "wrong type for value; expected string; got int"},
    {"escapers",
     "{{html \"<a href='x'>&\\\"</a>\"}} {{js \"it's \\\"q\\\" <b>=\\n\"}} {{urlquery \"a b&c=d/\xc3\xa9\"}}", "json",
     "&lt;a href=&#39;x&#39;&gt;&amp;&#34;&lt;/a&gt; it\\'s \\\"q\\\" \\u003Cb\\u003E\\u003D\\u000A a+b%26c%3Dd%2F%C3%A9",
     ""},
    {"arguments to a constant", "{{3 4}}", "json", "", "can't give argument to non-function 3"},
    {"wrong argument count", "{{not 1 2}}", "json", "", "wrong number of args for not: want 1 got 2"},
    // parse errors
    {"unclosed action", "{{.Name", "json", "", "template: t:1: unclosed action"},
    {"missing end", "{{if .Name}}", "json", "", "template: t:1: unexpected EOF"},
    {"stray else", "a\n{{else}}", "json", "", "template: t:2: unexpected {{else}}"},
    {"unknown function", "{{nofunc 1}}", "json", "", "function \"nofunc\" not defined"},
    {"break outside range", "{{break}}", "json", "", "{{break}} outside {{range}}"},
    {"unterminated string", "{{\"abc}}", "json", "", "unterminated quoted string"},
    {"constant in a later stage", "{{.Name | 3}}", "json", "", "non executable command in pipeline stage 2"},
    {"nesting without end", kDeeplyNested.c_str(), "json", "", "max expression depth exceeded"},
    {"duplicate definition", "{{define \"a\"}}x{{end}}{{define \"a\"}}y{{end}}", "json", "",
     "multiple definition of template"},
    // the program's own default templates
    {"profile list", "PROFILE NAME{{range .}}\n{{.}}{{end}}\n", "profiles", "PROFILE NAME\ndefault\ne2e\n", ""},
    {"profile settings", "SETTING\tVALUE{{ range $key, $value := . }}\n{{$key}}\t{{$value}}{{end}}\n", "settings",
     "SETTING\tVALUE\noutput\tjson\nservice\tcirra\n", ""},
    {"owner with programmatic key",
     "Owner successfully created.\n{{if .APIKey}}Personal API Key: {{.APIKey}}{{end}}\n{{- if .ProgrammaticAPIKey}}\n"
     "Public API Key: {{.ProgrammaticAPIKey.PublicKey}}\nPrivate API Key: {{.ProgrammaticAPIKey.PrivateKey}}\n{{- end}}\n",
     "owner", "Owner successfully created.\nPersonal API Key: personal\nPublic API Key: pub\nPrivate API Key: priv\n", ""},
    {"owner without programmatic key",
     "Owner successfully created.\n{{if .APIKey}}Personal API Key: {{.APIKey}}{{end}}\n{{- if .ProgrammaticAPIKey}}\n"
     "Public API Key: {{.ProgrammaticAPIKey.PublicKey}}\nPrivate API Key: {{.ProgrammaticAPIKey.PrivateKey}}\n{{- end}}\n",
     "owner-without-key", "Owner successfully created.\nPersonal API Key: personal\n", ""},
    {"custom role table",
     "NAME\tACTION\tDB\tCOLLECTION\tCLUSTER {{- $roleName := .RoleName }} {{range .Actions}} \n"
     "{{- $actionName := .Action }} {{- range .Resources}}\n{{ $roleName }}\t{{ $actionName }}"
     "{{if .DB }}\t{{ .DB }}{{else}}\tN/A{{end}}{{if .Collection }}\t{{ .Collection }}{{else if .Cluster}}\tN/A"
     "{{else}}\tALL COLLECTIONS{{end}}{{if .Cluster}}\t{{ .Cluster }}{{else}}\tN/A\t{{end}}{{end}}{{end}}\n",
     "role", "NAME\tACTION\tDB\tCOLLECTION\tCLUSTER \nr\tFIND\td\tc\tN/A\t\nr\tFIND\tN/A\tN/A\ttrue\n", ""},
    {"suggested indexes",
     "ID\tNAMESPACE\tSUGGESTED INDEX{{range .Indexes}}  \n{{ .ID }}\t{{ .Namespace}}\t{ {{range $i, $element := .Index}}"
     "{{range $key, $value := .}}{{if $i}}, {{end}}{{ $key }}: {{ $value }}{{end}}{{end}} }{{end}}\n",
     "json", "ID\tNAMESPACE\tSUGGESTED INDEX  \ni1\tdb.c\t{ a: 1, b: -1 }\n", ""},
};

// Parse errors become a Status through Fail so that both kinds of failure go through the same
// check below, and SCOPED_TRACE tags every failure with the case name.
TEST(TemplateTest, Cases) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string out;
    Status status = Ok();
    auto parsed = Template::Parse("t", c.text);
    if (parsed) {
      status = parsed->Execute(out, Fixtures().at(c.data));
    } else {
      status = Fail(parsed.error());
    }
    // An ASSERT inside the loop returns from the whole test, so a case that succeeds when it
    // should fail hides every later case.
    if (*c.error != '\0') {
      ASSERT_FALSE(status) << "output: " << out;
      // Matches a substring, so a case can name just the part of the message it cares about, while
      // others give the full "template: t:LINE:COL" prefix.
      EXPECT_NE(status.error().Message().find(c.error), std::string::npos) << status.error().Message();
      continue;
    }
    // Here too, the first unexpected failure ends the test and prints its message.
    ASSERT_TRUE(status) << status.error().Message();
    EXPECT_EQ(out, c.want);
  }
}

// Pins the form used to print floats. Per these cases it is the shortest text that reads back to
// the same double: plain from 0.0001 to below 1e+06, and in exponent form outside that range with
// at least two exponent digits, as in 1.5e-05.
TEST(TemplateTest, ShortestFloatForms) {
  const std::pair<double, const char*> cases[] = {
      {2, "2"},         {2.5, "2.5"},     {12000000, "1.2e+07"}, {27017, "27017"}, {1000000, "1e+06"},
      {1.5e-5, "1.5e-05"}, {0.0001, "0.0001"}, {-0.5, "-0.5"},   {123456, "123456"}, {0.1 + 0.2, "0.30000000000000004"},
  };
  for (const auto& [value, want] : cases) EXPECT_EQ(FormatFloat(value), want) << value;
  // 0.1f widens to a double that is not exactly 0.1, yet the call with true is expected to still
  // print 0.1.
  EXPECT_EQ(FormatFloat(0.1f, true), "0.1");
}

// The default list table through the elastic tab writer: the second column
// starts at the same place on every line, the first is 24 + 3 wide.
TEST(TemplateTest, DefaultTableAligns) {
  auto t = Template::Parse("output", "ID\tNAME{{range .}}\n{{.ID}}\t{{.Name}}{{end}}\n");
  ASSERT_TRUE(t);
  // Both IDs are 24 characters, so the expected first column is 27 wide: each ID is followed by
  // three blanks, and the header "ID" is padded to the same width.
  auto data = FromJson(nlohmann::ordered_json::parse(R"([
    {"ID": "5e4f3d2c1b0a998877665544", "Name": "ab"},
    {"ID": "5e4f3d2c1b0a998877665545", "Name": "abcdefghij"}])"));
  std::string text;
  ASSERT_TRUE(t->Execute(text, data));
  std::ostringstream out;
  tabwriter::Writer writer(out, 6, 4, 3, ' ');
  ASSERT_TRUE(writer.Write(text));
  ASSERT_TRUE(writer.Flush());
  // The last column is not padded, so each line ends right after the name.
  EXPECT_EQ(out.str(),
            "ID                         NAME\n"
            "5e4f3d2c1b0a998877665544   ab\n"
            "5e4f3d2c1b0a998877665545   abcdefghij\n");
}

// A sink gets the text while the template runs, and the pieces make the
// whole; one that fails ends even an endless run with its own error, and the
// text made after the last piece is dropped.
TEST(TemplateTest, ASinkTakesTheTextAsItIsMade) {
  // The numbers 0 to 19999, each with a comma, make 108890 bytes (20 + 270 + 3600 + 45000 + 60000
  // by digit count). The trailing "end" brings the whole to 108893, which the test expects to
  // arrive in more than one piece.
  auto t = Template::Parse("t", "{{range 20000}}{{.}},{{end}}{{.X}}");
  ASSERT_TRUE(t);
  const ValuePtr data = FromJson({{"X", "end"}});
  std::string whole;
  ASSERT_TRUE(t->Execute(whole, data));
  std::vector<std::string> pieces;
  const auto keep = [&pieces](std::string_view text) -> Status {
    pieces.emplace_back(text);
    return Ok();
  };
  // Leaves the text unchanged, so the joined pieces can be compared with the output of the string
  // overload.
  const auto no_escape = [](std::string&, std::size_t) {};
  const auto joined = [&pieces] {
    std::string text;
    for (const std::string& piece : pieces) text += piece;
    return text;
  };
  ASSERT_TRUE(t->Execute(data, keep, no_escape));
  EXPECT_GT(pieces.size(), 1u);
  EXPECT_EQ(joined(), whole);

  pieces.clear();
  // With the integer 1 as dot, the range still prints all its numbers and then {{.X}} fails. Only
  // the pieces handed on before the failure are kept.
  auto failed = t->Execute(MakeInt(1), keep, no_escape);
  ASSERT_FALSE(failed);
  EXPECT_NE(failed.error().Message().find("can't evaluate field X"), std::string::npos) << failed.error().Message();
  ASSERT_FALSE(pieces.empty());
  // A run that lost nothing would be exactly whole.size() - 3 long, missing only "end". Being
  // shorter shows that text made after the last piece was dropped.
  EXPECT_LT(joined().size(), whole.size() - 3);
  EXPECT_TRUE(whole.starts_with(joined()));

  // Would print 5 bytes 10^12 times, about 5 terabytes, so the run can only end through the sink's
  // error.
  auto endless = Template::Parse("t", "{{range 1000000000000}}line\n{{end}}");
  ASSERT_TRUE(endless);
  int calls = 0;
  const auto full = [&calls](std::string_view) -> Status {
    ++calls;
    return Fail("disk full");
  };
  // The template never reads dot, so a null data value is enough.
  auto stopped = endless->Execute(nullptr, full, no_escape);
  ASSERT_FALSE(stopped);
  EXPECT_EQ(stopped.error().Message(), "disk full");
  // A single call shows that the first error from the sink ends execution and is returned
  // unchanged.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tessocli::texttemplate
