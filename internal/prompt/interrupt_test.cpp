// An interrupt (Ctrl+C) at a question on the terminal: the built program ends
// with that question's error, before anything the answer would have allowed.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"
#include "internal/testsupport/run_program.h"

namespace tessocli::prompt {
namespace {

using ::testing::HasSubstr;

TEST(InterruptTest, InterruptAtAConfirmationSendsNothing) {
  clitest::FakeService service;
  clitest::CliSandbox sandbox(service.BaseURL(), "5e2211c17a3e5a48f5497de3");
  std::vector<std::string> env = sandbox.Env();
  env.push_back("TCLI_SKIP_UPDATE_CHECK=yes");  // no release lookup from a terminal run

  auto run = testsupport::RunOnTerminal({.args = {"cirra", "clusters", "delete", "c1"},
                                         .env = env,
                                         .type_after = "Are you sure you want to delete: c1",
                                         .typed = "\x03"});
  EXPECT_EQ(run.exit_status, 1) << run.output;
  EXPECT_THAT(run.output, HasSubstr("Error: interrupt")) << run.output;
  EXPECT_TRUE(service.Requests().empty());
  EXPECT_EQ(service.UnauthenticatedCount(), 0);
}

}  // namespace
}  // namespace tessocli::prompt
