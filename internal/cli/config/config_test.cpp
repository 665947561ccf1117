#include "internal/cli/config/config.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "internal/clitest/run_command.h"
#include "internal/prompt/prompt.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::cli::config {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  std::optional<std::string> error;  // the returned error's message
  std::string out;
};

class ConfigCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { ::unsetenv("TCLI_OUTPUT"); }

  void WriteConfig(const std::string& content) { std::ofstream(dir_.File("tessocli.toml")) << content; }

  std::string ReadConfig() {
    std::ifstream in(dir_.File("tessocli.toml"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // A fresh profile over the file, as start-up leaves it, then one command.
  Outcome Run(const std::vector<std::string>& args, const std::string& input = "",
              const std::string& active = "default") {
    profile_ = std::make_unique<Profile>(active, dir_.path().string());
    EXPECT_TRUE(profile_->Load(true));
    cmdline::Command root("tessocli");
    root.AddCommand(Builder(*profile_));
    auto run = clitest::RunCommand(root, args, input);
    Outcome outcome{std::nullopt, run.out};
    if (!run.status) outcome.error = run.status.error().Message();
    return outcome;
  }

  // The settings that a fresh load of the written file sees.
  std::unique_ptr<Profile> Reread(const std::string& name) {
    auto profile = std::make_unique<Profile>(name, dir_.path().string());
    EXPECT_TRUE(profile->Load(false));
    return profile;
  }

  unsigned Mode(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
  }

  testsupport::TempDir dir_{"tessocli-cli-config"};
  std::unique_ptr<Profile> profile_;
};

TEST_F(ConfigCommandsTest, SetWritesOneProperty) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> wantError;
    std::string key;       // "" = nothing to check
    std::string wantText;  // the value read back through GetString
    bool atTopLevel = false;
  };
  const std::string id = "5e2211c17a3e5a48f5497de3";
  const std::vector<Case> cases = {
      {{"config", "set", "project_id", id}, {}, "project_id", id},
      {{"config", "set", "service", "anything"}, {}, "service", "anything"},
      {{"config", "set", "tessosh_path", "/opt/sh"}, {}, "tessosh_path", "/opt/sh"},
      {{"config", "set", "base_url", "https://h.example/"}, {}, "corvane_url", "https://h.example/"},
      {{"config", "set", "skip_update_check", "YES"}, {}, "skip_update_check", "true", true},
      {{"config", "set", "skip_update_check", "no"}, {}, "skip_update_check", "false", true},
      {{"config", "set", "corvane_url", "https://h.example"}, "'https://h.example' must have a trailing slash"},
      {{"config", "set", "org_id", "123"}, "the provided value '123' is not a valid Id"},
      {{"config", "set", "profile", "x"}, "invalid property: \"profile\""},
      {{"config", "set", "Output", "json"}, "invalid property: \"Output\""},
      {{"config", "set", "output"},
       "\"tessocli config set\" requires 2 arguments, received 1\n\nUsage:  tessocli config set <property> <value> [flags]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[2]);
    fs::remove_all(dir_.path());  // the write makes the directory, with its own mode
    Outcome got = Run(c.args);
    EXPECT_EQ(got.error, c.wantError);
    if (c.wantError) {
      EXPECT_FALSE(fs::exists(dir_.File("tessocli.toml"))) << "nothing is written";
      continue;
    }
    EXPECT_EQ(got.out, fmt::format("Updated property '{}'\n", c.args[2]));
    auto written = Reread("default");
    EXPECT_EQ(written->GetString(c.key), c.wantText);
    EXPECT_EQ(written->List().empty(), c.atTopLevel);
    EXPECT_EQ(ReadConfig().find("base_url"), std::string::npos);
    EXPECT_EQ(Mode(dir_.File("tessocli.toml")), 0600u);
    EXPECT_EQ(Mode(dir_.path()), 0700u);
  }
}

// A server address is kept when it is a request URI that ends with "/",
// refused besides only where credentials would go astray; what a request
// cannot use is refused where a command uses it.
TEST_F(ConfigCommandsTest, SetKeepsAnyRequestURIEndingWithASlash) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"/only/path/", {}},
      {"file:///srv/", {}},
      {"ftp://x/", {}},
      {"//h/", {}},
      {"http://h:1?x/", {}},
      {"http://h?/", {}},
      {"http://h/ x/", {}},
      {"http://h:/", {}},
      {"http://[::1]:/", {}},
      {"http://h:/api/", {}},
      {"http://op:s3cret@10.9.8.7.nip.io:8080/api/", {}},
      {"host/", "'host/' is not a valid URL"},
      {"http://h/%zz/", "'http://h/%zz/' is not a valid URL"},
      {"http://h:x/", "'http://h:x/' is not a valid URL"},
      {"http://[::1/", "'http://[::1/' is not a valid URL"},
      {" http://h/", "' http://h/' is not a valid URL"},
      {"?q/", "'?q/' is not a valid URL"},
      {"http://h#/", "'http://h#/' is not a valid URL"},
      {"http://h", "'http://h' must have a trailing slash"},
      {"", "'' must have a trailing slash"},
      {"http://u:S3c/R3t@h/",
       R"('http://u:***@h/' is not a valid URL: its password holds a raw "/", "?" or "#": percent-encode the password ("/" as %2F, "?" as %3F, "#" as %23))"},
      {"http://S3c?R3t@h/",
       R"('http://***@h/' is not a valid URL: its password holds a raw "/", "?" or "#": percent-encode the password ("/" as %2F, "?" as %3F, "#" as %23))"},
      {"http://u:S3c@:1/", "'http://u:***@:1/' is not a valid URL: its authority holds no host with an optional numeric port"},
  };
  for (const auto& [value, refusal] : cases) {
    SCOPED_TRACE(value);
    fs::remove_all(dir_.path());
    Outcome got = Run({"config", "set", "corvane_url", value});
    EXPECT_EQ(got.error, refusal);
    if (refusal) {
      EXPECT_EQ(got.out, "");
      EXPECT_FALSE(fs::exists(dir_.File("tessocli.toml")));
      continue;
    }
    EXPECT_EQ(got.out, "Updated property 'corvane_url'\n");
    EXPECT_EQ(Reread("default")->GetString("corvane_url"), value);
  }
}

