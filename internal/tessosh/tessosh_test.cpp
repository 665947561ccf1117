/*
 * Tests the shell launcher: Run's messages for a missing program and for a connection string
 * starting with "-", ShellArguments leaving user and password alone, arguments reaching a real
 * exec'd child unchanged, and FindExecutable's choice among PATH entries.
 */
#include "internal/tessosh/tessosh.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "internal/testsupport/temp_dir.h"

namespace tessocli::tessosh {
namespace {

TEST(TessoshTest, MissingProgramReturnsTheReason) {
  auto st = tessosh::Run("/nonexistent/tessosh", "u", "p", "conn");
  ASSERT_FALSE(st.has_value());
  // The text after the colon comes from strerror(errno) once execve has failed.
  EXPECT_EQ(st.error().Message(), "exec /nonexistent/tessosh: No such file or directory");
}

// The connection string comes from the service: one that the shell would
// read as an option is refused before anything starts.
TEST(TessoshTest, ConnectionStringThatReadsAsAnOptionIsRefused) {
  for (const std::string refused : {"-", "--eval=EVIL", "-h"}) {
    // The path does not exist, so getting the refusal message shows the check runs before any
    // exec.
    auto st = tessosh::Run("/nonexistent/tessosh", "u", "p", refused);
    ASSERT_FALSE(st.has_value()) << refused;
    EXPECT_EQ(st.error().Message(), "not starting the shell: the connection string \"" + refused +
                                        "\" begins with \"-\" and would be read as an option");
  }
  for (const std::string taken : {"", "tessera+srv://c-1.example.net/-x"}) {
    // User and password may begin with "-": only the connection string is checked, so an empty one
    // or one with "-" later on is accepted.
    auto args = ShellArguments("-u", "-p", taken);
    ASSERT_TRUE(args.has_value()) << taken;
    EXPECT_EQ(*args, (std::vector<std::string>{"-u", "-u", "-p", "-p", taken}));
  }
}

// The child replaces itself by a script that prints each argument it was given
// on a line of its own: shell metacharacters arrive untouched.
TEST(TessoshTest, ArgumentsReachTheProgramVerbatim) {
  const testsupport::TempDir dir("tessosh-args");
  const std::string script = dir.File("print_args.sh").string();
  {
    std::ofstream f(script);
    // The script prints $0 and then each argument on its own line, so any splitting or expansion
    // would show as extra or changed lines.
    f << "#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done\n";
  }
  ASSERT_EQ(chmod(script.c_str(), 0700), 0);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string conn = "tessera+srv://h/db?x=$(touch /tmp/pwned); echo *";
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Standard output is below the first descriptor Run marks close-on-exec, so the pipe it now
    // points at survives the exec.
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    (void)tessosh::Run(script, "us er", "p'w\"d", conn);
    // Reached only when Run returns, meaning the exec failed; the nonzero status then fails the
    // exit check.
    _exit(127);
  }
  close(fds[1]);
  std::string out;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, n);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(out, script + "\n-u\nus er\n-p\np'w\"d\n" + conn + "\n");
}

TEST(FindExecutable, TakesTheFirstExecutableFileOfAnAbsoluteDirectory) {
  namespace fs = std::filesystem;
  const testsupport::TempDir root("tessosh-path");
  auto make = [&](const std::string& dir, fs::perms perms) {
    fs::create_directory(root.File(dir));
    std::ofstream(root.File(dir) / "sh1") << "#!/bin/sh\n";
    fs::permissions(root.File(dir) / "sh1", perms);
  };
  make("plain", fs::perms::owner_read | fs::perms::owner_write);
  make("first", fs::perms::owner_all);
  make("second", fs::perms::owner_all);
  fs::create_directories(root.path() / "dironly" / "sh1");
  const std::string abs = root.path().string();
  struct Case {
    std::string path;
    std::string found;
  };
  const std::vector<Case> cases = {
      {abs + "/plain:" + abs + "/dironly:" + abs + "/first:" + abs + "/second", abs + "/first/sh1"},
      {abs + "/plain:" + abs + "/dironly", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FindExecutable("sh1", c.path), c.found) << c.path;
  // A relative entry names wherever the command runs: never searched.
  fs::path before = fs::current_path();
  fs::current_path(root.File("first"));
  // With the working directory inside "first", the empty entry, "." and "first" would each find
  // sh1 if relative entries were searched.
  EXPECT_EQ(FindExecutable("sh1", ":.:first"), "");
  fs::current_path(before);
}

}  // namespace
}  // namespace tessocli::tessosh
