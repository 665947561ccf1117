// Mistakes in writing a command, a record row or a service method that the
// shapes refuse to compile, each with a message that says what is wrong: a
// command like pause.cpp's (or versionmanifest/update.cpp's, config
// describe's, clusters/watch.cpp's), a record and a service row, with one
// mistake at a time, are given to the compiler the program is built with.
// A compile costs seconds, nearly all of them in the headers, so the mistakes
// go to the compiler in one file, each command in a namespace of its own: g++
// goes on after a refusal and names the line each one was set off from, and
// each case is judged by the errors set off from its own lines (an error set
// off from none fails the test). A case whose refusal another case has
// already set off shows no error of its own there and is compiled alone.
// The headers come in through -include, as a command's file would include
// them, so that the cases stay plain text without include lines.
// The compiles share one time budget, which the test's own limit
// (module.cmake) holds with room to spare: on a machine busy with other work
// one compile may take a minute.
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

using ::testing::AllOf;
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

// A command that reads the site of version manifests beside its store, as
// versionmanifest/update.cpp does, making that store with `made`.
CommandSource ManifestReadingCommand(const std::string& made) {
  return {"tessocli::corvane::versionmanifest",
          "struct UpdateOpts : cli::GlobalOpts {\n"
          "  std::string name;\n"
          "  const config::ManifestGetter* site = nullptr;\n"
          "  Status OpenManifestSite(cmdline::Command& c, const cmdline::ArgList&) {\n"
          "    auto made = " + made + ";\n"
          "    if (!made) return Fail(made.error());\n"
          "    return Ok();\n"
          "  }\n"
          "};\n"
          "std::unique_ptr<cmdline::Command> UpdateBuilder() {\n"
          "  return cli::StoreCommand(\n"
          "      std::make_shared<UpdateOpts>(), {.use = \"update <version>\"},\n"
          "      {cli::Store, cli::Prepare(&UpdateOpts::OpenManifestSite)},\n"
          "      [](store::ClusterPauser& store, UpdateOpts& opts) -> Status {\n"
          "        auto paused = store.PauseCluster(opts.ConfigProjectID(), opts.name);\n"
          "        if (!paused) return Fail(paused.error());\n"
          "        return Ok();\n"
          "      });\n"
          "}\n"};
}

// A record of one row, and the line that builds its table.
CommandSource Record(const std::string& name, const std::string& row) {
  return {"tessocli::tesseracirra",
          "TESSOCLI_WIRE_RECORD(" + name + ", " + row + ");\nTESSOCLI_WIRE_DEFINE(" + name + ");\n"};
}

// A service of one method of the usual shape, declared and defined, whose
// path has the format given and one path argument.
CommandSource ServiceMethod(const std::string& format) {
  const std::string method = "(PingService, Get, \"GET\", \"" + format + "\", (Set(groupId)), Nothing)\n";
  return {"tessocli::tesseracirra", "TESSOCLI_SERVICE_BEGIN_DECLARE(PingService, RequestDoer)\n"
                                    "TESSOCLI_SERVICE_METHOD_DECLARE" + method +
                                    "TESSOCLI_SERVICE_END_DECLARE(PingService)\n"
                                    "TESSOCLI_SERVICE_METHOD_DEFINE" + method};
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
                                                  "tesseracirra/clusters_records.h", "internal/wire/record_table.h",
                                                  "tesseracirra/service_method.h"};

