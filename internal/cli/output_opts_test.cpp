/*
 * Exercises OutputOpts on string streams. PrintWith builds a fresh OutputOpts, runs the step
 * InitOutput returns, then Print, and hands back either the text written or the error. The cases
 * cover how Output picks indented JSON, a json-path selection, an inline or file template, or the
 * default template, and how each of these fails. They also cover the profile fallback, number
 * forms, printing nothing, and the writer and terminal tests. TearDown clears the profile's
 * output, because a test that sets it would change how every later empty Output prints.
 */
#include "internal/cli/output_opts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal/cmdline/command.h"
#include "internal/config/profile.h"
#include "internal/testsupport/temp_dir.h"
#include "internal/wire/record_table.h"

namespace tessocli::cli {

TESSOCLI_WIRE_RECORD(OutputSample,
    (std::string, ID, Key("id"))
    (std::string, Name)
    (double, Size));
TESSOCLI_WIRE_DEFINE(OutputSample);

namespace {

constexpr const char* kDefaultTemplate = "ID\tNAME\n{{.ID}}\t{{.Name}}\n";
const OutputSample kSample{"5e2211c17a3e5a48f5497de3", "Cluster0", 2.5};
const std::string kDefaultTable =
    "ID                         NAME\n"
    "5e2211c17a3e5a48f5497de3   Cluster0\n";

class OutputOptsTest : public testing::Test {
 protected:
  void TearDown() override { config::SetOutput(""); }

