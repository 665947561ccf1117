// Mistakes in writing a command that the shapes refuse to compile, each with
// a message that says what is wrong: a command like pause.cpp's (or
// versionmanifest/update.cpp's, config describe's, clusters/watch.cpp's),
// with one mistake at a time, is given to the compiler the program is built
// with.
// A compile costs seconds, nearly all of them in the headers, so the mistakes
// go to the compiler in one file, each command in a namespace of its own: g++
// goes on after a refusal and names the line each one was set off from, and
// each case is judged by the errors set off from its own lines (an error set
// off from none fails the test). A case whose refusal another case has
// already set off shows no error of its own there and is compiled alone.
// The headers come in through -include, as a command's file would include
// them, so that the cases stay plain text without include lines.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/testsupport/run_program.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::cli {
namespace {

using ::testing::HasSubstr;

// A command's code and the namespace it is written in.
struct CommandSource {
  std::string space;
  std::string code;
};

// The command written in `space`.
std::string Written(const CommandSource& command, const std::string& space) {
  return "namespace " + space + " {\n" + command.code + "}  // namespace " + space + "\n";
}

// A leaf command of pause.cpp's shape, with its pre-run list and its store
// parameter as given.
CommandSource Command(const std::string& steps, const std::string& store) {
  return {"tessocli::cirra::clusters",
          "std::unique_ptr<cmdline::Command> PauseBuilder() {\n"
          "  return cli::DescribeCommand(\n"
          "      std::make_shared<cli::DescribeCommandOpts>(), {.use = \"pause <clusterName>\"}, \"Pausing.\\n\",\n"
          "      {" + steps + "},\n"
          "      [](" + store + "& store, cli::DescribeCommandOpts& opts) {\n"
          "        return store.PauseCluster(opts.ConfigProjectID(), opts.name);\n"
          "      });\n"
          "}\n"};
}

// A command of its own run step that prints through the output options of
// its record, as versionmanifest/update.cpp does, with its pre-run list.
CommandSource PrintingStoreCommand(const std::string& steps) {
  return {"tessocli::cirra::clusters",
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
          "}\n"};
}

// A profile command of config describe's shape, with its pre-run list.
CommandSource ProfileCommand(const std::string& steps) {
  return {"tessocli::cli::config",
          "struct ShowOpts : cli::OutputOpts {\n"
          "  std::string name;\n"
          "  Status Validate() const { return Ok(); }\n"
          "};\n"
          "std::unique_ptr<cmdline::Command> DescribeBuilder() {\n"
          "  return cli::ProfileCommand(\n"
          "      std::make_shared<ShowOpts>(), {.use = \"describe <name>\"}, \"{{.}}\\n\", {" + steps + "},\n"
          "      [](ShowOpts& opts) { return opts.Print(opts.name); });\n"
          "}\n"};
}

// A watch whose run step takes the store as `store` and hands `passed` (that
// store, or one it makes) to a helper that takes `helper`, as
// clusters/watch.cpp hands its store to ClusterIdle.
CommandSource WatchCommand(const std::string& store, const std::string& helper, const std::string& passed) {
  return {"tessocli::cirra::clusters",
          "Result<bool> ClusterIdle(" + helper + "& store, const std::string& project, const std::string& name);\n"
          "std::unique_ptr<cmdline::Command> WatchBuilder() {\n"
          "  return cli::WatchCommand(\n"
          "      {.use = \"watch <clusterName>\"}, \"Cluster available.\\n\",\n"
          "      [](" + store + "& store, cli::WatchCommandOpts& opts) {\n"
          "        return ClusterIdle(" + passed + ", opts.ConfigProjectID(), opts.name);\n"
          "      });\n"
          "}\n"};
}
CommandSource WatchCommand(const std::string& store) { return WatchCommand(store, store, "store"); }

const std::vector<std::string> kCommandHeaders = {"internal/cli/command_builders.h", "internal/store/clusters.h",
                                                  "tesseracirra/clusters_records.h"};

// An error and the line of the compiled file it was set off from: its own
// line, or, for an error in a header's template, the line the template was
// first instantiated from ("required from here"), which g++ names once for
// all the errors of one instantiation; 0 for neither.
struct ReportedError {
  int line;
  std::string text;
};

// The line of `file` a message's line is at, or 0.
int LineIn(std::string_view message, const std::string& file) {
  if (!message.starts_with(file + ":")) return 0;
  message.remove_prefix(file.size() + 1);
  int line = 0;
  for (; !message.empty() && message.front() >= '0' && message.front() <= '9'; message.remove_prefix(1)) {
    line = line * 10 + (message.front() - '0');
  }
  return line;
}

// The errors g++ reports for `file`, in the order reported.
std::vector<ReportedError> ErrorsIn(const std::string& messages, const std::string& file) {
  std::vector<ReportedError> errors;
  int instantiated_from = 0;
  std::istringstream lines(messages);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.front() == ' ') continue;  // a further include or a source line shown
    const int own = LineIn(line, file);
    if (line.find(" error: ") != std::string::npos) {
      errors.push_back({own != 0 ? own : instantiated_from, line});
    } else if (line.ends_with("required from here")) {
      instantiated_from = own;
    } else if (line.find(": In ") != std::string::npos || line.find(": At global scope") != std::string::npos) {
      instantiated_from = 0;  // the context of the errors that follow, named anew
    }
  }
  return errors;
}

