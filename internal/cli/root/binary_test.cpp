// The built program, run as a process: streams, exit status and shell completion.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

extern char** environ;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kBinaryDir = TESSOCLI_BINARY_DIR;
const std::string kProgram = kBinaryDir + "/tessocli";

struct Process {
  std::string out;
  std::string err;
  int status = -1;
};

// Runs argv[0] (a path) with the given environment additions; reads both
// streams to the end.
Process Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env_extra = {}) {
  int out_pipe[2], err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // The additions replace inherited variables of the same name.
  std::vector<std::string> env_strings;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string_view entry(*e);
    std::string_view name = entry.substr(0, entry.find('='));
    bool replaced = std::ranges::any_of(env_extra, [&](const std::string& extra) {
      return extra.starts_with(name) && extra.size() > name.size() && extra[name.size()] == '=';
    });
    if (!replaced) env_strings.emplace_back(entry);
  }
  env_strings.insert(env_strings.end(), env_extra.begin(), env_extra.end());
  std::vector<char*> env;
  for (auto& e : env_strings) env.push_back(e.data());
  env.push_back(nullptr);

  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out_pipe[1]);
  close(err_pipe[1]);
  Process result;
  if (spawned != 0) {
    close(out_pipe[0]);
    close(err_pipe[0]);
    return result;
  }
  std::array<pollfd, 2> fds = {pollfd{out_pipe[0], POLLIN, 0}, pollfd{err_pipe[0], POLLIN, 0}};
  std::array<std::string*, 2> sinks = {&result.out, &result.err};
  int open_fds = 2;
  while (open_fds > 0 && poll(fds.data(), fds.size(), 10000) > 0) {
    for (size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, size_t(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_fds;
      }
    }
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  return result;
}

TEST(Program, StreamsAndExitStatus) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out_starts;
    std::string err;
  };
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
    EXPECT_EQ(p.status, c.status) << label;
    EXPECT_THAT(p.out, StartsWith(c.out_starts)) << label;
    EXPECT_EQ(p.err, c.err) << label;
  }
}

// libcurl pulls some thirty libraries into every start; the program opens it
// on the first request instead (cmd/tessocli/lazy_curl.cpp).
TEST(Program, DoesNotLoadLibcurlAtStart) {
  Process p = Spawn({"/usr/bin/readelf", "-d", kProgram});
  ASSERT_EQ(p.status, 0) << p.err;
  EXPECT_THAT(p.out, HasSubstr("(NEEDED)"));
  EXPECT_THAT(p.out, Not(HasSubstr("libcurl")))
      << "a libcurl function without a stand-in in cmd/tessocli/lazy_curl.cpp is in use";
}

// The bash script, sourced in a real bash, completes through the program.
TEST(Program, BashCompletion) {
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
  Process p = Spawn({"/bin/bash", "--norc", "--noprofile", "-c", script},
                    {"PATH=" + kBinaryDir + ":" + std::string(std::getenv("PATH"))});
  ASSERT_EQ(p.status, 0) << p.err;
  EXPECT_EQ(p.out,
            "complete -F __tessocli_complete tessocli\n"
            "tessocli c|config cirra corvane completion\n"
            "tessocli cv --p|--profile\n"
            "tessocli completion |bash zsh fish powershell\n"
            "tessocli -P work i|iam\n");
}

}  // namespace
