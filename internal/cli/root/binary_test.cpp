// The built program, run as a process: streams, exit status and shell completion.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/testsupport/run_program.h"

// POSIX names the process environment this way; Spawn copies it for the child.
extern char** environ;

namespace tessocli::root {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The macro must be defined when compiling; the program is expected in that directory under the
// name tessocli.
const std::string kBinaryDir = TESSOCLI_BINARY_DIR;
const std::string kProgram = kBinaryDir + "/tessocli";

using Process = testsupport::ProgramResult;

// Runs argv[0] (a path) with the inherited environment; the additions
// replace inherited variables of the same name.
Process Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env_extra = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string_view entry(*e);
    // The name is the text before the first '='; an entry without '=' keeps all of it as its name.
    std::string_view name = entry.substr(0, entry.find('='));
    bool replaced = std::ranges::any_of(env_extra, [&](const std::string& extra) {
      // The addition must have '=' right after the name, so "PATH=..." replaces an inherited PATH
      // but not an inherited variable named "PAT" or "PATHX".
      return extra.starts_with(name) && extra.size() > name.size() && extra[name.size()] == '=';
    });
    if (!replaced) env.emplace_back(entry);
  }
  // Additions follow the inherited entries that survived.
  env.insert(env.end(), env_extra.begin(), env_extra.end());
  // argv[0] becomes the program to run and the remaining words its arguments, so argv must not be
  // empty.
  return testsupport::RunProgram(
      {.args = {argv.begin() + 1, argv.end()}, .env = std::move(env), .program = argv[0]});
}

TEST(Program, StreamsAndExitStatus) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out_starts;
    std::string err;
  };
  // Output is compared only by its start and errors exactly. "-v x y" exits 0 despite the extra
  // words, "--version --profile x" fails on the unknown flag, and "iam nothing" exits 0 with the
  // group's help rather than an unknown-command error.
  const Case cases[] = {
      {{}, 0, "Use tessocli command help for information on a specific command\n\nUsage:", ""},
      {{"--help"}, 0, "Use tessocli command help", ""},
      {{"--version"}, 0, "tessocli version: ", ""},
      {{"-v", "x", "y"}, 0, "tessocli version: ", ""},
      {{"nothing"}, 1, "",
       "Error: unknown command \"nothing\" for \"tessocli\"\nRun 'tessocli --help' for usage.\n"},
      {{"--version", "--profile", "x"}, 1, "", "Error: unknown flag: --profile\n"},
      {{"cirra"}, 0, "Cirra operations.\n", ""},
      {{"iam", "nothing"}, 0, "Identity and Access Management.\n", ""},
      {{"cv", "--help"}, 0, "Corvane operations.\n", ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> argv = {kProgram};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    Process p = Spawn(argv);
    std::string label = ::testing::PrintToString(c.args);
    EXPECT_EQ(p.exit_status, c.status) << label;
    EXPECT_THAT(p.out, StartsWith(c.out_starts)) << label;
    EXPECT_EQ(p.err, c.err) << label;
  }
}

// libcurl pulls some thirty libraries into every start; the lazy link takes
// libcurl in and opens the others on use instead (cmd/tessocli/module.cmake).
TEST(Program, DoesNotLoadLibcurlAtStart) {
#ifndef TESSOCLI_LAZY_LINK
  // GTEST_SKIP returns from the test, so the readelf check runs only in a lazily linked build.
  GTEST_SKIP() << "the program is linked the ordinary way: the loader loads libcurl at every start";
#endif
  // readelf -d lists the dynamic section, whose NEEDED entries name the libraries loaded at start.
  // The first expectation proves such entries were printed, so the absence of libcurl is not
  // vacuous.
  Process p = Spawn({"/usr/bin/readelf", "-d", kProgram});
  ASSERT_EQ(p.exit_status, 0) << p.err;
  EXPECT_THAT(p.out, HasSubstr("(NEEDED)"));
  EXPECT_THAT(p.out, Not(HasSubstr("libcurl"))) << "the program is not linked lazily";
}

// The bash script, sourced in a real bash, completes through the program.
TEST(Program, BashCompletion) {
  // The script exits with 3 if sourcing fails. try sets COMP_LINE, COMP_WORDS and COMP_CWORD as
  // bash would for a completion function, and a trailing space adds an empty word so a new word is
  // completed. Each line prints the input, a bar, then the replies.
  const std::string script = R"(
source <(tessocli completion bash) || exit 3
complete -p tessocli
try() {
  COMP_LINE=$1; COMP_POINT=${#COMP_LINE}
  read -r -a COMP_WORDS <<<"$COMP_LINE"
  [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
  COMPREPLY=()
  __tessocli_complete
  echo "$1|${COMPREPLY[*]}"
}
try "tessocli c"
try "tessocli cv --p"
try "tessocli completion "
try "tessocli -P work i"
)";
  // The build directory leads PATH, so "tessocli" in the script resolves to the built program.
  Process p = Spawn({"/bin/bash", "--norc", "--noprofile", "-c", script},
                    {"PATH=" + kBinaryDir + ":" + std::string(std::getenv("PATH"))});
  ASSERT_EQ(p.exit_status, 0) << p.err;
  // The last line shows the shorthand -P consuming "work" as its value before "i" is completed as
  // a command.
  EXPECT_EQ(p.out,
            "complete -F __tessocli_complete tessocli\n"
            "tessocli c|config cirra corvane completion\n"
            "tessocli cv --p|--profile\n"
            "tessocli completion |bash zsh fish powershell\n"
            "tessocli -P work i|iam\n");
}

}  // namespace
}  // namespace tessocli::root