struct Compiled {
  int exit_status;
  std::string messages;
  std::vector<ReportedError> errors;
};

Compiled Compile(const std::string& source, const std::vector<std::string>& headers) {
  testsupport::TempDir dir("tessocli-refused");
  const std::string file = dir.File("command.cpp").string();
  std::ofstream(file) << source;
  std::vector<std::string> args = {"-std=c++2b", "-fsyntax-only", "-fno-diagnostics-color",
                                   "-fno-diagnostics-show-caret", "-I" TESSOCLI_SOURCE_DIR};
  for (const std::string& header : headers) {
    args.push_back("-include");
    args.push_back(header);
  }
  args.push_back(file);
  // A compile on a busy machine may take far longer than a run of the program.
  auto run = testsupport::RunProgram({.args = args,
                                      .env = {"PATH=/usr/bin:/bin", "LC_ALL=C"},
                                      .program = TESSOCLI_CXX_COMPILER,
                                      .time_limit = std::chrono::seconds(120)});
  return {run.exit_status, run.err, ErrorsIn(run.err, file)};
}

struct Mistake {
  const char* what;
  CommandSource source;
  const char* message;
};

// Lines of a file, the first and the last, counted from 1.
struct LineRange {
  int first;
  int last;
};

// Mistakes in one file, each in a namespace of its own inside its command's
// so that their names do not meet, and the lines each takes.
struct OneFile {
  std::string source;
  std::vector<LineRange> lines;
};

OneFile InOneFile(std::span<const Mistake> mistakes) {
  OneFile file;
  int taken = 0;
  for (const Mistake& mistake : mistakes) {
    const std::string space = mistake.source.space + "::mistake" + std::to_string(file.lines.size());
    const std::string written = Written(mistake.source, space);
    const int count = static_cast<int>(std::ranges::count(written, '\n'));
    file.source += written;
    file.lines.push_back({taken + 1, taken + count});
    taken += count;
  }
  return file;
}

// The errors set off from each case's lines, in the order reported; an error
// set off from no case's lines fails the test.
std::vector<std::vector<std::string>> ErrorsOfEachCase(const OneFile& file) {
  const Compiled compiled = Compile(file.source, kCommandHeaders);
  if (compiled.exit_status != 0 && compiled.errors.empty()) ADD_FAILURE() << "no error named:\n" << compiled.messages;
  std::vector<std::vector<std::string>> of_case(file.lines.size());
  for (const ReportedError& error : compiled.errors) {
    const auto set_off = std::ranges::find_if(
        file.lines, [&](const LineRange& lines) { return lines.first <= error.line && error.line <= lines.last; });
    if (set_off == file.lines.end()) {
      ADD_FAILURE() << "an error set off from no case's lines: " << error.text << "\n" << compiled.messages;
      continue;
    }
    of_case[set_off - file.lines.begin()].push_back(error.text);
  }
  return of_case;
}

TEST(RefusedCommands, TheCommandCompilesUntilOneMistakeIsMade) {
  // The commands as they should be, in one file.
  const CommandSource commands[] = {Command("cli::CheckScope, cli::Store, cli::Output", "store::ClusterPauser"),
                                     PrintingStoreCommand("cli::CheckScope, cli::Store, cli::Output"),
                                     ProfileCommand("cli::Check(&ShowOpts::Validate), cli::Output"),
                                     WatchCommand("store::CirraClusterDescriber")};
  std::string right;
  for (const CommandSource& command : commands) right += Written(command, command.space);
  const Compiled compiled = Compile(right, kCommandHeaders);
  ASSERT_EQ(compiled.exit_status, 0) << compiled.messages;

  const Mistake cases[] = {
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
  const std::vector<std::vector<std::string>> errors = ErrorsOfEachCase(InOneFile(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    // g++ instantiates a template once in a file, so it reports a refusal
    // only for the first case that sets it off (the store itself, called and
    // passed on, is one refusal): a case left without an error is compiled
    // alone.
    const std::vector<std::string> said =
        errors[i].empty() ? ErrorsOfEachCase(InOneFile({&cases[i], 1})).front() : errors[i];
    if (said.empty()) {
      ADD_FAILURE() << "it compiles";
      continue;
    }
    // Said with the first error, not after a page of others.
    EXPECT_THAT(said.front(), HasSubstr(cases[i].message)) << testing::PrintToString(said);
  }
}

}  // namespace
}  // namespace tessocli::cli
