/*
 * Checks Builder and VersionText by building roots for sample argument lists and running them
 * through clitest::RunCommand. The tests compare output streams and success, the groups and
 * children each tree holds, and the groups' texts and aliases. The fixture counts calls to an
 * initializer registered with cmdline::OnInitialize, so a test can tell whether a run reached
 * initialization. Listing, help and version runs expect none, while "completion bash" expects one.
 */
#include "internal/cli/root/root.h"
#include "internal/clitest/run_command.h"

#include <regex>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessocli::root {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

// ok is true when the run's status holds a value, meaning the command succeeded.
struct Outcome {
  std::string out;
  std::string err;
  bool ok;
};

class Root : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing the initializers first means inits counts only this fixture's hook.
    cmdline::ResetInitializers();
    cmdline::OnInitialize([this] { ++inits; });
  }
  // This clears the hook again because it captures this and must not outlive the fixture.
  void TearDown() override { cmdline::ResetInitializers(); }

  Outcome Run(const std::vector<std::string>& args) {
    // The same arguments build the tree and run it, as in the program, because what Builder adds
    // depends on them.
    auto root = Builder(&profile, args);
    auto run = clitest::RunCommand(*root, args);
    return {run.out, run.err, run.status.has_value()};
  }

  // profile is a fixture member because the flag writes to it and it must outlive every tree built
  // here.
  std::string profile;
  int inits = 0;
};

TEST_F(Root, WithoutArgumentsListsTheGroupsInOrder) {
  Outcome r = Run({});
  ASSERT_TRUE(r.ok);
  // The groups must appear in kGroups order, followed by the library's help and completion
  // commands.
  EXPECT_THAT(r.out, MatchesRegex("(.|\n)*\n  config +Configure a profile to store access settings for your Tessera "
                                  "deployment\\.\n  cirra +Cirra operations\\.\n  ambrel +Tessera Ambrel "
                                  "operations\\.\n  corvane +Corvane operations\\.\n  iam +Organization "
                                  "and projects operations\\.\n  help .*\n  completion (.|\n)*"));
  EXPECT_THAT(r.out, HasSubstr("-P, --profile string   Profile to use from your configuration file."));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(inits, 0);
}

TEST_F(Root, VersionTextHasSixLines) {
  EXPECT_THAT(VersionText(), MatchesRegex("tessocli version: [0-9]+\\.[0-9]+\\.[0-9]+[^\n]*\n"
                                          "git version: [^\n]+\n"
                                          "[a-z ]+: [^\n]+\n"
                                          "   os: [a-z]+\n"
                                          "   arch: [a-z0-9_]+\n"
                                          "   compiler: [^\n]+\n"));
  // The third list's first word is "-P", so it takes the full tree rather than the bare root, and
  // it must still print exactly the version text.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, {"-v", "extra", "words"}, {"-P", "x", "--version"}}) {
    Outcome r = Run(args);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.out, VersionText()) << args[0];
    EXPECT_EQ(r.err, "");
  }
  EXPECT_EQ(inits, 0);
}

TEST_F(Root, BareVersionRootHasNoProfileFlagNorGroups) {
  auto bare = Builder(&profile, {"-v"});
  EXPECT_TRUE(bare->Commands().empty());
  EXPECT_EQ(bare->LookupFlag("profile"), nullptr);

  // The bare root has no profile flag, so --profile after --version fails.
  Outcome r = Run({"--version", "--profile", "x"});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: unknown flag: --profile\n");
}

TEST_F(Root, BuildsTheGroupTheFirstWordNamesOrElseEveryGroupThatCanBeReached) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> built;
  };
  const std::vector<std::string> all = {"config", "cirra", "ambrel", "corvane", "iam"};
  const std::vector<std::string> allButCirra = {"config", "ambrel", "corvane", "iam"};
  // "cv" is an alias and not a name, so the filter builds everything. cirra is left out because
  // neither "cv", "-P" nor "cirraX" is one of the words that lead to it.
  const Case cases[] = {
      {{}, all},
      {{"help"}, all},
      {{"--help"}, all},
      {{"-h"}, all},
      {{"completion"}, all},
      {{"__complete"}, all},
      {{"cirra"}, {"cirra"}},
      {{"iam"}, {"iam"}},
      {{"corvane", "clusters"}, {"corvane"}},
      {{"cv", "clusters"}, allButCirra},  // an alias is not a name: all is built
      {{"-P", "w"}, allButCirra},
      {{"cirraX"}, allButCirra},
  };
  for (const auto& c : cases) {
    auto root = Builder(&profile, c.args);
    std::vector<std::string> names;
    for (const auto& child : root->Commands()) names.push_back(child->Name());
    EXPECT_EQ(names, c.built) << ::testing::PrintToString(c.args);
  }
}

