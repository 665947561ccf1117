// Mistakes in writing a command that the shapes refuse to compile, each with
// a message that says what is wrong: a command like pause.cpp's (or
// versionmanifest/update.cpp's, config describe's, clusters/watch.cpp's),
// with one mistake at a time, is given to the compiler the program is built
// with.
// The headers come in through -include, as a command's file would include
// them, so that the cases stay plain text without include lines.
#include <chrono>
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

// A command of its own run step that prints through the output options of
// its record, as versionmanifest/update.cpp does, with its pre-run list.
std::string PrintingStoreCommand(const std::string& steps) {
  return "namespace tessocli::cirra::clusters {\n"
         "struct UpdateOpts : cli::GlobalOpts, cli::OutputOpts {\n"
         "  std::string name;\n"
         "};\n"
         "std::unique_ptr<cmdline::Command> UpdateBuilder() {\n"
         "  return cli::StoreCommand(\n"
         "      std::make_shared<UpdateOpts>(), {.use = \"update <clusterName>\"}, {" + steps + "},\n"
         "      [](store::ClusterPauser& store, UpdateOpts& opts) -> Status {\n"
         "        auto paused = store.PauseCluster(opts.ConfigProjectID(), opts.name);\n"
         "        if (!paused) return Fail(paused.error());\n"
         "        return opts.Print(*paused);\n"
         "      });\n"
         "}\n"
         "}  // namespace tessocli::cirra::clusters\n";
}

// A profile command of config describe's shape, with its pre-run list.
std::string ProfileCommand(const std::string& steps) {
  return "namespace tessocli::cli::config {\n"
         "struct ShowOpts : cli::OutputOpts {\n"
         "  std::string name;\n"
         "  Status Validate() const { return Ok(); }\n"
         "};\n"
         "std::unique_ptr<cmdline::Command> DescribeBuilder() {\n"
         "  return cli::ProfileCommand(\n"
         "      std::make_shared<ShowOpts>(), {.use = \"describe <name>\"}, \"{{.}}\\n\", {" + steps + "},\n"
         "      [](ShowOpts& opts) { return opts.Print(opts.name); });\n"
         "}\n"
         "}  // namespace tessocli::cli::config\n";
}

// A watch whose run step takes the store as `store` and hands `passed` (that
// store, or one it makes) to a helper that takes `helper`, as
// clusters/watch.cpp hands its store to ClusterIdle.
std::string WatchCommand(const std::string& store, const std::string& helper, const std::string& passed) {
  return "namespace tessocli::cirra::clusters {\n"
         "Result<bool> ClusterIdle(" + helper + "& store, const std::string& project, const std::string& name);\n"
         "std::unique_ptr<cmdline::Command> WatchBuilder() {\n"
         "  return cli::WatchCommand(\n"
         "      {.use = \"watch <clusterName>\"}, \"Cluster available.\\n\",\n"
         "      [](" + store + "& store, cli::WatchCommandOpts& opts) {\n"
         "        return ClusterIdle(" + passed + ", opts.ConfigProjectID(), opts.name);\n"
         "      });\n"
         "}\n"
         "}  // namespace tessocli::cirra::clusters\n";
}
std::string WatchCommand(const std::string& store) { return WatchCommand(store, store, "store"); }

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
  // A compile on a busy machine may take far longer than a run of the program.
  auto run = testsupport::RunProgram({.args = args,
                                      .env = {"PATH=/usr/bin:/bin", "LC_ALL=C"},
                                      .program = TESSOCLI_CXX_COMPILER,
                                      .time_limit = std::chrono::seconds(120)});
  return {run.exit_status, run.err};
}

TEST(RefusedCommands, TheCommandCompilesUntilOneMistakeIsMade) {
  // The commands as they should be, in one file.
  const Compiled right = Compile(Command("cli::CheckScope, cli::Store, cli::Output", "store::ClusterPauser") +
                                     PrintingStoreCommand("cli::CheckScope, cli::Store, cli::Output") +
                                     ProfileCommand("cli::Check(&ShowOpts::Validate), cli::Output") +
                                     WatchCommand("store::CirraClusterDescriber"),
                                 kCommandHeaders);
  ASSERT_EQ(right.exit_status, 0) << right.messages;

  struct Case {
    const char* mistake;
    std::string source;
    const char* message;
  };
  const Case cases[] = {
      {"no step makes the store", Command("cli::CheckScope, cli::Output", "store::ClusterPauser"),
       "the pre-run steps make no store for the run step"},
      {"a printing command sets up no output", Command("cli::CheckScope, cli::Store", "store::ClusterPauser"),
       "the pre-run steps of a printing command set up no output for the run step"},
      {"a store command that prints through its record sets up no output",
       PrintingStoreCommand("cli::CheckScope, cli::Store"),
       "the pre-run steps of a command whose record holds the output options (cli::OutputOpts) set up no output "
       "for the run step"},
      // The hint names only what a command without a store may list.
      {"a profile command sets up no output", ProfileCommand("cli::Check(&ShowOpts::Validate)"),
       "the pre-run steps of a profile command set up no output for the run step: list cli::Output, "
       "cli::Output(\"...\") or cli::Output(&Opts::Fn) (it has no store"},
      {"the store itself, called", Command("cli::Printing", "store::Store"),
       "a command holds a narrow store interface, not store::Store"},
      {"the store itself, passed on to a helper", WatchCommand("store::Store"),
       "a command holds a narrow store interface, not store::Store"},
      {"a store of its own, made in the run step and passed on to a helper",
       WatchCommand("store::CirraClusterDescriber", "store::Store", "**cli::NewStore(Context::Background())"),
       "a command holds a narrow store interface, not store::Store"},
      {"a store of its own, made with store::New in the run step and passed on to a helper",
       WatchCommand("store::CirraClusterDescriber", "store::Store", "**store::New({store::WithService(\"cloud\")})"),
       "a command holds a narrow store interface, not store::Store"},
      {"every operation at once", Command("cli::Printing", "store::Operations"),
       "a command holds a narrow store interface, not store::Operations"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mistake);
    const Compiled refused = Compile(c.source, kCommandHeaders);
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