TEST_F(ConfigCommandsTest, SetOnActiveProfileKeepsTheRest) {
  WriteConfig("skip_update_check = true\n[work]\nprivate_api_key = \"secret\"\n[other]\noutput = \"json\"\n");
  fs::permissions(dir_.File("tessocli.toml"), fs::perms(0644));
  fs::permissions(dir_.path(), fs::perms(0755));
  Outcome got = Run({"config", "set", "output", "json"}, "", "work");
  ASSERT_EQ(got.error, std::nullopt);
  auto work = Reread("work");
  EXPECT_EQ(work->Output(), "json");
  EXPECT_EQ(work->PrivateAPIKey(), "secret");
  EXPECT_TRUE(work->SkipUpdateCheck());
  EXPECT_EQ(Reread("other")->Output(), "json");
  // The user chose these modes: a write keeps them.
  EXPECT_EQ(Mode(dir_.File("tessocli.toml")), 0644u);
  EXPECT_EQ(Mode(dir_.path()), 0755u);
}

TEST_F(ConfigCommandsTest, ListAndDescribe) {
  const std::string file =
      "tessosh_path = \"/bin/tsh\"\n"
      "[default]\noutput = \"json\"\n"
      "[work]\npublic_api_key = \"pub\"\nprivate_api_key = \"priv\"\nproject_id = \"p<1>\"\n"
      "[team]\n";
  struct Case {
    std::vector<std::string> args;
    std::string wantOut;
    std::optional<std::string> wantError;
  };
  const std::vector<Case> cases = {
      {{"config", "list", "-o", "table"}, "PROFILE NAME\ndefault\nteam\nwork\n"},
      {{"config", "ls"}, "[\n  \"default\",\n  \"team\",\n  \"work\"\n]\n"},
      {{"config", "describe", "work"},
       "SETTING           VALUE\n"
       "private_api_key   redacted\n"
       "project_id        p<1>\n"
       "public_api_key    redacted\n"
       "tessosh_path      /bin/tsh\n"},
      {{"config", "get", "work", "--output", "json"},
       "{\n  \"private_api_key\": \"redacted\",\n  \"project_id\": \"p\\u003c1\\u003e\",\n"
       "  \"public_api_key\": \"redacted\",\n  \"tessosh_path\": \"/bin/tsh\"\n}\n"},
      {{"config", "describe", "default"}, "{\n  \"output\": \"json\",\n  \"tessosh_path\": \"/bin/tsh\"\n}\n"},
      {{"config", "ls", "-o", "go-template={{range .}}{{.}},{{end}}"}, "default,team,work,"},
      {{"config", "describe", "work", "-o", "json-path=$.project_id"}, "p<1>\n"},
      {{"config", "describe", "Work"}, "", "no profile with name 'Work'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1] + " " + c.args.back());
    WriteConfig(file);
    Outcome got = Run(c.args);
    EXPECT_EQ(got.error, c.wantError);
    EXPECT_EQ(got.out, c.wantOut);
  }
}

// Only the keys and the server address's password are hidden: any other
// value shows as stored, in every output form, even one that looks like an
// address with a password.
TEST_F(ConfigCommandsTest, DescribeShowsTheValuesAsStored) {
  WriteConfig(
      "[default]\n"
      "output = \"go-template=tessera://a:b@c/{{.project_id}}\"\n"
      "tessosh_path = \"http://q:w@e/\"\n"
      "project_id = \"x://u:p@q\"\n"
      "corvane_url = \"http://u:S3c/R3t@h:8080/\"\n"
      "public_api_key = \"k://a:b@c\"\n");
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"config", "describe", "default", "-o", "json"},
       "{\n  \"corvane_url\": \"http://u:***@h:8080/\",\n"
       "  \"output\": \"go-template=tessera://a:b@c/{{.project_id}}\",\n"
       "  \"project_id\": \"x://u:p@q\",\n  \"public_api_key\": \"redacted\",\n"
       "  \"tessosh_path\": \"http://q:w@e/\"\n}\n"},
      {{"config", "get", "default", "-o", "plaintext"},
       "SETTING          VALUE\n"
       "corvane_url      http://u:***@h:8080/\n"
       "output           go-template=tessera://a:b@c/{{.project_id}}\n"
       "project_id       x://u:p@q\n"
       "public_api_key   redacted\n"
       "tessosh_path     http://q:w@e/\n"},
      // Without a flag the profile's own output applies.
      {{"config", "describe", "default"}, "tessera://a:b@c/x://u:p@q"},
      {{"config", "describe", "default", "-o", "json-path=$.corvane_url"}, "http://u:***@h:8080/\n"},
  };
  for (const auto& [args, want] : cases) {
    SCOPED_TRACE(args.back());
    Outcome got = Run(args);
    EXPECT_EQ(got.error, std::nullopt);
    EXPECT_EQ(got.out, want);
  }
}