// Each group a root lists is the one built when a run names it: the names
// the roots filter by are the groups' own.
TEST_F(Root, NamingAGroupBuildsThatGroupAlone) {
  for (const char* group : {"cirra", "corvane", "ambrel", "iam"}) {
    // Asking for the group's help yields the full child list, and each child is then named to
    // check that it is the only child built.
    auto full = Builder(&profile, {group, "--help"});
    const auto& children = full->FindChild(group)->Commands();
    ASSERT_FALSE(children.empty()) << group;
    for (const auto& child : children) {
      auto one = Builder(&profile, {group, child->Name(), "--help"});
      const auto& built = one->FindChild(group)->Commands();
      ASSERT_EQ(built.size(), 1u) << group << " " << child->Name();
      EXPECT_EQ(built.front()->Name(), child->Name()) << group;
    }
  }
}

TEST_F(Root, BelowAGroupRootOnlyTheNamedGroupIsBuilt) {
  auto root = Builder(&profile, {"cirra", "clusters", "list"});
  cmdline::Command* cirra = root->FindChild("cirra");
  ASSERT_NE(cirra, nullptr);
  ASSERT_EQ(cirra->Commands().size(), 1u);
  EXPECT_EQ(cirra->Commands().front()->Name(), "clusters");
  auto listing = Builder(&profile, {"cirra", "--help"});
  // This pins the full child count of cirra, 23, under "cirra --help".
  EXPECT_EQ(listing->FindChild("cirra")->Commands().size(), 23u);
  // The program's own listing shows the group roots alone.
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--help"}, {"help"}}) {
    auto roots = Builder(&profile, args);
    for (const char* group : {"cirra", "corvane", "ambrel", "iam"}) {
      EXPECT_TRUE(roots->FindChild(group)->Commands().empty()) << group;
    }
  }
}

TEST_F(Root, UnknownWordsFailAtTheRootButShowHelpBelowAGroup) {
  Outcome nothing = Run({"nothing"});
  EXPECT_FALSE(nothing.ok);
  EXPECT_EQ(nothing.out, "");
  EXPECT_EQ(nothing.err,
            "Error: unknown command \"nothing\" for \"tessocli\"\nRun 'tessocli --help' for usage.\n");

  // Here the first word is not "cirra", so cirra is not built and the root rejects it as an
  // unknown command.
  Outcome late_cirra = Run({"-P", "work", "cirra", "clusters", "list"});
  EXPECT_FALSE(late_cirra.ok);
  EXPECT_THAT(late_cirra.err, HasSubstr("unknown command \"cirra\" for \"tessocli\""));

  struct Case {
    std::vector<std::string> args;
    std::string head;
  };
  // Below a group, an unknown or missing subcommand prints the group's help and succeeds. "cv" and
  // "ab" reach their groups through the full build and its aliases.
  const Case groups[] = {
      {{"cirra"}, "Cirra operations.\n\nUsage:\n  tessocli cirra"},
      {{"iam", "nothing"}, "Identity and Access Management.\n\nUsage:\n  tessocli iam"},
      {{"cv", "--help"}, "Corvane operations.\n\nUsage:\n  tessocli corvane"},
      {{"ab", "owner", "create"}, "Tessera Ambrel operations.\n\nUsage:\n  tessocli ambrel"},
  };
  for (const auto& c : groups) {
    Outcome r = Run(c.args);
    EXPECT_TRUE(r.ok) << c.args[0];
    EXPECT_TRUE(r.out.starts_with(c.head)) << r.out;
    EXPECT_EQ(r.err, "");
  }
  EXPECT_EQ(inits, 0);
}

TEST_F(Root, GroupsCarryTheirTexts) {
  auto root = Builder(&profile, {});
  struct Case {
    std::string name;
    std::vector<std::string> aliases;
    std::string long_text;
  };
  const Case cases[] = {
      {"cirra", {}, ""},
      {"ambrel", {"ab"}, ""},
      {"corvane", {"cv"}, ""},
      {"iam", {}, "Identity and Access Management."},
  };
  for (const auto& c : cases) {
    cmdline::Command* group = root->FindChild(c.name);
    ASSERT_NE(group, nullptr) << c.name;
    EXPECT_EQ(group->Aliases, c.aliases) << c.name;
    EXPECT_EQ(group->Long, c.long_text) << c.name;
    EXPECT_EQ(group->Annotations.at("toc"), "true") << c.name;
    // Group roots are not runnable, which is why running one prints help.
    EXPECT_FALSE(group->Runnable()) << c.name;
  }
  EXPECT_EQ(root->Annotations.at("toc"), "true");
  EXPECT_TRUE(root->SilenceUsage);
  EXPECT_FALSE(root->SilenceErrors);
}

TEST_F(Root, ProfileFlagWorksAfterTheGroupAndHooksRunForRunnableCommands) {
  // -P after the group name still sets profile, and printing cirra's help runs no initializer.
  Outcome r = Run({"cirra", "-P", "Work"});
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(profile, "Work");
  EXPECT_EQ(inits, 0);

  // "completion bash" is a runnable command, so it reaches the initializer exactly once.
  Outcome script = Run({"completion", "bash"});
  EXPECT_TRUE(script.ok);
  EXPECT_THAT(script.out, HasSubstr("complete -F __tessocli_complete tessocli"));
  EXPECT_EQ(inits, 1);
}

}  // namespace
}  // namespace tessocli::root
