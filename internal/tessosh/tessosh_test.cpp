#include "internal/tessosh/tessosh.h"

#include <fstream>
#include <string>

#include <sys/stat.h>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace tessocli::tessosh {
namespace {

TEST(TessoshTest, MissingProgramReturnsTheReason) {
  auto st = tessosh::Run("/nonexistent/tessosh", "u", "p", "conn");
  ASSERT_FALSE(st.has_value());
  EXPECT_EQ(st.error().Message(), "exec /nonexistent/tessosh: No such file or directory");
}

// The child replaces itself by a script that prints each argument it was given
// on a line of its own: shell metacharacters arrive untouched.
TEST(TessoshTest, ArgumentsReachTheProgramVerbatim) {
  const std::string script = testing::TempDir() + "/print_args_" + std::to_string(::getpid()) + ".sh";
  {
    std::ofstream f(script);
    f << "#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done\n";
  }
  ASSERT_EQ(chmod(script.c_str(), 0700), 0);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string conn = "tessera+srv://h/db?x=$(touch /tmp/pwned); echo *";
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    (void)tessosh::Run(script, "us er", "p'w\"d", conn);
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
  ::unlink(script.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(out, script + "\n-u\nus er\n-p\np'w\"d\n" + conn + "\n");
}

}  // namespace
}  // namespace tessocli::tessosh
