// Commands built from the shapes of command_builders.h, run through the
// command library against a fake store that the store factory hands out.
#include <sstream>

#include <gtest/gtest.h>

#include "corvmgr/projects_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/clitest/run_command.h"
#include "internal/config/profile.h"
#include "tesseracirra/organizations_records.h"
#include "internal/store/store.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cli {
namespace {

// One identifier serves as both the organisation ID and the project ID in the cases below; the
// fake writes it into its call strings, so expectations rebuild them with fmt::format.
constexpr const char* kOrg = "5e2211c17a3e5a48f5497de4";

// Each overridden call appends one line to `calls`, in order, and answers with a fixed page, so a
// test can check exactly which store calls a command made and with what arguments.
class FakeStore : public store::Store {
 public:
  std::vector<std::string> calls;
  std::vector<std::string> states;  // answers of CirraCluster, in turn

  // The options pointer is dereferenced with no null check, so a command must always pass list
  // options here; ItemsPerPage is recorded so that `--limit 3` shows up as `limit=3`.
  Result<store::ProjectsPage> GetOrgProjects(std::string_view org, const tesseracirra::ListOptions* o) override {
    calls.push_back(fmt::format("org projects {} limit={}", org, o->ItemsPerPage));
    tesseracirra::Projects page;
    page.Results.push_back(tesseracirra::Project{.ID = "p1", .Name = "Billing"});
    return page;
  }
  Result<tesseracirra::Organizations> Organizations(const tesseracirra::OrganizationsListOptions*) override {
    calls.push_back("organizations");
    tesseracirra::Organizations page;
    page.Results.push_back(tesseracirra::Organization{.ID = kOrg, .Name = "Acme"});
    return page;
  }
  Result<tesseracirra::AdvancedCluster> CirraCluster(const std::string& project,
                                                     const std::string& name) override {
    calls.push_back("cluster " + project + " " + name);
    // States are consumed from the front, one per call; once the list runs out every call answers
    // IDLE, so a watch with no states set ends on its first poll.
    std::string state = states.empty() ? "IDLE" : states.front();
    if (!states.empty()) states.erase(states.begin());
    return tesseracirra::AdvancedCluster{.Name = name, .StateName = state};
  }
  Status DeleteCluster(const std::string& project, const std::string& name) override {
    calls.push_back("delete " + project + " " + name);
    return Ok();
  }
  Status CreateIndex(const std::string& project, const std::string& name,
                     const tesseracirra::IndexConfiguration&) override {
    calls.push_back("index " + project + " " + name);
    return Ok();
  }
};

class CommandBuildersTest : public testing::Test {
 protected:
  // Clears the configured project and organisation, so no case can have its identifier supplied by
  // configuration instead of by its flags.
  void SetUp() override {
    config::SetProjectID("");
    config::SetOrgID("");
  }

  // Each run gets a fresh test root with only this command attached, so commands from earlier runs
  // never share a parent.
  clitest::CommandRun Execute(std::unique_ptr<cmdline::Command> cmd, std::vector<std::string> args) {
    auto root = clitest::TestRoot();
    root->AddCommand(std::move(cmd));
    return clitest::RunCommand(*root, std::move(args));
  }


