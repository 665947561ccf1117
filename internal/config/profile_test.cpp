/*
 * Tests the profile store against real files in a temporary directory: each test writes a
 * configuration file, builds a Profile over that directory, loads it, and then checks what is
 * read, saved, deleted or renamed, often by parsing the written file back. EnvGuard sets or unsets
 * a variable for one scope and restores it afterwards, so environment cases do not leak into each
 * other. The fixture's Loaded helper writes tessocli.toml and loads it with the TCLI_* overlay on,
 * because reads depend on Load having run first. Tables of cases run in loops under SCOPED_TRACE,
 * so a failure names its case.
 */
#include "internal/config/profile.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/config/toml.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::config {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets an environment variable for the lifetime of the guard.
class EnvGuard {
 public:
  // Records the previous value before changing anything, so the destructor can put it back; a
  // nullopt value unsets the variable, which lets tests check behaviour when it is absent.
  EnvGuard(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    if (value) {
      ::setenv(name_.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  ~EnvGuard() {
    if (old_) {
      ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  // Empty when the variable was unset, which keeps "unset" apart from "set to the empty text" on
  // restore.
  std::optional<std::string> old_;
};

class ProfileTest : public ::testing::Test {
 protected:
  void WriteFile(const std::string& name, const std::string& content) {
    // The temporary stream is flushed and closed at the end of the full expression, so the file is
    // complete before any Load reads it.
    std::ofstream(dir_.File(name)) << content;
  }
  std::string ReadFile(const std::string& name) {
    std::ifstream in(dir_.File(name));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Parses what is on disk now, not the in-memory profile, so checks see exactly what Save wrote.
  toml::table Written() { return toml::parse_file(dir_.File("tessocli.toml").string()); }

  // Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
  // void; a failed load still returns the profile so the test can go on and report more.
  std::unique_ptr<Profile> Loaded(const std::string& content, std::string_view name = "default") {
    WriteFile("tessocli.toml", content);
    auto profile = std::make_unique<Profile>(name, dir_.path().string());
    auto loaded = profile->Load(true);
    EXPECT_TRUE(loaded.has_value()) << loaded.error().Message();
    return profile;
  }

  // The stat result is not checked, but info starts zeroed, so a missing path gives 0 and fails
  // the comparison; the 0777 mask drops the file type and the sticky and set-id bits.
  static unsigned Mode(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
  }

  // gtest builds a new fixture for each test, so every test starts with its own empty directory.
  testsupport::TempDir dir_{"tessocli-config"};
};

TEST_F(ProfileTest, NoFileReadsAsEmpty) {
  Profile profile("default", dir_.path().string());
  ASSERT_TRUE(profile.Load(true));
  EXPECT_EQ(profile.ProjectID(), "");
  EXPECT_EQ(profile.Service(), "");
  EXPECT_THAT(profile.List(), IsEmpty());
  // An empty service counts as cloud, so a profile with nothing loaded is a cloud profile without
  // access.
  EXPECT_TRUE(profile.IsCloud());
  EXPECT_FALSE(profile.IsAccessSet());
  EXPECT_FALSE(profile.SkipUpdateCheck());
}

TEST_F(ProfileTest, FileLookupOrderAndParsedAsTOML) {
  WriteFile("tessocli", "[bare]\n");
  WriteFile("tessocli.ini", "[ini]\n");
  // A directory named tessocli.toml is passed over, so the ini file is the one that gets read
  // here.
  fs::create_directory(dir_.File("tessocli.toml"));  // a directory is never the file
  Profile first("default", dir_.path().string());
  ASSERT_TRUE(first.Load(false));
  EXPECT_THAT(first.List(), ElementsAre("ini"));

  // The json-named file is still parsed as TOML, and it wins over the ini file.
  WriteFile("tessocli.json", "[json]\nproject_id = \"x\"\n");
  Profile second("json", dir_.path().string());
  ASSERT_TRUE(second.Load(false));
  EXPECT_THAT(second.List(), ElementsAre("json"));
  EXPECT_EQ(second.ProjectID(), "x");

  // With only the json-named file left, Save reads it again and writes its contents to
  // tessocli.toml.
  fs::remove_all(dir_.File("tessocli.toml"));
  ASSERT_TRUE(second.Save());
  EXPECT_EQ(Written()["json"]["project_id"].value_or(std::string()), "x");

  fs::remove(dir_.File("tessocli.json"));
  fs::remove(dir_.File("tessocli.ini"));
  fs::remove(dir_.File("tessocli.toml"));
  // Once the other names are gone, the bare name is the one read.
  Profile third("default", dir_.path().string());
  ASSERT_TRUE(third.Load(false));
  EXPECT_THAT(third.List(), ElementsAre("bare"));
}

TEST_F(ProfileTest, LoadReportsUnreadableFiles) {
  WriteFile("tessocli.toml", "[work\nproject_id = 1\n");
  Profile broken("default", dir_.path().string());
  auto loaded = broken.Load(true);
  ASSERT_FALSE(loaded);
  EXPECT_THAT(loaded.error().Message(), ::testing::HasSubstr("line 1"));

  // The error concerns the pipe rather than the broken TOML beside it; under POSIX, opening a FIFO
  // for reading waits for a writer.
  ASSERT_EQ(::mkfifo(dir_.File("tessocli.json").c_str(), 0600), 0);
  Profile pipe("default", dir_.path().string());
  loaded = pipe.Load(true);
  ASSERT_FALSE(loaded) << "a pipe is refused, not read";
  EXPECT_THAT(loaded.error().Message(), ::testing::HasSubstr("not a regular file"));
}

// A time offset where the time should stand breaks an invariant the TOML
// reader asserts: the file is reported as any other that does not parse, in
// every build, and no build aborts.
TEST_F(ProfileTest, AnOffsetWhereTheTimeStandsIsAParseError) {
  WriteFile("tessocli.toml", "[p]\nd = 1979-05-27T-05-27T07:32:00Z\n");
  Profile profile("default", dir_.path().string());
  auto loaded = profile.Load(false);
  ASSERT_FALSE(loaded);
  // Column 16 is the '-' right after the 'T': "d = " takes columns 1 to 4, the date takes 5 to 14
  // and 'T' takes 15.
  EXPECT_THAT(loaded.error().Message(), ::testing::HasSubstr("line 2, column 16: Error while parsing time"));
}

// Profile "work" is read through each layer: top-level keys, environment, in-memory Set and the
// file's table.
TEST_F(ProfileTest, LayersAndPrecedence) {
  const std::string file =
      "[work]\n"
      "project_id = \"p-work\"\n"
      "service = \"cloudgov\"\n"
      "public_api_key = \"pub-work\"\n";
  struct Case {
    std::string name;
    // These lines go before the [work] header, because TOML puts keys after a header into that
    // table.
    std::string extraTop;  // prepended top-level keys
    std::vector<std::pair<std::string, std::optional<std::string>>> env;
    std::optional<std::string> setService;  // in-memory Set of service
    std::string wantProjectID, wantService, wantPublicKey;
  };
  const std::vector<Case> cases = {
      {"empty top-level text does not hide the profile", "project_id = \"\"\n", {}, {}, "p-work", "cloudgov", "pub-work"},
      {"non-empty top level wins", "project_id = \"p-top\"\n", {}, {}, "p-top", "cloudgov", "pub-work"},
      {"environment over file", "", {{"TCLI_PUBLIC_API_KEY", "pub-env"}}, {}, "p-work", "cloudgov", "pub-env"},
      {"empty environment ignored", "", {{"TCLI_PUBLIC_API_KEY", ""}}, {}, "p-work", "cloudgov", "pub-work"},
      {"memory over file", "", {}, "corvane", "p-work", "corvane", "pub-work"},
      {"empty top-level service empties every profile", "service = \"\"\n", {}, "corvane", "p-work", "",
       "pub-work"},
      {"environment service over memory", "", {{"TCLI_SERVICE", "ambrel"}}, "corvane", "p-work", "ambrel",
       "pub-work"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each guard is held by a unique_ptr, so it stays at one address and is never copied; all of
    // them restore their variables when the vector is destroyed at the end of the iteration,
    // before the next case sets its own.
    std::vector<std::unique_ptr<EnvGuard>> guards;
    for (const auto& [name, value] : c.env) guards.push_back(std::make_unique<EnvGuard>(name, value));
    // Rewrites tessocli.toml on each iteration, so every case starts from its own file.
    auto profile = Loaded(c.extraTop + file, "work");
    // Set writes into the active profile's table, so a top-level service, even an empty one, and
    // TCLI_SERVICE both still win over it.
    if (c.setService) profile->Set("service", *c.setService);
    EXPECT_EQ(profile->ProjectID(), c.wantProjectID);
    EXPECT_EQ(profile->Service(), c.wantService);
    EXPECT_EQ(profile->PublicAPIKey(), c.wantPublicKey);
  }
}

// The variable is set for both loads, so only the withEnv switch separates the two results.
TEST_F(ProfileTest, EnvironmentOnlyWhenSwitchedOn) {
  EnvGuard guard("TCLI_ORG_ID", "org-env");
  WriteFile("tessocli.toml", "[default]\norg_id = \"org-file\"\n");
  Profile without("default", dir_.path().string());
  ASSERT_TRUE(without.Load(false));
  EXPECT_EQ(without.OrgID(), "org-file");
  Profile with("default", dir_.path().string());
  ASSERT_TRUE(with.Load(true));
  EXPECT_EQ(with.OrgID(), "org-env");
}

TEST_F(ProfileTest, TypedReads) {
  auto profile = Loaded(
      "[default]\n"
      "project_id = 123\n"
      "corvane_skip_verify = true\n"
      "org_id = { nested = 1 }\n"
      "output = [\"a\"]\n"
      "skip_update_check = \"yes\"\n");
  // Numbers and booleans read as their text, while an inline table or an array reads as empty.
  EXPECT_EQ(profile->ProjectID(), "123");
  EXPECT_EQ(profile->CorvaneSkipVerify(), "true");
  EXPECT_EQ(profile->OrgID(), "");
  EXPECT_EQ(profile->Output(), "");
  EXPECT_TRUE(profile->SkipUpdateCheck());
  // GetBool only accepts a true boolean or a text that IsTrue accepts, so the number 123 is false.
  EXPECT_FALSE(profile->GetBool("project_id"));  // a number is not a boolean
}

TEST_F(ProfileTest, GetBoolTexts) {
  struct Case {
    std::string fileValue;
    std::optional<std::string> env;
    bool want;
  };
  // No header comes first, so skip_update_check is top-level; "Y " fails because of its trailing
  // space, and the last two cases show the environment replacing the file's value rather than
  // being combined with it.
  const std::vector<Case> cases = {
      {"true", {}, true},       {"\"yes\"", {}, true},    {"\"Y\"", {}, true},  {"\"TRUE\"", {}, true},
      {"\"on\"", {}, false},    {"\"1\"", {}, false},     {"\"Y \"", {}, false}, {"1", {}, false},
      {"false", "YES", true},   {"true", "no", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileValue + " env=" + c.env.value_or("-"));
    // A nullopt env unsets the variable, so a value from the caller's environment cannot change
    // the result.
    EnvGuard guard("TCLI_SKIP_UPDATE_CHECK", c.env);
    auto profile = Loaded("skip_update_check = " + c.fileValue + "\n");
    EXPECT_EQ(profile->SkipUpdateCheck(), c.want);
  }
}

TEST_F(ProfileTest, KeysAndNamesAreLowerCased) {
  // The table name, the keys and the requested profile name are all lower-cased, and Base_URL then
  // acts as the second name of corvane_url.
  auto profile = Loaded("[Work]\nPROJECT_ID = \"p\"\nBase_URL = \"http://b/\"\n", "WORK");
  EXPECT_EQ(profile->Name(), "work");
  EXPECT_THAT(profile->List(), ElementsAre("work"));
  EXPECT_TRUE(profile->Exists("work"));
  // Exists compares exactly, so only the lower-case stored name matches.
  EXPECT_FALSE(profile->Exists("Work"));
  EXPECT_EQ(profile->ProjectID(), "p");
  EXPECT_EQ(profile->CorvaneURL(), "http://b/");
}

TEST_F(ProfileTest, BaseURLIsSecondNameOfCorvaneURL) {
  // Profile "default" has only base_url, while "both" has both names, where corvane_url wins.
  auto profile = Loaded("[default]\nbase_url = \"http://old/\"\n[both]\nbase_url = \"http://b/\"\ncorvane_url = \"http://c/\"\n");
  EXPECT_EQ(profile->CorvaneURL(), "http://old/");
  EXPECT_EQ(profile->GetString("base_url"), "http://old/");
  // A Set under the second name changes the value read through CorvaneURL.
  profile->Set("base_url", std::string("http://new/"));
  EXPECT_EQ(profile->CorvaneURL(), "http://new/");
  profile->SetName("both");
  EXPECT_EQ(profile->CorvaneURL(), "http://c/");
  // Save writes the value under corvane_url and leaves no base_url in either table.
  ASSERT_TRUE(profile->Save());
  auto written = Written();
  EXPECT_EQ(written["default"]["corvane_url"].value_or(std::string()), "http://new/");
  EXPECT_FALSE(written["default"]["base_url"]);
  EXPECT_FALSE(written["both"]["base_url"]);
}

TEST_F(ProfileTest, ListDropsPropertiesOnly) {
  auto profile = Loaded(
      "profile = \"work\"\nskip_update_check = true\ntessosh_path = \"/bin/sh\"\n"
      "corvane_version_manifest_url = \"x\"\n[work]\n[b]\n");
  // The in-memory global service is a property, so it is never listed.
  profile->SetGlobal("service", std::string("cloud"));
  profile->SetName("fresh");
  // Setting a value under the new name "fresh" creates that table in memory, so List shows it
  // before any save.
  profile->SetOutput("json");
  // The top-level texts profile and corvane_version_manifest_url are not properties, so List
  // reports them as names, while skip_update_check and tessosh_path are dropped.
  EXPECT_THAT(profile->List(),
              ElementsAre("b", "corvane_version_manifest_url", "fresh", "profile", "work"));
}

TEST_F(ProfileTest, MapHidesKeysAndPasswordsAndMergesShellPath) {
  auto profile = Loaded(
      "tessosh_path = \"/global/sh\"\n"
      "[a]\npublic_api_key = \"pub\"\nprivate_api_key = \"priv\"\noutput = \"json\"\n"
      "corvane_url = \"http://u:SECRET@h/\"\n"
      "[b]\ntessosh_path = \"/own/sh\"\n",
      "a");
  // Both API keys read "redacted", the password in the URL is masked, and the global tessosh_path
  // is added because profile "a" has none of its own.
  EXPECT_EQ(profile->Map(), (std::map<std::string, std::string>{{"corvane_url", "http://u:***@h/"},
                                                                 {"output", "json"},
                                                                 {"private_api_key", "redacted"},
                                                                 {"public_api_key", "redacted"},
                                                                 {"tessosh_path", "/global/sh"}}));
  EXPECT_THAT(profile->SortedKeys(),
              ElementsAre("corvane_url", "output", "private_api_key", "public_api_key", "tessosh_path"));
  profile->SetName("b");
  // Profile b's own tessosh_path replaces the global one.
  EXPECT_EQ(profile->Map(), (std::map<std::string, std::string>{{"tessosh_path", "/own/sh"}}));
}

TEST_F(ProfileTest, AccessSet) {
  struct Case {
    std::string table;
    bool want;
  };
  // Both keys are needed; with service "corvane" the URL is needed too, as the last two cases
  // show.
  const std::vector<Case> cases = {
      {"public_api_key = \"a\"\nprivate_api_key = \"b\"\n", true},
      {"public_api_key = \"a\"\n", false},
      {"public_api_key = \"a\"\nprivate_api_key = \"b\"\nservice = \"corvane\"\n", false},
      {"public_api_key = \"a\"\nprivate_api_key = \"b\"\nservice = \"corvane\"\ncorvane_url = \"u\"\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_EQ(Loaded("[default]\n" + c.table)->IsAccessSet(), c.want);
  }
}

TEST_F(ProfileTest, SaveWritesEverySettingKeepingModes) {
  // TCLI_TESSOSH_PATH replaces a value the file holds, while TCLI_OUTPUT names a key that is
  // absent from the file.
  EnvGuard present("TCLI_TESSOSH_PATH", "/env/sh");
  EnvGuard absent("TCLI_OUTPUT", "json");
  auto profile = Loaded("tessosh_path = \"/file/sh\"\n[work]\nproject_id = \"p\"\nprivate_api_key = \"k\"\n", "work");
  // These modes differ from the 0700 and 0600 used for new entries, so the later checks show that
  // Save keeps existing modes.
  fs::permissions(dir_.path(), fs::perms(0755));
  fs::permissions(dir_.File("tessocli.toml"), fs::perms(0644));
  profile->Set("service", std::string("corvane"));
  profile->SetSkipUpdateCheck(true);
  ASSERT_TRUE(profile->Save());

  auto written = Written();
  EXPECT_EQ(written["work"]["project_id"].value_or(std::string()), "p");
  EXPECT_EQ(written["work"]["private_api_key"].value_or(std::string()), "k");
  EXPECT_EQ(written["work"]["service"].value_or(std::string()), "corvane");
  EXPECT_EQ(written["skip_update_check"].value_or(false), true);
  // The environment value is written in place of the file's value, but the absent output key is
  // written nowhere.
  EXPECT_EQ(written["tessosh_path"].value_or(std::string()), "/env/sh");
  EXPECT_FALSE(written["output"]);
  EXPECT_FALSE(written["work"]["output"]);
  EXPECT_EQ(Mode(dir_.File("tessocli.toml")), 0644u);
  EXPECT_EQ(Mode(dir_.path()), 0755u);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_.path())) ++entries;
  // The directory holds only the configuration file: no temporary file or lock file is left.
  EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

// Texts that a quoted form would change or cut short are written so that
// they read back exactly.
TEST_F(ProfileTest, SavedTextsReadBackExactly) {
  // Each text contains quotes, line breaks, a tab or a backslash that a simple quoted form would
  // change or cut short.
  const std::string texts[] = {"a'''b\nc", "\nleading line break", "it's\n", "tab\there", "\"\"\"\n", "back\\slash\n"};
  for (const std::string& text : texts) {
    // Each iteration loads the file the previous one wrote and overwrites the same default table.
    Profile profile("default", dir_.path().string());
    ASSERT_TRUE(profile.Load(false));
    profile.SetOrgID(text);
    ASSERT_TRUE(profile.Save());
    Profile reloaded("default", dir_.path().string());
    auto loaded = reloaded.Load(false);
    ASSERT_TRUE(loaded) << loaded.error().Message();
    EXPECT_EQ(reloaded.OrgID(), text);
  }
}

// Profile names that a bare table header cannot hold are written quoted.
TEST_F(ProfileTest, ProfileNamesThatNeedQuotesReadBack) {
  // Quotes, control characters, a dot, a space and a non-ASCII letter all stop a name from
  // standing bare in a table header.
  for (std::string name : {"bob's", "tab\tname", "line\nbreak", "dotted.name", "sp ace", "quote\"d", "caf\u00e9"}) {
    Profile profile(name, dir_.path().string());
    ASSERT_TRUE(profile.Load(false));
    profile.SetOrgID("o");
    ASSERT_TRUE(profile.Save());
    Profile reloaded(name, dir_.path().string());
    auto loaded = reloaded.Load(false);
    ASSERT_TRUE(loaded) << loaded.error().Message();
    EXPECT_EQ(reloaded.OrgID(), "o") << name;
  }
}

TEST_F(ProfileTest, SaveCreatesMissingDirectories) {
  const fs::path nested = dir_.path() / "a" / "b";
  Profile profile("default", nested.string());
  ASSERT_TRUE(profile.Load(true));
  profile.SetProjectID("p");
  ASSERT_TRUE(profile.Save());
  // A directory that Save creates gets 0700 and a new file gets 0600, unlike the existing ones
  // kept in SaveWritesEverySettingKeepingModes.
  EXPECT_EQ(Mode(nested), 0700u);
  EXPECT_EQ(Mode(nested / "tessocli.toml"), 0600u);
  Profile reread("default", nested.string());
  ASSERT_TRUE(reread.Load(false));
  EXPECT_EQ(reread.ProjectID(), "p");
}

TEST_F(ProfileTest, WriteFailingPartWayKeepsOldFile) {
  const std::string old = "[work]\nproject_id = \"p\"\n";
  auto profile = Loaded(old, "work");
  // 64 characters of output push the written file well past the 8-byte limit set below.
  profile->SetOutput(std::string(64, 'x'));
  // A file-size limit makes the write fail after a few bytes, even for root.
  struct rlimit saved {};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it makes
  // the write fail with an error instead.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit tiny = saved;
  tiny.rlim_cur = 8;
  ::setrlimit(RLIMIT_FSIZE, &tiny);
  auto saved_status = profile->Save();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  ASSERT_FALSE(saved_status);
  // The old file stays byte for byte the same, because the failed write never replaced it.
  EXPECT_EQ(ReadFile("tessocli.toml"), old);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_.path())) ++entries;
  EXPECT_EQ(entries, 1) << "the temporary file is removed";
}

TEST_F(ProfileTest, DeleteAndRename) {
  const std::string file = "[a]\nproject_id = \"pa\"\n[b]\nproject_id = \"pb\"\n[c]\norg_id = \"oc\"\n";
  struct Case {
    std::string name;
    std::function<Status(Profile&)> action;
    std::vector<std::string> wantProfiles;
    std::string checkProfile, wantProjectID;
  };
  // "rename replaces" overwrites b's table with a's settings, so b then reads pa, and renaming to
  // "A" lower-cases to a itself and changes nothing.
  const std::vector<Case> cases = {
      {"delete", [](Profile& p) { return p.Delete(); }, {"b", "c"}, "b", "pb"},
      {"rename", [](Profile& p) { return p.Rename("d"); }, {"b", "c", "d"}, "d", "pa"},
      {"rename replaces", [](Profile& p) { return p.Rename("b"); }, {"b", "c"}, "b", "pa"},
      {"rename lower-cases", [](Profile& p) { return p.Rename("B"); }, {"b", "c"}, "b", "pa"},
      {"rename onto itself", [](Profile& p) { return p.Rename("A"); }, {"a", "b", "c"}, "a", "pa"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto profile = Loaded(file, "a");
    // The 0644 mode differs from the 0600 given to new files, so the mode check shows that the
    // rewrite keeps it.
    fs::permissions(dir_.File("tessocli.toml"), fs::perms(0644));
    ASSERT_TRUE(c.action(*profile));
    Profile reread(c.checkProfile, dir_.path().string());
    ASSERT_TRUE(reread.Load(false));
    EXPECT_EQ(reread.List(), c.wantProfiles);
    EXPECT_EQ(reread.ProjectID(), c.wantProjectID);
    // Delete and Rename only rewrite the file; the loaded profile still lists the state it was
    // loaded with.
    EXPECT_THAT(profile->List(), ElementsAre("a", "b", "c")) << "memory keeps the old state";
    EXPECT_EQ(Mode(dir_.File("tessocli.toml")), 0644u);
  }
}

TEST_F(ProfileTest, MemoryOutranksEnvironmentWhenSaving) {
  EnvGuard flag("TCLI_SKIP_UPDATE_CHECK", "true");
  EnvGuard output("TCLI_OUTPUT", "json");
  auto profile = Loaded("skip_update_check = true\noutput = \"table\"\n");
  // The in-memory false wins over the true in the environment, both when read and when saved.
  profile->SetSkipUpdateCheck(false);
  EXPECT_FALSE(profile->SkipUpdateCheck());
  ASSERT_TRUE(profile->Save());
  auto written = Written();
  EXPECT_EQ(written["skip_update_check"].value_exact<bool>(), false);
  EXPECT_EQ(written["output"].value_or(std::string()), "json") << "the environment still replaces file values";
}

// Every write reads the file again under the lock, so writers that loaded the
// same file keep each other's changes.
TEST_F(ProfileTest, WritersThatLoadedTheSameFileKeepEachOthersChanges) {
  // All three load the same content before any of them writes, so each save must merge with what
  // the others wrote before it.
  auto first = Loaded("[a]\nproject_id = \"pa\"\n[gone]\n", "a");
  auto second = Loaded("[a]\nproject_id = \"pa\"\n[gone]\n", "b");
  auto third = Loaded("[a]\nproject_id = \"pa\"\n[gone]\n", "gone");
  first->SetOrgID("oa");
  // Profile "b" is not in the file; setting a value creates its table.
  second->SetProjectID("pb");
  ASSERT_TRUE(first->Save());
  ASSERT_TRUE(second->Save());
  ASSERT_TRUE(third->Delete());
  auto written = Written();
  EXPECT_EQ(written["a"]["project_id"].value_or(std::string()), "pa");
  EXPECT_EQ(written["a"]["org_id"].value_or(std::string()), "oa");
  EXPECT_EQ(written["b"]["project_id"].value_or(std::string()), "pb");
  EXPECT_FALSE(written["gone"]);
  EXPECT_FALSE(fs::exists(dir_.File("tessocli.toml.lock"))) << "the lock file goes with the lock";
}

TEST_F(ProfileTest, SaveKeepsTheDirectoryModeAndTheFileOwnerAndMode) {
  auto profile = Loaded("[work]\n", "work");
  // 01777 adds the sticky bit, so the check below uses the 07777 mask to see it kept.
  fs::permissions(dir_.path(), fs::perms(01777));
  fs::permissions(dir_.File("tessocli.toml"), fs::perms(0640));
  const bool root = ::geteuid() == 0;
  // Only root may give a file to other owners; the ids 4321 and 4322 need not exist.
  if (root) {
    ASSERT_EQ(::chown(dir_.File("tessocli.toml").c_str(), 4321, 4322), 0);
  }
  profile->SetProjectID("p");
  ASSERT_TRUE(profile->Save());
  struct stat dir {}, file {};
  ASSERT_EQ(::stat(dir_.path().c_str(), &dir), 0);
  ASSERT_EQ(::stat(dir_.File("tessocli.toml").c_str(), &file), 0);
  // A replacement file belongs to the user who creates it, so these checks show that the owner and
  // mode are carried over to it.
  EXPECT_EQ(dir.st_mode & 07777, 01777u);
  EXPECT_EQ(file.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(file.st_uid, 4321u);
    EXPECT_EQ(file.st_gid, 4322u);
  }
  EXPECT_EQ(Written()["work"]["project_id"].value_or(std::string()), "p");
}

TEST_F(ProfileTest, WritesFollowSymbolicLinksToTheirTarget) {
  fs::create_directories(dir_.File("real"));
  std::ofstream(dir_.path() / "real" / "target.toml") << "[work]\n";
  fs::permissions(dir_.path() / "real" / "target.toml", fs::perms(0604));
  // A relative link target is resolved from the link's own directory.
  fs::create_symlink("real/target.toml", dir_.File("tessocli.toml"));
  Profile profile("work", dir_.path().string());
  ASSERT_TRUE(profile.Load(false));
  profile.SetProjectID("p");
  ASSERT_TRUE(profile.Save());
  // The link itself is kept, and the target keeps its 0604 mode.
  EXPECT_TRUE(fs::is_symlink(dir_.File("tessocli.toml")));
  EXPECT_EQ(Mode(dir_.path() / "real" / "target.toml"), 0604u);
  EXPECT_EQ(Written()["work"]["project_id"].value_or(std::string()), "p");

  // A dangling link is written at the place it names, as a new private file.
  fs::remove(dir_.path() / "real" / "target.toml");
  ASSERT_TRUE(profile.Save());
  EXPECT_TRUE(fs::is_symlink(dir_.File("tessocli.toml")));
  EXPECT_EQ(Mode(dir_.path() / "real" / "target.toml"), 0600u);
}

// "Project_ID" is lower-cased to a property name, so Save refuses it and the message shows the
// lower-case form.
TEST_F(ProfileTest, PropertyNamesNeverNameAProfile) {
  auto profile = Loaded("[work]\nproject_id = \"pw\"\n", "Project_ID");
  profile->SetOutput("json");
  auto saved = profile->Save();
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error().Message(), "'project_id' is the name of a property and cannot name a profile");
  profile->SetName("work");
  // Rename reports the name in the case it was given.
  auto renamed = profile->Rename("OUTPUT");
  ASSERT_FALSE(renamed);
  EXPECT_EQ(renamed.error().Message(), "'OUTPUT' is the name of a property and cannot name a profile");
  // Neither refusal touched the file.
  EXPECT_EQ(ReadFile("tessocli.toml"), "[work]\nproject_id = \"pw\"\n");
}

TEST_F(ProfileTest, DeeplyNestedFileIsRefusedUnparsed) {
  std::string header = "[a";
  // 50000 dotted parts nest tables far beyond the 128-level limit named in the error.
  for (int i = 0; i < 50000; ++i) header += ".a";
  Profile profile("default", dir_.path().string());
  WriteFile("tessocli.toml", header + "]\n");
  auto loaded = profile.Load(false);
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().Message(), "While parsing config: " + dir_.File("tessocli.toml").string() +
                                          ": tables and arrays nested more than 128 levels deep");
}

// Letters beyond ASCII where the TOML reader asks whether a character is
// blank: read as letters, not as undefined behaviour (the sanitizer build
// stopped here).
TEST_F(ProfileTest, LettersBeyondASCIIWhereBlanksMayStand) {
  Profile valid("default", dir_.path().string());
  // In TOML, a backslash that ends a line in a multi-line basic string removes the following
  // whitespace and line break, so only the two accented words remain.
  WriteFile("tessocli.toml", "[default]\norg_id = \"\"\"\\ \n  \u00e9t\u00e9\"\"\"\n");
  ASSERT_TRUE(valid.Load(false));
  EXPECT_EQ(valid.OrgID(), "\u00e9t\u00e9");

  // A non-ASCII character directly after a number, a string or a header, or after a space in place
  // of a comment or line end, must each fail to parse.
  for (std::string text : {"org_id = 1\u00e9\n", "org_id = \"x\"\u00e9\n", "[default]\u00e9\n", "org_id = 1 \ufb06\n"}) {
    Profile invalid("default", dir_.path().string());
    WriteFile("tessocli.toml", text);
    EXPECT_FALSE(invalid.Load(false)) << text;
  }
}

TEST(ConfigDirTest, XDGThenHome) {
  {
    EnvGuard xdg("XDG_CONFIG_HOME", "/x/conf");
    EXPECT_EQ(ConfigDir().value(), "/x/conf");
  }
  // This outer guard keeps XDG_CONFIG_HOME empty for the rest of the test; an empty value counts
  // as unset, so HOME is used.
  EnvGuard xdg("XDG_CONFIG_HOME", "");
  {
    EnvGuard home("HOME", "/home/u");
    EXPECT_EQ(ConfigDir().value(), "/home/u/.config");
  }
  // With XDG_CONFIG_HOME empty and HOME unset, no directory can be found, and ConfigDir gives an
  // error.
  EnvGuard home("HOME", std::nullopt);
  EXPECT_FALSE(ConfigDir().has_value());
}

}  // namespace
}  // namespace tessocli::config
