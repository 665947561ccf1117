/*
 * Tests the command tree through Execute with captured streams. Covered are the step order and
 * where a failure stops it, required flags, the help and version short-circuits, unknown commands
 * and flag errors as printed, escaping of error text, flag forms, refused definitions, list flags,
 * help listings, aliases, the shared context and the hidden completion command. Exec redirects
 * output and error for one run and then clears them. The ExecuteOrder fixture builds a three-level
 * tree whose steps append to one log, and table-driven cases call SetUp again to rebuild the tree
 * and clear the log.
 */
#include "internal/cmdline/command.h"

#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessocli::cmdline {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

struct Outcome {
  std::string out;
  std::string err;
  Status status;
};

// Standard input is left unset, so a step reading it would use the process's stdin.
Outcome Exec(Command& root, std::vector<std::string> args) {
  std::ostringstream out, err;
  root.SetOut(&out);
  root.SetErr(&err);
  root.SetArgs(std::move(args));
  Status status = root.Execute();
  // The pointers are cleared because the string streams end with this call.
  root.SetOut(nullptr);
  root.SetErr(nullptr);
  return {out.str(), err.str(), std::move(status)};
}

// Has no run step, so it is available only while it has no children or has an available child.
std::unique_ptr<Command> Group(std::string use) {
  auto cmd = std::make_unique<Command>(std::move(use));
  cmd->Short = "A group.";
  return cmd;
}

// A tree app -> svc -> leaf whose every step writes its name into a log, and
// that can be told to fail at one step.
class ExecuteOrder : public ::testing::Test {
 protected:
  // Initialisation hooks are process-wide, so each SetUp resets them and registers the logging
  // hook once again; TearDown leaves none behind for other tests.
  void SetUp() override {
    log.clear();
    fail_at.clear();
    mark_in_pre_run = false;
    ResetInitializers();
    OnInitialize([this] { log.push_back("init"); });
    root = std::make_unique<Command>("app");
    root->SilenceUsage = true;
    // For leaf, svc's persistent pre-run is the nearest one, so this one is expected never to run.
    root->PersistentPreRunE = Step("root-persistent-pre");
    // svc has no persistent post-run, so this one is the nearest for leaf and runs last.
    root->PersistentPostRun = [this](Command&, const ArgList&) { log.push_back("root-persistent-post"); };
    auto svc = Group("svc");
    svc->PersistentPreRunE = Step("svc-persistent-pre");
    auto leaf_cmd = std::make_unique<Command>("leaf <x>");
    leaf_cmd->Args = Step("args");
    // With mark_in_pre_run set, the pre-run marks --late required before it logs, to show that
    // required flags are checked after the pre-run steps.
    leaf_cmd->PreRunE = [this](Command& c, const ArgList& a) -> Status {
      if (mark_in_pre_run) {
        if (auto ok = c.MarkFlagRequired("late"); !ok) return ok;
      }
      return Step("pre")(c, a);
    };
    leaf_cmd->RunE = Step("run");
    leaf_cmd->PostRun = [this](Command&, const ArgList&) { log.push_back("post"); };
    leaf_cmd->Flags().StringVar(&early, "early", "", "Marked when built.");
    leaf_cmd->Flags().StringVar(&late, "late", "", "Marked by the pre-run step.");
    // A raw pointer into the tree owned by root; it stays valid only until SetUp replaces root.
    leaf = &svc->AddCommand(std::move(leaf_cmd));
    root->AddCommand(std::move(svc));
  }
  void TearDown() override { ResetInitializers(); }

  // The step logs its name, records the words the run step receives, and fails when its name
  // equals fail_at.
  StepE Step(std::string name) {
    return [this, name](Command&, const ArgList& args) -> Status {
      log.push_back(name);
      if (name == "run") run_args = args;
      if (name == fail_at) return Fail(Errorf("{} failed", name));
      return Ok();
    };
  }

  std::unique_ptr<Command> root;
  Command* leaf = nullptr;
  std::vector<std::string> log;
  std::vector<std::string> run_args;
  std::string fail_at;
  bool mark_in_pre_run = false;
  std::string early, late;
};

