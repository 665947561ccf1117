// Every output form of a command, through the built program.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Slurp(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class OutputProgram : public testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("tessocli-output-" + std::to_string(::getpid()));
    fs::remove_all(home_);
    fs::create_directories(home_);
    std::ofstream(home_ / "tessocli.toml") << "[default]\noutput = \"json\"\n\n[other]\nproject_id = \"p\"\n";
    std::ofstream(home_ / "names.tmpl") << "{{range $i, $n := .}}{{$i}}={{$n}}\n{{end}}";
  }
  void TearDown() override { fs::remove_all(home_); }

  // Runs the program with only this test's configuration directory.
  Outcome Run(std::vector<std::string> args) const {
    const std::string program = std::string(TESSOCLI_BINARY_DIR) + "/tessocli";
    const fs::path out = home_ / "stdout", err = home_ / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    args.insert(args.begin(), program);
    std::vector<std::string> env = {"HOME=" + home_.string(), "XDG_CONFIG_HOME=" + home_.string(),
                                    "PATH=/usr/bin:/bin"};
    auto pointers = [](std::vector<std::string>& texts) {
      std::vector<char*> p;
      for (auto& t : texts) p.push_back(t.data());
      p.push_back(nullptr);
      return p;
    };
    auto argv = pointers(args);
    auto envp = pointers(env);
    Outcome outcome;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.out = Slurp(out);
    outcome.err = Slurp(err);
    return outcome;
  }

  fs::path home_;
};

TEST_F(OutputProgram, ConfigListInEveryForm) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;  // contained in standard error
  };
  const std::string file = "go-template-file=" + (home_ / "names.tmpl").string();
  const Case cases[] = {
      {{"config", "list", "-o", "json"}, 0, "[\n  \"default\",\n  \"other\"\n]\n", ""},
      {{"config", "list", "--output", "go-template={{range .}}<{{.}}>{{end}}"}, 0, "<default><other>", ""},
      {{"config", "list", "-o", "json-path=$[-1]"}, 0, "other\n", ""},
      {{"config", "list", "-o", "json-path=$[*]"}, 0, "[default other]\n", ""},
      {{"config", "list", "-o", file}, 0, "0=default\n1=other\n", ""},
      // The profile's output applies without the flag.
      {{"config", "list"}, 0, "[\n  \"default\",\n  \"other\"\n]\n", ""},
      {{"config", "list", "-o", "json-path="}, 1, "", "Error: empty jsonpath"},
      {{"config", "list", "-o", "go-template-file=missing.tmpl"}, 1, "",
       "Error: error loading template: missing.tmpl, open missing.tmpl: no such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    Outcome got = Run(c.args);
    EXPECT_EQ(got.status, c.status) << got.err;
    EXPECT_EQ(got.out, c.out);
    EXPECT_NE(got.err.find(c.err), std::string::npos) << got.err;
  }
}

}  // namespace
