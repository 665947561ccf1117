// Every output form of a command, through the built program.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal/testsupport/run_program.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::cli {
namespace {

using Outcome = testsupport::ProgramResult;

class OutputProgram : public testing::Test {
 protected:
  void SetUp() override {
    // The default profile's output is json, so a run without -o prints JSON; the second profile
    // makes config list print two names.
    std::ofstream(home_.File("tessocli.toml")) << "[default]\noutput = \"json\"\n\n[other]\nproject_id = \"p\"\n";
    // Ranging with index and value gives one "index=name" line per profile.
    std::ofstream(home_.File("names.tmpl")) << "{{range $i, $n := .}}{{$i}}={{$n}}\n{{end}}";
  }

  // Runs the program with only this test's configuration directory.
  Outcome Run(std::vector<std::string> args) const {
    // Only HOME, XDG_CONFIG_HOME and a fixed PATH are passed, so the run sees no other
    // environment.
    return testsupport::RunProgram(
        {.args = std::move(args),
         .env = {"HOME=" + home_.path().string(), "XDG_CONFIG_HOME=" + home_.path().string(), "PATH=/usr/bin:/bin"}});
  }

  testsupport::TempDir home_{"tessocli-output"};
};

TEST_F(OutputProgram, ConfigListInEveryForm) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;  // contained in standard error
  };
  // The template's full path follows the "=", as the form is split at its first "=" only.
  const std::string file = "go-template-file=" + home_.File("names.tmpl").string();
  // json-path=$[*] prints both names in brackets, $[-1] the last one; an empty json-path and a
  // missing template file exit with 1 and print nothing.
  const Case cases[] = {
      {{"config", "list", "-o", "json"}, 0, "[\n  \"default\",\n  \"other\"\n]\n", ""},
      {{"config", "list", "--output", "go-template={{range .}}<{{.}}>{{end}}"}, 0, "<default><other>", ""},
      {{"config", "list", "-o", "json-path=$[-1]"}, 0, "other\n", ""},
      {{"config", "list", "-o", "json-path=$[*]"}, 0, "[default other]\n", ""},
      {{"config", "list", "-o", file}, 0, "0=default\n1=other\n", ""},
      // The profile's output applies without the flag.
      {{"config", "list"}, 0, "[\n  \"default\",\n  \"other\"\n]\n", ""},
      {{"config", "list", "-o", "json-path="}, 1, "", "Error: empty jsonpath"},
      {{"config", "list", "-o", "go-template-file=missing.tmpl"}, 1, "",
       "Error: error loading template: missing.tmpl, open missing.tmpl: no such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    Outcome got = Run(c.args);
    EXPECT_EQ(got.exit_status, c.status) << got.err;
    EXPECT_EQ(got.out, c.out);
    // An empty expected error matches any standard error, since finding an empty string returns 0.
    EXPECT_NE(got.err.find(c.err), std::string::npos) << got.err;
  }
}

}  // namespace
}  // namespace tessocli::cli