TEST_F(ExecuteOrder, RunsStepsInOrderWithOnlyTheNearestPersistentPreRun) {
  // Flags are taken out wherever they appear, so the run step gets "a" and "b"; init runs before
  // the argument rule.
  Outcome r = Exec(*root, {"svc", "leaf", "a", "--early", "x", "b"});
  ASSERT_TRUE(r.status) << r.status.error().Message();
  EXPECT_THAT(log, ElementsAre("init", "args", "svc-persistent-pre", "pre", "run", "post",
                               "root-persistent-post"));
  EXPECT_THAT(run_args, ElementsAre("a", "b"));
  EXPECT_EQ(early, "x");
  EXPECT_EQ(r.err, "");
}

TEST_F(ExecuteOrder, AFailingStepEndsTheRunAndIsPrinted) {
  struct Case {
    std::string fail_at;
    std::vector<std::string> ran;
  };
  // Each case lists the log up to the failing step; nothing after it runs, post-run steps
  // included.
  const Case cases[] = {
      {"args", {"init", "args"}},
      {"svc-persistent-pre", {"init", "args", "svc-persistent-pre"}},
      {"pre", {"init", "args", "svc-persistent-pre", "pre"}},
      {"run", {"init", "args", "svc-persistent-pre", "pre", "run"}},
  };
  for (const auto& c : cases) {
    // Rebuilds the tree and clears the log and fail_at for each case.
    SetUp();
    fail_at = c.fail_at;
    Outcome r = Exec(*root, {"svc", "leaf"});
    ASSERT_FALSE(r.status) << c.fail_at;
    EXPECT_EQ(r.status.error().Message(), c.fail_at + " failed");
    // The root's SilenceUsage keeps the usage out, leaving only the Error line.
    EXPECT_EQ(r.err, "Error: " + c.fail_at + " failed\n") << c.fail_at;
    EXPECT_EQ(log, c.ran) << c.fail_at;
  }
}

TEST_F(ExecuteOrder, RequiredFlagsAreCheckedAfterThePreRunSteps) {
  ASSERT_TRUE(leaf->MarkFlagRequired("early"));
  mark_in_pre_run = true;
  Outcome r = Exec(*root, {"svc", "leaf"});
  ASSERT_FALSE(r.status);
  // Both missing flags, the one marked when built and the one marked by the pre-run, are named in
  // one message.
  EXPECT_EQ(r.status.error().Message(), "required flag(s) \"early\", \"late\" not set");
  EXPECT_THAT(log, ElementsAre("init", "args", "svc-persistent-pre", "pre"));

  SetUp();
  ASSERT_TRUE(leaf->MarkFlagRequired("early"));
  // "--early=" gives an empty value, which still counts as set.
  EXPECT_TRUE(Exec(*root, {"svc", "leaf", "--early="}).status);
}

TEST_F(ExecuteOrder, HelpVersionAndGroupsStopBeforeAnyStep) {
  root->Version = "1.2.3";
  root->SetVersionTemplate("app 1.2.3\n");
  struct Case {
    std::vector<std::string> args;
    std::string out_has;
  };
  // Help, version, a group without a run step, an unmatched word below a group and no words at all
  // each print to standard output, succeed and run neither a step nor the init hook.
  const Case cases[] = {
      {{"svc", "leaf", "--help"}, "Usage:\n  app svc leaf <x> [flags]"},
      {{"svc", "leaf", "x", "-h"}, "Usage:"},
      {{"--version"}, "app 1.2.3\n"},
      {{"svc"}, "Available Commands:\n  leaf"},
      {{"svc", "nothing"}, "Available Commands:\n  leaf"},
      {{}, "Available Commands:\n  svc"},
  };
  for (const auto& c : cases) {
    // SetUp replaced root, so the version must be set on the new one.
    SetUp();
    root->Version = "1.2.3";
    root->SetVersionTemplate("app 1.2.3\n");
    Outcome r = Exec(*root, c.args);
    std::string joined = ::testing::PrintToString(c.args);
    EXPECT_TRUE(r.status) << joined;
    EXPECT_THAT(r.out, HasSubstr(c.out_has)) << joined;
    EXPECT_EQ(r.err, "") << joined;
    EXPECT_THAT(log, ElementsAre()) << joined;
  }
}