  // Prints through a freshly set-up OutputOpts as a leaf command would.
  Result<std::string> PrintWith(std::string output, std::string default_template = kDefaultTemplate) {
    std::ostringstream out;
    OutputOpts opts;
    opts.Output = std::move(output);
    // The returned step must be run: it is what sets OutWriter to out and Template to the default,
    // and without it Print would write to standard output.
    if (auto status = opts.InitOutput(out, std::move(default_template))(); !status) return Fail(status.error());
    if (auto status = opts.Print(kSample); !status) return Fail(status.error());
    return out.str();
  }
};

TEST_F(OutputOptsTest, ChoosesTheFormFromTheOutputValue) {
  struct Case {
    const char* output;
    std::string want;
  };
  // Only the exact "json" means JSON; "JSON", "plaintext", "", "json-path" and
  // "go-template-filex=" match no "form=" prefix, so they fall back to the default template.
  // "go-template=" gives an empty template, which prints the value's default text form as a map
  // line.
  const Case cases[] = {
      {"json", "{\n  \"id\": \"5e2211c17a3e5a48f5497de3\",\n  \"name\": \"Cluster0\",\n  \"size\": 2.5\n}\n"},
      {"JSON", kDefaultTable},
      {"plaintext", kDefaultTable},
      {"", kDefaultTable},
      {"json-path=$.name", "Cluster0\n"},
      {"json-path", kDefaultTable},
      {"go-template={{.Name}}", "Cluster0"},
      {"go-template={{.Name}}\t{{.Size}}\n", "Cluster0   2.5\n"},
      {"go-template=", "map[id:5e2211c17a3e5a48f5497de3 name:Cluster0 size:2.5]\n"},
      {"go-template-filex={{.Name}}", kDefaultTable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    auto got = PrintWith(c.output);
    ASSERT_TRUE(got) << got.error().Message();
    EXPECT_EQ(*got, c.want);
  }
}

TEST_F(OutputOptsTest, Failures) {
  struct Case {
    const char* output;
    const char* want;
  };
  const Case cases[] = {
      {"json-path=", "empty jsonpath"},
      {"go-template-file=missing.tmpl",
       "error loading template: missing.tmpl, open missing.tmpl: no such file or directory"},
      {"go-template={{.Name", "template: output:1: unclosed action"},
      {"go-template={{.Missing}}", "can't evaluate field Missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    auto got = PrintWith(c.output);
    ASSERT_FALSE(got) << *got;
    EXPECT_NE(got.error().Message().find(c.want), std::string::npos) << got.error().Message();
  }
  // Besides its message, the missing-file error wraps ErrLoadingTemplate, so Is finds it.
  auto missing = PrintWith("go-template-file=missing.tmpl");
  ASSERT_FALSE(missing);
  EXPECT_TRUE(missing.error().Is(ErrLoadingTemplate()));
}

// A FIFO with no writer would hang the run and /dev/zero never end: both are
// refused unread.
TEST_F(OutputOptsTest, TemplateFileThatIsNoRegularFile) {
  const testsupport::TempDir dir("tessocli-output-fifo");
  const std::string fifo = dir.File("template").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero")}) {
    auto got = PrintWith("go-template-file=" + path);
    ASSERT_FALSE(got) << path;
    // The message joins template_'s prefix and path with ReadTemplateFile's step, path and cause,
    // the cause's first letter lowered.
    EXPECT_EQ(got.error().Message(), "error loading template: " + path + ", read " + path + ": not a regular file");
  }
}

TEST_F(OutputOptsTest, TemplateFile) {
  const testsupport::TempDir dir("tessocli-output-opts");
  const auto path = dir.File("names.tmpl");
  std::ofstream(path) << "name={{.Name}}\n";
  auto got = PrintWith("go-template-file=" + path.string());
  ASSERT_TRUE(got) << got.error().Message();
  EXPECT_EQ(*got, "name=Cluster0\n");
}

TEST_F(OutputOptsTest, ProfileOutputAppliesOnlyWithoutFlag) {
  config::SetOutput("json-path=$.id");
  // An empty Output is filled from the profile, so $.id picks the id; a value given as the flag is
  // left alone.
  auto from_profile = PrintWith("");
  ASSERT_TRUE(from_profile);
  EXPECT_EQ(*from_profile, "5e2211c17a3e5a48f5497de3\n");
  auto from_flag = PrintWith("go-template={{.Name}}");
  ASSERT_TRUE(from_flag);
  EXPECT_EQ(*from_flag, "Cluster0");

  OutputOpts opts;
  // ConfigOutput stores the profile's value into Output, so once read it no longer follows the
  // profile.
  EXPECT_EQ(opts.ConfigOutput(), "json-path=$.id");
  config::SetOutput("json");
  EXPECT_EQ(opts.ConfigOutput(), "json-path=$.id") << "read once, then kept";
}

TEST_F(OutputOptsTest, ListTemplateAlignsColumns) {
  // Names of two and ten characters: the ID column is padded to the 24-character ID plus three
  // blanks, so the header's "ID" gets 25 blanks.
  std::vector<OutputSample> list{{"5e2211c17a3e5a48f5497de3", "ab", 2}, {"5e2211c17a3e5a48f5497de4", "abcdefghij", 2}};
  std::ostringstream out;
  OutputOpts opts;
  ASSERT_TRUE(opts.InitOutput(out, "ID\tNAME{{range .}}\n{{.ID}}\t{{.Name}}{{end}}\n")());
  ASSERT_TRUE(opts.Print(list));
  EXPECT_EQ(out.str(),
            "ID                         NAME\n"
            "5e2211c17a3e5a48f5497de3   ab\n"
            "5e2211c17a3e5a48f5497de4   abcdefghij\n");
}

TEST_F(OutputOptsTest, NumberForms) {
  struct Case {
    double size;
    const char* json;
    const char* text;  // templates and json-path
  };
  // 12000000 stays whole in JSON but becomes 1.2e+07 in templates and json-path, while 2 and 2.5
  // read the same in all three.
  const Case cases[] = {{2, "2", "2"}, {2.5, "2.5", "2.5"}, {12000000, "12000000", "1.2e+07"}};
  for (const Case& c : cases) {
    OutputSample sample{"x", "y", c.size};
    for (std::string output : {"json-path=$.size", "go-template={{.Size}}", "json"}) {
      SCOPED_TRACE(output + " of " + c.json);
      std::ostringstream out;
      OutputOpts opts{.OutWriter = &out, .Output = output};
      ASSERT_TRUE(opts.Print(sample));
      if (output == "json") {
        EXPECT_NE(out.str().find(std::string("\"size\": ") + c.json + "\n"), std::string::npos) << out.str();
      } else {
        // json-path ends its output with a newline; a template prints exactly what it produces.
        EXPECT_EQ(out.str(), std::string(c.text) + (output.starts_with("json-path") ? "\n" : ""));
      }
    }
  }
}

TEST_F(OutputOptsTest, NothingToPrint) {
  // PrintNothing passes a Ref of no type: JSON prints null, and an empty Output falls back to the
  // default template, printed as written.
  for (auto [output, want] : {std::pair{"json", "null\n"}, std::pair{"", "\nCluster available.\n"}}) {
    std::ostringstream out;
    OutputOpts opts{.OutWriter = &out, .Output = output};
    opts.Template = "\nCluster available.\n";
    ASSERT_TRUE(opts.PrintNothing());
    EXPECT_EQ(out.str(), want);
  }
}

TEST_F(OutputOptsTest, SplitsTheOutputValue) {
  struct Case {
    const char* output;
    const char* form;
    const char* value;
  };
  const Case cases[] = {
      {"go-template={{.ID}}", "go-template", "{{.ID}}"},
      {"go-template-file=a=b.tmpl", "go-template-file", "a=b.tmpl"},
      {"json-path=$.a", "json-path", "$.a"},
      {"json-path=", "json-path", ""},
      {"go-template", "", "DEFAULT"},
      {"json", "", "DEFAULT"},
  };
  for (const Case& c : cases) {
    OutputOpts opts{.Template = "DEFAULT", .Output = c.output};
    auto [form, value] = opts.outputTypeAndValue();
    EXPECT_EQ(form, c.form) << c.output;
    EXPECT_EQ(value, c.value) << c.output;
  }
}

TEST_F(OutputOptsTest, WriterAndTerminal) {
  OutputOpts opts;
  // False before ConfigWriter runs, since OutWriter is still unset; afterwards it follows whether
  // descriptor 1 is a terminal.
  EXPECT_FALSE(opts.IsTerminal());
  EXPECT_EQ(&opts.ConfigWriter(), &std::cout);
  EXPECT_EQ(opts.IsTerminal(), ::isatty(1) == 1);
  std::ostringstream out;
  EXPECT_FALSE(IsTerminal(out));
  EXPECT_FALSE(IsCygwinTerminal(out));
  EXPECT_EQ(IsTerminal(std::cout), ::isatty(1) == 1);
}

TEST_F(OutputOptsTest, BindsTheOutputFlag) {
  cmdline::Command command("list");
  OutputOpts opts;
  opts.AddOutputOptFlags(command);
  auto* flag = command.LookupFlag("output");
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(flag->Shorthand, "o");
  EXPECT_EQ(flag->Usage, "Output format.\nValid values: json|json-path|go-template|go-template-file");
}

}  // namespace
}  // namespace tessocli::cli
