// A server's text reaches the terminal with its control characters made
// visible, on both roads out of the program: the table and the error line.
#include <gtest/gtest.h>

#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::e2e::escapes {
namespace {

using clitest::CliResult;
using clitest::CliSandbox;
using clitest::FakeService;
using clitest::kProject;

const std::string kClusters = std::string("/api/cirra/v1.5/groups/") + kProject + "/clusters";

TEST(TerminalEscapes, ServerTextIsEscapedInTablesAndErrorsButNotInJSON) {
  FakeService fake;
  // A name that would clear the screen and retitle the window, and a C1 CSI.
  fake.On("GET", kClusters,
          {200, R"({"results":[{"id":"61a1b2c3d4e5f6a7b8c9d0e1","name":"\u001b[2J\u001b]0;pwned\u0007",)"
                R"("tesseraVersion":"6.0\u009b1m","stateName":"IDLE"}],"totalCount":1})"});
  fake.On("GET", kClusters + "/c9",
          {404, R"({"detail":"No cluster\r\u001b[1A\u001b[2KDone.\n\tTry again.","error":404,)"
                R"("errorCode":"CLUSTER_NOT_FOUND","reason":"Not Found"})"});
  CliSandbox sandbox(fake.BaseURL(), kProject);

  CliResult table = sandbox.Run({"cirra", "clusters", "list"});
  EXPECT_EQ(table.exit_status, 0) << table.err;
  EXPECT_EQ(table.out,
            "ID                         NAME                      TDB VER       STATE\n"
            "61a1b2c3d4e5f6a7b8c9d0e1   \\x1b[2J\\x1b]0;pwned\\x07   6.0\\u009b1m   IDLE\n");

  // A user template prints through the same road; a selection and the
  // default text form of an empty template are escaped alike.
  const std::string name = "\\x1b[2J\\x1b]0;pwned\\x07";
  struct Form {
    std::string output, want;
  };
  for (const Form& form : {Form{"go-template={{range .Results}}{{.Name}}{{end}}", name},
                           Form{"json-path=$.results[0].name", name + "\n"},
                           Form{"go-template=", "map[results:[map[id:61a1b2c3d4e5f6a7b8c9d0e1 name:" + name +
                                                    " stateName:IDLE tesseraVersion:6.0\\u009b1m]] totalCount:1]\n"}}) {
    CliResult printed = sandbox.Run({"cirra", "clusters", "list", "-o", form.output});
    EXPECT_EQ(printed.out, form.want) << form.output;
  }

  CliResult json = sandbox.Run({"cirra", "clusters", "list", "-o", "json"});
  EXPECT_NE(json.out.find(R"("name": "\u001b[2J\u001b]0;pwned\u0007")"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find(R"("tesseraVersion": "6.0\u009b1m")"), std::string::npos) << json.out;

  CliResult failed = sandbox.Run({"cirra", "clusters", "describe", "c9"});
  EXPECT_EQ(failed.exit_status, 1);
  EXPECT_EQ(failed.err, "Error: GET " + fake.BaseURL() + kClusters.substr(1) +
                            "/c9: 404 (request \"CLUSTER_NOT_FOUND\") "
                            "No cluster\\x0d\\x1b[1A\\x1b[2KDone.\n\tTry again.\n");
}

// The template is the user's own text: its line ends and colour codes reach
// the pipe byte for byte, literals included, while what the answer gave, and
// what a function made of it, is still escaped.
TEST(TerminalEscapes, ATemplatesOwnTextIsWrittenAsItStands) {
  FakeService fake;
  fake.On("GET", kClusters,
          {200, R"({"results":[{"id":"61a1b2c3d4e5f6a7b8c9d0e1","name":"a\u001b[2Jb\u009bc",)"
                R"("stateName":"IDLE"}],"totalCount":1})"});
  CliSandbox sandbox(fake.BaseURL(), kProject);
  const auto file = sandbox.WriteFile(
      "bold.tmpl",
      "\x1b[1mNAME\x1b[0m\r\n{{range .Results}}{{.Name}}\r\n{{printf \"%s\x1b[0m\" .Name}}|"
      "{{\"\x1b[7m\"}}{{printf \"%c\" 27}}{{end}}\r\n");

  CliResult printed = sandbox.Run({"cirra", "clusters", "list", "-o", "go-template-file=" + file.string()});
  EXPECT_EQ(printed.exit_status, 0) << printed.err;
  EXPECT_EQ(printed.out,
            "\x1b[1mNAME\x1b[0m\r\n"
            "a\\x1b[2Jb\\u009bc\r\n"
            "a\\x1b[2Jb\\u009bc\\x1b[0m|\x1b[7m\x1b\r\n");
}

}  // namespace
}  // namespace tessocli::e2e::escapes