  // The factory stays installed for the fixture's lifetime, hands out the same fake every time and
  // counts requests; 0 builds means the command failed before asking for a store, and 1 means it
  // asked exactly once.
  std::shared_ptr<FakeStore> fake_ = std::make_shared<FakeStore>();
  int builds_ = 0;
  ScopedStoreFactory factory_{[this](const Context&) -> Result<std::shared_ptr<store::Store>> {
    ++builds_;
    return fake_;
  }};
};

// iam-like commands: the organisation's projects, and the organisations.
std::unique_ptr<cmdline::Command> OrgProjects() {
  // The template separates columns with tabs, while the expected outputs in the test show them
  // padded into aligned columns.
  return ListCommand({.use = "projects", .args = require::NoArgs(), .scope = Scope::kOrg},
                     "ID\tNAME{{range .Results}}\n{{.ID}}\t{{.Name}}{{end}}\n",
                     [](store::ProjectLister& store, ListCommandOpts& opts) {
                       // The options built here carry the `--limit` value into ItemsPerPage, as
                       // the third case shows.
                       auto options = opts.NewListOptions();
                       return store.GetOrgProjects(opts.ConfigOrgID(), &options);
                     });
}
// A call that answers nothing: the template alone.
std::unique_ptr<cmdline::Command> CreateIndex() {
  // No scope is given, yet the test passes `--projectId`, so the default scope offers the project
  // flag.
  return DescribeCommand({.use = "index <clusterName>", .args = require::ExactArgs(1)},
                         "Your index is being created\n",
                         [](store::IndexCreator& store, DescribeCommandOpts& opts) {
                           // Passes an empty index configuration; the call returns only a Status,
                           // so text output is the template alone and JSON output is `null`.
                           return store.CreateIndex(opts.ConfigProjectID(), opts.name, {});
                         });
}
std::unique_ptr<cmdline::Command> Organizations() {
  // With kNone the command offers no identifier flags, so `--orgId` is rejected as unknown.
  return DescribeCommand({.use = "orgs", .args = require::NoArgs(), .scope = Scope::kNone},
                         "ID\tNAME{{range .Results}}\n{{.ID}}\t{{.Name}}{{end}}\n",
                         [](store::OrganizationLister& store, DescribeCommandOpts&) {
                           // A null options pointer is passed; this fake ignores it.
                           return store.Organizations(nullptr);
                         });
}

TEST_F(CommandBuildersTest, ScopesChecksAndPrintedAnswers) {
  struct Case {
    std::string name;
    std::unique_ptr<cmdline::Command> (*builder)();
    std::vector<std::string> args;
    std::string error;  // empty: success with `out` after the one `call`
    std::string out;
    std::string call;
  };
  // Failing cases stop at flag parsing or checking: the messages come from the command library,
  // and no store is built.
  const std::vector<Case> cases = {
      {"org scope needs the organisation", OrgProjects, {"projects"}, "required flag(s) \"orgId\" not set"},
      {"org scope has no project flag", OrgProjects, {"projects", "--projectId", kOrg},
       "unknown flag: --projectId"},
      {"org scope prints either client's page", OrgProjects, {"projects", "--orgId", kOrg, "--limit", "3"}, "",
       "ID    NAME\np1    Billing\n", fmt::format("org projects {} limit=3", kOrg)},
      {"no scope asks for nothing", Organizations, {"orgs"}, "",
       fmt::format("ID                         NAME\n{}   Acme\n", kOrg), "organizations"},
      {"no scope has no identifier flag", Organizations, {"orgs", "--orgId", kOrg}, "unknown flag: --orgId"},
      {"project scope, a call without answer", CreateIndex, {"index", "c1", "--projectId", kOrg}, "",
       "Your index is being created\n", fmt::format("index {} c1", kOrg)},
      {"the same as JSON", CreateIndex, {"index", "c1", "--projectId", kOrg, "-o", "json"}, "", "null\n",
       fmt::format("index {} c1", kOrg)},
  };
  // Every case reuses the fixture's fake and counter, so both are reset before each run.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake_->calls.clear();
    builds_ = 0;
    // Calls the builder again for each case, because each Execute takes ownership of the command
    // it is given.
    auto r = Execute(c.builder(), c.args);
    if (c.error.empty()) {
      ASSERT_TRUE(r.status.has_value()) << r.status.error().Message();
      EXPECT_EQ(r.out, c.out);
      EXPECT_EQ(builds_, 1);
      EXPECT_EQ(fake_->calls, std::vector<std::string>{c.call});
    } else {
      ASSERT_FALSE(r.status.has_value());
      EXPECT_EQ(r.status.error().Message(), c.error);
      EXPECT_EQ(builds_, 0);
      EXPECT_TRUE(fake_->calls.empty());
    }
  }
}

