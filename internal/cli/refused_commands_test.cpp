// Mistakes in writing a command that the shapes refuse to compile, each with
// a message that says what is wrong: a command like pause.cpp's, with one
// mistake at a time, is given to the compiler the program is built with.
// The headers come in through -include, as a command's file would include
// them, so that the cases stay plain text without include lines.
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/testsupport/run_program.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::cli {
namespace {

using ::testing::HasSubstr;

// A leaf command of pause.cpp's shape, with its pre-run list and its store
// parameter as given.
std::string Command(const std::string& steps, const std::string& store) {
  return "namespace tessocli::cirra::clusters {\n"
         "std::unique_ptr<cmdline::Command> PauseBuilder() {\n"
         "  return cli::DescribeCommand(\n"
         "      std::make_shared<cli::DescribeCommandOpts>(), {.use = \"pause <clusterName>\"}, \"Pausing.\\n\",\n"
         "      {" + steps + "},\n"
         "      [](" + store + "& store, cli::DescribeCommandOpts& opts) {\n"
         "        return store.PauseCluster(opts.ConfigProjectID(), opts.name);\n"
         "      });\n"
         "}\n"
         "}  // namespace tessocli::cirra::clusters\n";
}

const std::vector<std::string> kCommandHeaders = {"internal/cli/command_builders.h", "internal/store/clusters.h",
                                                  "tesseracirra/clusters_records.h"};

struct Compiled {
  int exit_status;
  std::string messages;
};

Compiled Compile(const std::string& source, const std::vector<std::string>& headers) {
  testsupport::TempDir dir("tessocli-refused");
  std::ofstream(dir.File("command.cpp")) << source;
  std::vector<std::string> args = {"-std=c++2b", "-fsyntax-only", "-fno-diagnostics-color",
                                   "-I" TESSOCLI_SOURCE_DIR};
  for (const std::string& header : headers) {
    args.push_back("-include");
    args.push_back(header);
  }
  args.push_back(dir.File("command.cpp").string());
  auto run = testsupport::RunProgram(
      {.args = args, .env = {"PATH=/usr/bin:/bin", "LC_ALL=C"}, .program = TESSOCLI_CXX_COMPILER});
  return {run.exit_status, run.err};
}

TEST(RefusedCommands, TheCommandCompilesUntilOneMistakeIsMade) {
  const Compiled right = Compile(Command("cli::CheckScope, cli::Store, cli::Output", "store::ClusterPauser"),
                                 kCommandHeaders);
  ASSERT_EQ(right.exit_status, 0) << right.messages;

  struct Case {
    const char* mistake;
    std::string source;
    std::vector<std::string> headers;
    const char* message;
  };
  std::vector<std::string> withStore = kCommandHeaders;
  withStore.push_back("internal/store/store.h");
  const Case cases[] = {
      {"no step makes the store", Command("cli::CheckScope, cli::Output", "store::ClusterPauser"), kCommandHeaders,
       "the pre-run steps make no store for the run step"},
      {"a printing command sets up no output", Command("cli::CheckScope, cli::Store", "store::ClusterPauser"),
       kCommandHeaders, "the pre-run steps of a printing command set up no output for the run step"},
      {"the store itself, its header not included", Command("cli::Printing", "store::Store"), kCommandHeaders,
       "a command holds a narrow store interface (internal/store/<family>.h), not store::Store"},
      {"the store itself, its header included", Command("cli::Printing", "store::Store"), withStore,
       "a command holds a narrow store interface, not store::Store"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mistake);
    const Compiled refused = Compile(c.source, c.headers);
    EXPECT_NE(refused.exit_status, 0);
    // Said with the first error, not after a page of others.
    const auto first = refused.messages.find("error:");
    const auto second = refused.messages.find("error:", first + 1);
    const auto said = refused.messages.find(c.message);
    EXPECT_THAT(refused.messages, HasSubstr(c.message));
    EXPECT_LT(said, second) << refused.messages;
  }
}

}  // namespace
}  // namespace tessocli::cli
