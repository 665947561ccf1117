/*
 * Checks each rule's exact message against a leaf placed two levels below the root "app", so the
 * path and usage line are those of a real tree. Each test runs a table of rule, arguments and
 * expected message, where an empty message means the rule must pass. One table covers the count
 * rules and the identifier rule, another the valid-argument rules with a tab-described entry. The
 * last test executes the whole tree to show that Args rejects a call before PreRunE runs.
 */
#include "internal/cli/require/require.h"

#include <sstream>

#include <gtest/gtest.h>

namespace tessocli::require {
namespace {

using cmdline::Command;

// An identifier the object-ID check accepts. The cases pair it with its upper-case form, which
// also passes, and with a form whose last character is not a hex digit, which fails.
constexpr const char* kID = "5e2211c17a3e5a48f5497de3";

struct Case {
  std::string name;
  cmdline::PositionalArgs rule;
  std::vector<std::string> args;
  std::string message;  // empty: the rule passes
};

// "app group leaf <arg>" with one flag, as rules see commands in a real tree.
class Rules : public ::testing::Test {
 protected:
  // The use text "leaf <arg>" gives the name "leaf", so the path reads "app group leaf" while the
  // usage line keeps "<arg>".
  Rules() {
    auto& group = root.AddCommand(std::make_unique<Command>("group"));
    leaf = &group.AddCommand(std::make_unique<Command>("leaf <arg>"));
    leaf->Flags().StringVar(&projectID, "projectId", "", "Project.");
  }
  // The root owns the group and the leaf; leaf points into that tree and stays valid for the
  // fixture's life.
  Command root{"app"};
  Command* leaf;
  std::string projectID;
};

TEST_F(Rules, GiveTheirExactMessages) {
  // Two spaces after "Usage:", matching the format the rules use.
  const std::string usage = "\n\nUsage:  app group leaf <arg> [flags]";
  const Case cases[] = {
      {"no args, none", NoArgs(), {}, ""},
      {"no args, one", NoArgs(), {"a"}, "\"app group leaf\" accepts no arguments" + usage},
      {"exact 2 of 1", ExactArgs(2), {"a"},
       "\"app group leaf\" requires 2 arguments, received 1" + usage},
      {"exact 1 of 0", ExactArgs(1), {}, "\"app group leaf\" requires 1 argument, received 0" + usage},
      {"exact 1 of 1", ExactArgs(1), {"a"}, ""},
      {"max 1 of 2", MaximumNArgs(1), {"a", "b"},
       "\"app group leaf\" accepts at most 1 argument, received 2" + usage},
      {"max 2 of 2", MaximumNArgs(2), {"a", "b"}, ""},
      {"min 2 of 1", MinimumNArgs(2), {"a"},
       "\"app group leaf\" requires at least 2 arguments, received 1" + usage},
      {"min 1 of 3", MinimumNArgs(1), {"a", "b", "c"}, ""},
      {"ids, count", MinimumNObjectIDArgs(1), {},
       "\"app group leaf\" requires at least 1 argument, received 0" + usage},
      {"ids, second invalid", MinimumNObjectIDArgs(1), {kID, "5e2211c17a3e5a48f5497deg"},
       "the provided value '5e2211c17a3e5a48f5497deg' is not a valid Id"},
      {"ids, all valid", MinimumNObjectIDArgs(2), {kID, "5E2211C17A3E5A48F5497DE3"}, ""},
  };
  for (const auto& c : cases) {
    Status got = c.rule(*leaf, c.args);
    if (c.message.empty()) {
      // The streamed message is evaluated only when the check fails, so error() is read only from
      // a failed status.
      EXPECT_TRUE(got) << c.name << ": " << got.error().Message();
    } else {
      // ASSERT stops the test on an unexpected pass, since error() must not be read from a
      // successful status.
      ASSERT_FALSE(got) << c.name;
      EXPECT_EQ(got.error().Message(), c.message) << c.name;
    }
  }
}

TEST_F(Rules, ValidArgumentsCompareExactlyUpToTheFirstTab) {
  // Only "automated" counts for the first entry; the text after its tab is description. The "exact
  // count first" case gives two invalid words and still gets the count message, because the count
  // is checked first.
  leaf->ValidArgs = {"automated\tRestore into a cluster", "download", "pointInTime"};
  const std::string usage = "\n\nUsage:  app group leaf <arg> [flags]";
  const Case cases[] = {
      {"exact valid", ExactValidArgs(1), {"automated"}, ""},
      {"exact count first", ExactValidArgs(1), {"x", "y"},
       "\"app group leaf\" requires 1 argument, received 2" + usage},
      {"exact wrong case", ExactValidArgs(1), {"Download"},
       "invalid argument \"Download\" for \"app group leaf\"\n\nDid you mean this?\n\tdownload\n"},
      {"exact far off", ExactValidArgs(1), {"zzz"}, "invalid argument \"zzz\" for \"app group leaf\""},
      {"only, none", OnlyValidArgs(), {}, ""},
      {"only, several", OnlyValidArgs(), {"download", "pointInTime"}, ""},
      {"only, second bad", OnlyValidArgs(), {"download", "automated\tRestore into a cluster"},
       "invalid argument \"automated\\tRestore into a cluster\" for \"app group leaf\""},
  };
  for (const auto& c : cases) {
    Status got = c.rule(*leaf, c.args);
    if (c.message.empty()) {
      EXPECT_TRUE(got) << c.name << ": " << got.error().Message();
    } else {
      ASSERT_FALSE(got) << c.name;
      EXPECT_EQ(got.error().Message(), c.message) << c.name;
    }
  }
  // With no valid arguments declared, both rules accept any value, though ExactValidArgs still
  // demands its count.
  leaf->ValidArgs.clear();
  EXPECT_TRUE(OnlyValidArgs()(*leaf, {"anything", "at", "all"}));
  EXPECT_TRUE(ExactValidArgs(1)(*leaf, {"anything"}));
}

TEST_F(Rules, AreAppliedBeforeAnyPreRunStep) {
  bool pre_ran = false;
  // Args holds a rule requiring one argument, while the command line below gives none.
  leaf->Args = ExactArgs(1);
  leaf->PreRunE = [&](Command&, const cmdline::ArgList&) -> Status {
    pre_ran = true;
    return Ok();
  };
  leaf->Run = [](Command&, const cmdline::ArgList&) {};
  std::ostringstream out, err;
  root.SetOut(&out);
  root.SetErr(&err);
  // Usage printing is silenced so err holds only the "Error: " line; the usage text in it comes
  // from the rule's own message.
  root.SilenceUsage = true;
  root.SetArgs({"group", "leaf"});
  // Execute fails on the rule, and pre_ran staying false shows PreRunE never ran.
  EXPECT_FALSE(root.Execute());
  EXPECT_FALSE(pre_ran);
  EXPECT_EQ(err.str(),
            "Error: \"app group leaf\" requires 1 argument, received 0\n\n"
            "Usage:  app group leaf <arg> [flags]\n");
}

}  // namespace
}  // namespace tessocli::require