TEST(Execute, UnknownFirstWordFailsWithSuggestionsAndUsageHint) {
  Command root("app");
  root.AddCommand(Group("clusters"));
  root.AddCommand(Group("config"));
  struct Case {
    std::string word;
    std::string err;
  };
  // "nothing" has no close name; "clusterz" is one edit from "clusters"; "c" is a prefix of three
  // children, listed in child order.
  const Case cases[] = {
      {"nothing", "Error: unknown command \"nothing\" for \"app\"\nRun 'app --help' for usage.\n"},
      {"clusterz",
       "Error: unknown command \"clusterz\" for \"app\"\n\nDid you mean this?\n\tclusters\n\n"
       "Run 'app --help' for usage.\n"},
      {"c",
       "Error: unknown command \"c\" for \"app\"\n\nDid you mean this?\n\tclusters\n\tconfig\n"
       "\tcompletion\n\nRun 'app --help' for usage.\n"},
  };
  for (const auto& c : cases) {
    Outcome r = Exec(root, {c.word});
    EXPECT_FALSE(r.status);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

TEST(Execute, FlagErrorsAreReturnedAndUsageFollowsUnlessSilenced) {
  Command root("app");
  auto& leaf = root.AddCommand(std::make_unique<Command>("leaf"));
  int count = 0;
  leaf.RunE = [](Command&, const ArgList&) -> Status { return Ok(); };
  leaf.Flags().IntVar(&count, "count", "c", 0, "How many.");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Every message is checked whole; the shorthand cases name the letter and the word it came from,
  // and a bad value names the flag in its "-c, --count" form.
  const Case cases[] = {
      {{"leaf", "--nope"}, "unknown flag: --nope"},
      {{"leaf", "-x"}, "unknown shorthand flag: 'x' in -x"},
      {{"leaf", "--count"}, "flag needs an argument: --count"},
      {{"leaf", "-c"}, "flag needs an argument: 'c' in -c"},
      {{"leaf", "--count=ten"},
       "invalid argument \"ten\" for \"-c, --count\" flag: parsing \"ten\": invalid syntax"},
      {{"leaf", "---count"}, "bad flag syntax: ---count"},
  };
  for (const auto& c : cases) {
    Outcome r = Exec(root, c.args);
    ASSERT_FALSE(r.status);
    EXPECT_EQ(r.status.error().Message(), c.message);
    // Without SilenceUsage the failing command's usage follows the Error line on the error stream.
    EXPECT_THAT(r.err, HasSubstr("Error: " + c.message + "\nUsage:\n  app leaf [flags]"));
  }
  root.SilenceUsage = true;
  // With usage silenced only the Error line remains.
  EXPECT_EQ(Exec(root, {"leaf", "--nope"}).err, "Error: unknown flag: --nope\n");
}

// An error's detail may come from a server: its control characters are shown
// escaped, while the line breaks and tabs of a message keep their layout.
TEST(Execute, ErrorsAreEscapedForTheTerminal) {
  Command root("app");
  root.SilenceUsage = true;
  auto& leaf = root.AddCommand(std::make_unique<Command>("leaf"));
  leaf.RunE = [](Command&, const ArgList&) -> Status {
    // The message mixes control bytes with a line break and a tab.
    return Fail(Errorf("GET x: 400 (request \"BAD\") name \x1b]0;owned\x07 \xc2\x9b" "2J\n\tsee docs"));
  };
  Outcome r = Exec(root, {"leaf"});
  ASSERT_FALSE(r.status);
  EXPECT_EQ(r.err, "Error: GET x: 400 (request \"BAD\") name \\x1b]0;owned\\x07 \\u009b2J\n\tsee docs\n");
  // An unknown command word is escaped the same way inside its quotes.
  EXPECT_EQ(Exec(root, {"\x1b[2J"}).err,
            "Error: unknown command \"\\x1b[2J\" for \"app\"\nRun 'app --help' for usage.\n");
}

TEST(Flags, ParsesEveryForm) {
  Command root("app");
  auto& leaf = root.AddCommand(std::make_unique<Command>("leaf"));
  std::string name, project;
  bool force = true, verbose = false;
  int limit = 0;
  std::int64_t size = 0;
  double ratio = 0;
  ArgList args;
  leaf.Flags().StringVar(&name, "name", "n", "", "");
  leaf.Flags().StringVar(&project, "projectId", "", "");
  leaf.Flags().BoolVar(&force, "force", "f", true, "");
  leaf.Flags().BoolVar(&verbose, "verbose", "V", false, "");
  leaf.Flags().IntVar(&limit, "limit", "l", 0, "");
  leaf.Flags().Int64Var(&size, "size", 0, "");
  leaf.Flags().Float64Var(&ratio, "ratio", 0, "");
  leaf.RunE = [&](Command&, const ArgList& a) -> Status {
    args = a;
    return Ok();
  };
  // Forms: "-nfirst" attaches a shorthand's value, "-Vl=7" joins a boolean shorthand with one
  // taking "=value", "--force=false" clears a boolean that defaults to true, a negative value
  // after '=' is not taken for a flag, and words after "--" are positional.
  Outcome r = Exec(root, {"leaf", "-nfirst", "p1", "--projectId", "abc", "--force=false", "-Vl=7",
                          "--size=-9000000000", "--ratio", "0.5", "--", "--name", "-x"});
  ASSERT_TRUE(r.status) << r.status.error().Message();
  EXPECT_EQ(name, "first");
  EXPECT_EQ(project, "abc");
  EXPECT_FALSE(force);
  EXPECT_TRUE(verbose);
  EXPECT_EQ(limit, 7);
  EXPECT_EQ(size, -9000000000);
  EXPECT_EQ(ratio, 0.5);
  EXPECT_THAT(args, ElementsAre("p1", "--name", "-x"));
  // Changed is true only for flags given on the command line; help exists but was not given.
  EXPECT_TRUE(leaf.Flags().Changed("force"));
  EXPECT_FALSE(leaf.Flags().Changed("help"));

  // When a flag is repeated, the last value wins.
  Outcome spaced = Exec(root, {"leaf", "-n", "second", "--name", "third"});
  ASSERT_TRUE(spaced.status);
  EXPECT_EQ(name, "third");
}

// A flag defined twice (by name or shorthand) is refused where it is defined,
// when the command has no parent yet, and reported once the tree runs, with
// the path of the command it was defined on.
TEST(Flags, DefinitionsTakenAlreadyAreRefusedAndAbortTheRunNamingTheCommand) {
  auto build = [] {
    // Static so the bound variables outlive each tree that build returns.
    static std::string a, b, c, d;
    auto root = std::make_unique<Command>("app");
    root->PersistentFlags().StringVar(&a, "profile", "P", "", "");
    auto leaf = std::make_unique<Command>("start <x>");
    leaf->Run = [](Command&, const ArgList&) {};
    // The second "provider" is refused and the first kept, as its usage "First." shows; reusing
    // shorthand "p" refuses "other" entirely.
    leaf->Flags().StringVar(&a, "provider", "", "First.");
    leaf->Flags().StringVar(&b, "provider", "", "Second.");
    leaf->Flags().StringVar(&c, "name", "p", "", "");
    leaf->Flags().StringVar(&d, "other", "p", "", "");
    auto group = Group("svc");
    group->AddCommand(std::move(leaf));
    root->AddCommand(std::move(group));
    return root;
  };
  auto root = build();
  Command& leaf = *root->FindChild("svc")->FindChild("start");
  EXPECT_EQ(leaf.Flags().Lookup("provider")->Usage, "First.");
  EXPECT_EQ(leaf.Flags().Lookup("other"), nullptr);
  EXPECT_THAT(RefusedFlagDefinitions(*root),
              ElementsAre("flag redefined: provider (command \"app svc start\")",
                          "unable to redefine \"p\" shorthand in flag set (command \"app svc start\")"));
  // Any run of the tree, not only one of the faulty command.
  EXPECT_DEATH(Exec(*build(), {"--help"}),
               "^flag redefined: provider \\(command \"app svc start\"\\)\n"
               "unable to redefine \"p\" shorthand in flag set \\(command \"app svc start\"\\)\n$");
}

TEST(Flags, ListsSplitAccumulateAndReplaceTheDefaultOnce) {
  Command root("app");
  auto& leaf = root.AddCommand(std::make_unique<Command>("leaf"));
  std::vector<std::string> roles, ips;
  // A list keeps its default until the flag is first given; that use replaces it, later uses
  // append, and commas split values.
  leaf.Flags().StringSliceVar(&roles, "role", {"readAnyDatabase"}, "Roles.");
  leaf.Flags().StringSliceVar(&ips, "accessListIp", {}, "Addresses.");
  // Both flags fill one vector in command-line order; the deprecated one still works and prints
  // its notice on the error stream.
  leaf.Flags().StringSliceVar(&ips, "whitelistIp", {}, "Addresses.");
  ASSERT_TRUE(leaf.Flags().MarkDeprecated("whitelistIp", "please use --accessListIp instead"));
  leaf.Run = [](Command&, const ArgList&) {};
  EXPECT_THAT(roles, ElementsAre("readAnyDatabase"));

  Outcome r = Exec(root, {"leaf", "--role", "a,b", "--whitelistIp", "1.1.1.1", "--role=c",
                          "--accessListIp", "2.2.2.2,3.3.3.3"});
  ASSERT_TRUE(r.status);
  EXPECT_THAT(roles, ElementsAre("a", "b", "c"));
  EXPECT_THAT(ips, ElementsAre("1.1.1.1", "2.2.2.2", "3.3.3.3"));
  EXPECT_EQ(r.err,
            "Flag --whitelistIp has been deprecated, please use --accessListIp instead\n");
}

TEST(Help, ListsChildrenInOrderAndLeavesOutDeprecatedAndHidden) {
  Command root("app");
  root.Short = "The app.";
  auto live = [](std::string use) {
    auto c = std::make_unique<Command>(std::move(use));
    c->Run = [](Command&, const ArgList&) {};
    return c;
  };
  // zeta is added before alpha and listed first, in added order.
  root.AddCommand(live("zeta"));
  root.AddCommand(live("alpha"));
  root.AddCommand(live("old")).Deprecated = "use alpha";
  auto stale = Group("stale");
  // stale's only child is deprecated, so stale is unavailable and left out of the list.
  stale->AddCommand(live("gone")).Deprecated = "gone";
  root.AddCommand(std::move(stale));
  root.AddCommand(live("secret")).Hidden = true;
  std::string token, legacy;
  root.PersistentFlags().StringVar(&token, "token", "t", "dflt", "A token.");
  root.PersistentFlags().StringVar(&legacy, "legacy", "", "Old.");
  ASSERT_TRUE(root.PersistentFlags().MarkDeprecated("legacy", "gone"));

  Outcome r = Exec(root, {});
  ASSERT_TRUE(r.status);
  // Each name is padded to 11 characters, then a blank before an empty short text.
  EXPECT_THAT(r.out, HasSubstr("The app.\n\nUsage:\n  app [command]\n\nAvailable Commands:\n"
                               "  zeta        \n  alpha       \n  help  "));
  EXPECT_THAT(r.out, HasSubstr("  -t, --token string   A token. (default \"dflt\")\n"));
  for (const char* absent : {"old", "stale", "secret", "legacy"}) {
    EXPECT_THAT(r.out, Not(HasSubstr(absent)));
  }

  Outcome deprecated = Exec(root, {"old"});
  ASSERT_TRUE(deprecated.status);
  // A deprecated command still runs; its note goes to the error stream and the run succeeds.
  EXPECT_EQ(deprecated.err, "Command \"old\" is deprecated, use alpha\n");
}

TEST(Help, UseLineAndPathFollowNamesNotAliases) {
  Command root("app");
  auto& group = root.AddCommand(Group("corvane"));
  group.Aliases = {"cv"};
  Command* seen = nullptr;
  auto& leaf = group.AddCommand(std::make_unique<Command>("create <name>"));
  leaf.Run = [&](Command& c, const ArgList&) { seen = &c; };
  // The alias "cv" reaches the group, and "create" without a name is accepted because leaf has no
  // argument rule.
  ASSERT_TRUE(Exec(root, {"cv", "create"}).status);
  ASSERT_EQ(seen, &leaf);
  EXPECT_EQ(leaf.CommandPath(), "app corvane create");
  // " [flags]" appears because the run gave leaf its --help flag.
  EXPECT_EQ(leaf.UseLine(), "app corvane create <name> [flags]");
}

TEST(Execute, ExecutedCommandSharesTheRootContext) {
  Command root("app");
  auto& leaf = root.AddCommand(std::make_unique<Command>("leaf"));
  bool cancelled_seen = false;
  // leaf has no context of its own, so Context() reaches the root's; cancelling the copy after
  // SetContext shows up here.
  leaf.Run = [&](Command& c, const ArgList&) { cancelled_seen = c.Context().Done(); };
  Context ctx = Context::Background();
  root.SetContext(ctx);
  ctx.Cancel();
  ASSERT_TRUE(Exec(root, {"leaf"}).status);
  EXPECT_TRUE(cancelled_seen);
}

TEST(Complete, OffersCommandsFlagsValidArgumentsAndFileKinds) {
  Command root("app");
  std::string profile, file;
  root.PersistentFlags().StringVar(&profile, "profile", "P", "", "Profile.");
  auto& group = root.AddCommand(Group("cirra"));
  // Only the first line of Short appears in a candidate.
  group.Short = "A group.\nOf cloud commands.";
  root.AddCommand(Group("config"));
  auto& leaf = group.AddCommand(std::make_unique<Command>("start"));
  leaf.ValidArgs = {"automated\tAutomated restore\nfrom a snapshot", "download"};
  leaf.Run = [](Command&, const ArgList&) {};
  leaf.Flags().StringVar(&file, "file", "", "A file.\nSee https://docs.example/files");
  ASSERT_TRUE(leaf.MarkFlagFilename("file", {"json", "yaml"}));

  struct Case {
    std::vector<std::string> words;
    std::string out;
  };
  // ":4" forbids file names, ":8" filters by the listed extensions, ":0" is the default for a flag
  // without file marks; "-P w" is passed over as a flag and its value, and "help cirra" completes
  // as "cirra" would.
  const Case cases[] = {
      {{"c"}, "cirra\tA group.\nconfig\tA group.\ncompletion\tGenerate the autocompletion script "
              "for the specified shell\n:4\n"},
      {{"-P", "w", "cirra", "s"}, "start\n:4\n"},
      {{"cirra", "start", "d"}, "download\n:4\n"},
      {{"cirra", "start", ""}, "automated\tAutomated restore\ndownload\n:4\n"},
      {{"cirra", "start", "--f"}, "--file\tA file.\n:4\n"},
      {{"cirra", "start", "--file", ""}, "json\nyaml\n:8\n"},
      {{"cirra", "start", "--file="}, "json\nyaml\n:8\n"},
      {{"cirra", "start", "--profile", ""}, ":0\n"},
      {{"help", "cirra", ""}, "start\n:4\n"},
  };
  for (const auto& c : cases) {
    // Runs the hidden command by name with the words typed so far; an empty last word asks for
    // every choice.
    std::vector<std::string> args = {"__complete"};
    args.insert(args.end(), c.words.begin(), c.words.end());
    Outcome r = Exec(root, args);
    ASSERT_TRUE(r.status);
    EXPECT_EQ(r.out, c.out) << ::testing::PrintToString(c.words);
  }
}

}  // namespace
}  // namespace tessocli::cmdline