TEST_F(ConfigCommandsTest, ListWithoutFile) {
  EXPECT_EQ(Run({"config", "list"}).out, "PROFILE NAME\n");
}

TEST_F(ConfigCommandsTest, Rename) {
  const std::string file = "[work]\nproject_id = \"pw\"\n[team]\nproject_id = \"pt\"\n";
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string input;
    std::optional<std::string> wantError;
    std::string wantOut;
    std::vector<std::string> wantProfiles;
    std::string checkProfile, wantProjectID;
  };
  const std::string question = "? There is already a profile called team.\nDo you want to replace it? (y/N) \n";
  const std::vector<Case> cases = {
      {"plain", {"config", "rename", "work", "Home"}, "", {}, "The profile work was renamed to Home.\n",
       {"home", "team"}, "home", "pw"},
      {"missing", {"config", "mv", "nope", "x"}, "", "profile nope does not exist", "", {"team", "work"}, "work", "pw"},
      {"replace refused", {"config", "rename", "work", "team"}, "n\n", {}, question + "Profile was not renamed.\n",
       {"team", "work"}, "team", "pt"},
      {"replace accepted", {"config", "rename", "work", "team"}, "y\n", {},
       question + "The profile work was renamed to team.\n", {"team"}, "team", "pw"},
      {"other case asks too", {"config", "rename", "work", "Team"}, "n\n", {}, question + "Profile was not renamed.\n",
       {"team", "work"}, "team", "pt"},
      {"other case replaces in lower case", {"config", "rename", "work", "TEAM"}, "yes\n", {},
       question + "The profile work was renamed to TEAM.\n", {"team"}, "team", "pw"},
      {"onto itself keeps it", {"config", "rename", "work", "Work"}, "y\n", {},
       "? There is already a profile called work.\nDo you want to replace it? (y/N) \n"
       "The profile work was renamed to Work.\n",
       {"team", "work"}, "work", "pw"},
      {"unanswered", {"config", "rename", "work", "team"}, "", "unexpected end of input", question,
       {"team", "work"}, "team", "pt"},
      {"property name refused", {"config", "rename", "work", "Project_ID"}, "",
       "'Project_ID' is the name of a property and cannot name a profile", "", {"team", "work"}, "work", "pw"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteConfig(file);
    Outcome got = Run(c.args, c.input);
    EXPECT_EQ(got.error, c.wantError);
    EXPECT_EQ(got.out, c.wantOut);
    auto written = Reread(c.checkProfile);
    EXPECT_EQ(written->List(), c.wantProfiles);
    EXPECT_EQ(written->ProjectID(), c.wantProjectID);
  }
}