TEST_F(CommandBuildersTest, AFactoryErrorEndsThePreRunUnchanged) {
  // This local factory takes the place of the fixture's for the rest of the test; its error must
  // reach the caller with its message unchanged, with nothing printed and the fake never touched.
  ScopedStoreFactory failing([](const Context&) -> Result<std::shared_ptr<store::Store>> {
    return Fail(Error("unsupported service: nowhere"));
  });
  auto r = Execute(Organizations(), {"orgs"});
  ASSERT_FALSE(r.status.has_value());
  EXPECT_EQ(r.status.error().Message(), "unsupported service: nowhere");
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(fake_->calls.empty());
}

TEST_F(CommandBuildersTest, WatchPollsTheCallUntilItAnswersTrue) {
  // Traced: polls one and two answer false, and each prints a dot and sleeps once; poll three
  // answers true, and the template follows, giving "..\nReady.\n" after two sleeps and three
  // calls.
  fake_->states = {"CREATING", "UPDATING", "IDLE"};
  auto opts = std::make_shared<WatchCommandOpts>();
  int sleeps = 0;
  // Replacing Sleep keeps the test from waiting between polls and lets it count them.
  opts->Sleep = [&sleeps](std::chrono::milliseconds) { ++sleeps; };
  auto watch = WatchCommand(opts, {.use = "watch <name>", .args = require::ExactArgs(1)}, "\nReady.\n",
                            [](store::CirraClusterDescriber& store, WatchCommandOpts& opts) -> Result<bool> {
                              auto cluster = store.CirraCluster(opts.ConfigProjectID(), opts.name);
                              // A store error is passed on, so the watch ends with that error
                              // instead of polling again.
                              if (!cluster) return Fail(cluster.error());
                              return cluster->StateName == "IDLE";
                            });
  auto r = Execute(std::move(watch), {"watch", "c1", "--projectId", kOrg});
  ASSERT_TRUE(r.status.has_value()) << r.status.error().Message();
  EXPECT_EQ(r.out, "..\nReady.\n");
  EXPECT_EQ(sleeps, 2);
  EXPECT_EQ(fake_->calls, std::vector<std::string>(3, fmt::format("cluster {} c1", kOrg)));
  EXPECT_EQ(builds_, 1);
}

// A record's own checks run after the set-up and before the question.
struct ProtectedDeleteOpts : DeleteCommandOpts {
  // Entry is the positional name filled in by the Entry step; only "production" is refused.
  Status Validate() const {
    if (Entry == "production") return Fail(Error("production is protected"));
    return Ok();
  }
};

TEST_F(CommandBuildersTest, TheRecordsChecksRunBeforeTheQuestion) {
  // A fresh command is built for each run, because Execute takes ownership of it.
  auto build = [] {
    // The steps run in the listed order: Check comes after Entry, so Validate sees the name, and
    // before Confirm, so a protected name fails before any question is asked.
    return DeleteCommand(std::make_shared<ProtectedDeleteOpts>(),
                         {.use = "delete <name>", .args = require::ExactArgs(1)}, "'%s' gone\n", "kept",
                         {CheckScope, Store, Entry, Check(&ProtectedDeleteOpts::Validate), Confirm},
                         [](store::ClusterDeleter& store, ProtectedDeleteOpts& opts) {
                           return store.DeleteCluster(opts.ConfigProjectID(), opts.Entry);
                         });
  };
  // Fails in Validate: the message is returned as is, nothing is printed and DeleteCluster is
  // never called.
  auto r = Execute(build(), {"delete", "production", "--projectId", kOrg});
  ASSERT_FALSE(r.status.has_value());
  EXPECT_EQ(r.status.error().Message(), "production is protected");
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(fake_->calls.empty());

  // With `--force` the run succeeds without any input, and `%s` in the success text is replaced by
  // the entry name.
  r = Execute(build(), {"delete", "staging", "--projectId", kOrg, "--force"});
  ASSERT_TRUE(r.status.has_value()) << r.status.error().Message();
  EXPECT_EQ(r.out, "'staging' gone\n");
  EXPECT_EQ(fake_->calls, std::vector<std::string>{fmt::format("delete {} staging", kOrg)});
}

}  // namespace
}  // namespace tessocli::cli