// An error and the line of the compiled file it was set off from: its own
// line, or, for an error in a header's template, the line the template was
// first instantiated from ("required from here"), which g++ names once for
// all the errors of one instantiation, or, for one in a header's macro, the
// line the macro was used at ("in expansion of macro", named after the
// error); 0 for none of these.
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
    } else if (own != 0 && line.find(": note: in expansion of macro ") != std::string::npos) {
      if (!errors.empty() && errors.back().line == 0) errors.back().line = own;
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

using Clock = std::chrono::steady_clock;

// What all the compiles of the test may take together.
constexpr std::chrono::seconds kCompileBudget{480};

Compiled Compile(const std::string& source, const std::vector<std::string>& headers, Clock::time_point deadline) {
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
  const auto left = std::chrono::ceil<std::chrono::seconds>(deadline - Clock::now());
  auto run = testsupport::RunProgram({.args = args,
                                      .env = {"PATH=/usr/bin:/bin", "LC_ALL=C"},
                                      .program = TESSOCLI_CXX_COMPILER,
                                      .time_limit = std::max(left, std::chrono::seconds(1))});
  return {run.exit_status, run.err, ErrorsIn(run.err, file)};
}

struct Mistake {
  const char* what;
  CommandSource source;
  testing::Matcher<const std::string&> message;  // of the first error set off from the mistake's lines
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
std::vector<std::vector<std::string>> ErrorsOfEachCase(const OneFile& file, Clock::time_point deadline) {
  const Compiled compiled = Compile(file.source, kCommandHeaders, deadline);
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
  const auto deadline = Clock::now() + kCompileBudget;
  // The commands, record and service as they should be, in one file.
  const CommandSource commands[] = {
      Command("cli::CheckScope, cli::Store, cli::Output", "store::ClusterPauser"),
      PrintingStoreCommand("cli::CheckScope, cli::Store, cli::Output"),
      ProfileCommand("cli::Check(&ShowOpts::Validate), cli::Output"),
      WatchCommand("store::CirraClusterDescriber"),
      ManifestReadingCommand("cli::MakeVersionManifestStore<store::ClusterPauser>(c.Context(), *site)"),
      Record("PingJob", "(std::string, Name, Send)"),
      ServiceMethod("api/groups/{}/ping")};
  std::string right;
  for (const CommandSource& command : commands) right += Written(command, command.space);
  const Compiled compiled = Compile(right, kCommandHeaders, deadline);
  ASSERT_EQ(compiled.exit_status, 0) << compiled.messages;

  const std::string narrow = "a command holds a narrow store interface, not store::Store";
  const Mistake cases[] = {
      {"no step makes the store", Command("cli::CheckScope, cli::Output", "store::ClusterPauser"),
       HasSubstr("the pre-run steps make no store for the run step")},
      {"a printing command sets up no output", Command("cli::CheckScope, cli::Store", "store::ClusterPauser"),
       HasSubstr("the pre-run steps of a printing command set up no output for the run step")},
      {"a store command that prints through its record sets up no output",
       PrintingStoreCommand("cli::CheckScope, cli::Store"),
       HasSubstr("the pre-run steps of a command whose record holds the output options (cli::OutputOpts) set up "
                 "no output for the run step")},
      // The hint names only what a command without a store may list.
      {"a profile command sets up no output", ProfileCommand("cli::Check(&ShowOpts::Validate)"),
       HasSubstr("the pre-run steps of a profile command set up no output for the run step: list cli::Output, "
                 "cli::Output(\"...\") or cli::Output(&Opts::Fn) (it has no store")},
      {"a profile command's steps make a store", ProfileCommand("cli::Output, cli::Store"),
       HasSubstr("the pre-run steps make a store for a command that has none: list cli::Output, not cli::Store or "
                 "cli::Printing")},
      {"the store itself, called", Command("cli::Printing", "store::Store"), HasSubstr(narrow)},
      {"the store itself, passed on to a helper", WatchCommand("store::Store"), HasSubstr(narrow)},
      {"a store of its own, made in the run step and passed on to a helper",
       WatchCommand("store::CirraClusterDescriber", "store::Store", "**cli::NewStore(Context::Background())"),
       HasSubstr(narrow + ": it does not make a store of its own (cli::NewStore)")},
      {"a store of its own, made with store::New in the run step and passed on to a helper",
       WatchCommand("store::CirraClusterDescriber", "store::Store", "**store::New({store::WithService(\"cloud\")})"),
       HasSubstr(narrow + ": it does not make a store of its own (store::New)")},
      {"the site of version manifests, made with store::NewVersionManifest",
       ManifestReadingCommand("store::NewVersionManifest(c.Context(), *site)"),
       HasSubstr(narrow + ": it does not make a store of its own (store::NewVersionManifest)")},
      {"every operation at once", Command("cli::Printing", "store::Operations"),
       HasSubstr("a command holds a narrow store interface, not store::Operations")},
      {"a record row with an unknown option", Record("PingJob", "(std::string, Name, Sned)"),
       AllOf(HasSubstr("RecordRowHasAnUnknownOption<"),
             HasSubstr("::PingJob, tessocli::wire::table::Text<5>{\"Name\"}, tessocli::wire::table::Text<5>{\"Sned\"}>"))},
      {"a record row of a type no row takes", Record("PingJob", "(unsigned long, Count)"),
       AllOf(HasSubstr("RecordRowHasAnUnsupportedType<"),
             HasSubstr("::PingJob, tessocli::wire::table::Text<6>{\"Count\"}, long unsigned int>"))},
      {"a service method's path with more \"{}\" than path arguments", ServiceMethod("api/groups/{}/ping/{}"),
       HasSubstr("the path of PingService::Get needs one \"{}\" per path argument (Set, Checked, AsIs)")},
  };
  const std::vector<std::vector<std::string>> errors = ErrorsOfEachCase(InOneFile(cases), deadline);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    // g++ instantiates a template once in a file, so it reports a refusal
    // only for the first case that sets it off (the store itself, called and
    // passed on, is one refusal): a case left without an error is compiled
    // alone.
    const std::vector<std::string> said =
        errors[i].empty() ? ErrorsOfEachCase(InOneFile({&cases[i], 1}), deadline).front() : errors[i];
    if (said.empty()) {
      ADD_FAILURE() << "it compiles";
      continue;
    }
    // Said with the first error, not after a page of others.
    EXPECT_THAT(said.front(), cases[i].message) << testing::PrintToString(said);
  }
}

}  // namespace
}  // namespace tessocli::cli