TEST_F(ConfigCommandsTest, Delete) {
  const std::string file = "[work]\nproject_id = \"pw\"\n[team]\n";
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string input;
    std::optional<std::string> wantError;
    std::string wantOut;
    std::vector<std::string> wantProfiles;
  };
  const std::string question = "? Are you sure you want to delete: work (y/N) \n";
  const std::vector<Case> cases = {
      {"answered no", {"config", "delete", "work"}, "n\n", {}, question + "Profile not deleted\n", {"team", "work"}},
      {"default is no", {"config", "delete", "work"}, "\n", {}, question + "Profile not deleted\n", {"team", "work"}},
      {"answered yes", {"config", "rm", "work"}, "y\n", {}, question + "Profile 'work' deleted\n", {"team"}},
      {"forced", {"config", "delete", "work", "--force"}, "", {}, "Profile 'work' deleted\n", {"team"}},
      {"names compared as typed", {"config", "delete", "Work", "--force"}, "", "profile Work does not exist", "",
       {"team", "work"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteConfig(file);
    fs::permissions(dir_.File("tessocli.toml"), fs::perms(0644));
    Outcome got = Run(c.args, c.input);
    EXPECT_EQ(got.error, c.wantError);
    EXPECT_EQ(got.out, c.wantOut);
    EXPECT_EQ(Reread("default")->List(), c.wantProfiles);
    EXPECT_EQ(Mode(dir_.File("tessocli.toml")), 0644u);
  }
}

// The guided set-up saves once, at its end: input that ends early leaves no file.
TEST_F(ConfigCommandsTest, BareConfigWithoutAnswersSavesNothing) {
  Outcome got = Run({"config"});
  ASSERT_TRUE(got.error.has_value());
  EXPECT_EQ(*got.error, prompt::ErrEndOfInput().Message());
  EXPECT_FALSE(fs::exists(dir_.File("tessocli.toml")));
  EXPECT_EQ(Run({"config", "extra"}).error,
            "\"tessocli config\" accepts no arguments\n\nUsage:  tessocli config [flags]");
}

// Without keys nothing is listed: Corvane's URL comes first, then the keys,
// then the project before the organisation; no shell question off the cloud.
TEST_F(ConfigCommandsTest, CorvaneSetUpWithoutKeysAsksInItsOrder) {
  Outcome got = Run({"config", "--service", "corvane"}, "http://cv.example/\n\n\n\n\njson\n");
  ASSERT_FALSE(got.error.has_value()) << *got.error;
  std::vector<size_t> at;
  for (const char* question : {"URL to Access Corvane:", "Public API Key:", "Private API Key:", "Default Project ID:",
                               "Default Org ID:", "Default Output Format:"}) {
    at.push_back(got.out.find(question));
    EXPECT_NE(at.back(), std::string::npos) << question;
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  EXPECT_EQ(got.out.find("Tessera Shell Path"), std::string::npos);
  auto saved = Reread("default");
  EXPECT_EQ(saved->Service(), "corvane");
  EXPECT_EQ(saved->CorvaneURL(), "http://cv.example/");
  EXPECT_EQ(saved->Output(), "json");
}

}  // namespace
}  // namespace tessocli::cli::config
