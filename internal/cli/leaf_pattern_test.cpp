// Four leaf commands (a list, a delete with confirmation, a watch and a
// download) built by hand from the shared option sets that the command shapes
// stand on, run through the command library against a fake store.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "internal/cli/delete_opts.h"
#include "internal/cli/downloader_opts.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/global_opts.h"
#include "internal/cli/list_opts.h"
#include "internal/cli/output_opts.h"
#include "internal/cli/require/require.h"
#include "internal/cli/watch_opts.h"
#include "internal/clitest/run_command.h"
#include "internal/cmdline/command.h"
#include "internal/config/profile.h"
#include "internal/testsupport/temp_dir.h"
#include "internal/wire/record_table.h"

namespace tessocli::cli::leaftest {

// The JSON output of list shows these fields as "name" and "stateName".
TESSOCLI_WIRE_RECORD(Thing,
    (std::string, Name)
    (std::string, StateName));
TESSOCLI_WIRE_DEFINE(Thing);

// A valid 24-hex-digit project id. The invalid-id case drops its last digit.
constexpr const char* kProject = "5e2211c17a3e5a48f5497de3";

// The narrow store interfaces the commands keep.
class ThingLister {
 public:
  virtual ~ThingLister() = default;
  virtual Result<std::vector<Thing>> Things(const std::string& project,
                                            const tesseracirra::ListOptions& options) = 0;
};
class ThingDeleter {
 public:
  virtual ~ThingDeleter() = default;
  virtual Status DeleteThing(const std::string& project, const std::string& name) = 0;
};
class ThingDescriber {
 public:
  virtual ~ThingDescriber() = default;
  virtual Result<Thing> GetThing(const std::string& project, const std::string& name) = 0;
};
class ThingDownloader {
 public:
  virtual ~ThingDownloader() = default;
  virtual Status DownloadThing(const std::string& project, const std::string& name,
                               tesseracirra::ByteSink& sink) = 0;
};

// Each command keeps only the narrow interface it calls, so this one fake serves all four
// commands.
class FakeStore : public ThingLister, public ThingDeleter, public ThingDescriber, public ThingDownloader {
 public:
  // One line per store call. Tests check the call arguments, and they check that no call happens
  // when validation fails first.
  std::vector<std::string> calls;
  // GetThing consumes these from the front. Once the list is empty, it answers IDLE, so a watch
  // always ends.
  std::vector<std::string> states;  // answers of GetThing, in turn
  std::string download_body = "gzip bytes";
  bool download_fails = false;

  Result<std::vector<Thing>> Things(const std::string& project,
                                    const tesseracirra::ListOptions& o) override {
    // Page and limit arrive exactly as the flags gave them.
    calls.push_back(fmt::format("list {} page={} limit={}", project, o.PageNum, o.ItemsPerPage));
    return std::vector<Thing>{{"Orders", "IDLE"}, {"Billing", "CREATING"}};
  }
  Status DeleteThing(const std::string& project, const std::string& name) override {
    calls.push_back("delete " + project + " " + name);
    return Ok();
  }
  Result<Thing> GetThing(const std::string& project, const std::string& name) override {
    calls.push_back("get " + project + " " + name);
    std::string state = states.empty() ? "IDLE" : states.front();
    if (!states.empty()) states.erase(states.begin());
    return Thing{name, state};
  }
  Status DownloadThing(const std::string& project, const std::string& name,
                       tesseracirra::ByteSink& sink) override {
    calls.push_back("download " + project + " " + name);
    // The body is written before the failure, so the test can check that a partial download leaves
    // no file behind.
    if (auto st = sink.Write(download_body); !st) return st;
    if (download_fails) return Fail(Error("connection reset by peer"));
    return Ok();
  }
};

// The store step: in the program it builds the service store from the profile.
template <class Narrow>
cmdOpt InitStore(Narrow*& slot, FakeStore& store, int& builds) {
  // A PreRunE step that counts itself and points the command's narrow pointer at the fake. It
  // captures by reference, so slot, store and builds must outlive the command run. The count lets
  // tests prove that a validation failure stopped before this step.
  return [&slot, &store, &builds]() -> Status {
    ++builds;
    slot = &store;
    return Ok();
  };
}

// State shared by the four commands of one root. It lives in the fixture, so the store, its calls
// and the captured output persist across Execute calls.
struct Env {
  FakeStore store;
  int store_builds = 0;
  // Answers to the delete question, reset by each Execute.
  std::istringstream in;
  std::ostringstream std_out;  // the process's standard output of the delete texts
};

// list
struct ListOptsCmd : GlobalOpts, OutputOpts, ListOpts {
  ThingLister* store = nullptr;
  // store is null until PreRunE's store step has run.
  Status Run() {
    auto things = store->Things(ConfigProjectID(), NewListOptions());
    if (!things) return Fail(things.error());
    return Print(*things);
  }
};

std::unique_ptr<cmdline::Command> ListBuilder(Env& env) {
  auto opts = std::make_shared<ListOptsCmd>();
  auto cmd = std::make_unique<cmdline::Command>("list");
  cmd->Aliases = {"ls"};
  cmd->Args = require::NoArgs();
  // Steps run in order: the project check comes first, so a missing or bad id never builds the
  // store. The tab-separated template comes out as aligned columns, as in "NAME      STATE".
  cmd->PreRunE = [opts, &env](cmdline::Command& c, const cmdline::ArgList&) {
    return opts->PreRunE({[opts] { return opts->ValidateProjectID(); },
                          InitStore(opts->store, env.store, env.store_builds),
                          opts->InitOutput(c.OutOrStdout(),
                                           "NAME\tSTATE{{range .}}\n{{.Name}}\t{{.StateName}}{{end}}\n")});
  };
  cmd->RunE = [opts](cmdline::Command&, const cmdline::ArgList&) { return opts->Run(); };
  cmd->Flags().StringVar(&opts->ProjectID, flag::ProjectID, "", std::string(usage::ProjectID));
  cmd->Flags().Int64Var(&opts->PageNum, flag::Page, 0, std::string(usage::Page));
  cmd->Flags().Int64Var(&opts->ItemsPerPage, flag::Limit, 0, std::string(usage::Limit));
  opts->AddOutputOptFlags(*cmd);
  return cmd;
}

// delete <name>
struct DeleteOptsCmd : GlobalOpts {
  // The success text has its %s filled with Entry. The second text is printed when the answer is
  // no.
  DeleteOpts del = DeleteOpts::NewDeleteOpts("Thing '%s' deleted\n", "Thing not deleted");
  ThingDeleter* store = nullptr;
  Status Run() {
    return del.Delete([this](const std::string& p, const std::string& n) { return store->DeleteThing(p, n); },
                      ConfigProjectID());
  }
};

std::unique_ptr<cmdline::Command> DeleteBuilder(Env& env) {
  auto opts = std::make_shared<DeleteOptsCmd>();
  // The question and both delete texts go to env.std_out, not to the command's output, so the
  // tests read them from there.
  opts->del.SetStreams(env.in, env.std_out);
  auto cmd = std::make_unique<cmdline::Command>("delete <name>");
  cmd->Aliases = {"rm"};
  cmd->Args = require::ExactArgs(1);
  cmd->PreRunE = [opts, &env](cmdline::Command&, const cmdline::ArgList& args) -> Status {
    if (auto st = opts->PreRunE({[opts] { return opts->ValidateProjectID(); },
                                 InitStore(opts->store, env.store, env.store_builds)});
        !st) {
      return st;
    }
    // Entry must be set before Prompt, because the question names it ("delete: Orders").
    opts->del.Entry = args[0];
    return opts->del.Prompt();
  };
  cmd->RunE = [opts](cmdline::Command&, const cmdline::ArgList&) { return opts->Run(); };
  cmd->Flags().StringVar(&opts->ProjectID, flag::ProjectID, "", std::string(usage::ProjectID));
  // --force sets Confirm. The test shows this skips the question and deletes straight away.
  cmd->Flags().BoolVar(&opts->del.Confirm, flag::Force, false, std::string(usage::Force));
  return cmd;
}

// watch <name>
struct WatchOptsCmd : GlobalOpts, WatchOpts {
  std::string name;
  ThingDescriber* store = nullptr;
  Status Run() {
    // Watch polls until the closure answers true. With states CREATING, CREATING, IDLE, the
    // closure is called three times and Sleep twice, and the output begins with ".." before the
    // text.
    auto st = Watch([this]() -> Result<bool> {
      auto thing = store->GetThing(ConfigProjectID(), name);
      if (!thing) return Fail(thing.error());
      return thing->StateName == "IDLE";
    });
    if (!st) return st;
    // Prints the template text, or "null" under -o json.
    return PrintNothing();
  }
};

std::unique_ptr<cmdline::Command> WatchBuilder(Env& env, int& sleeps) {
  auto opts = std::make_shared<WatchOptsCmd>();
  // Replaces the real pause, so the test only counts sleeps and does not wait.
  opts->Sleep = [&sleeps](std::chrono::milliseconds) { ++sleeps; };
  auto cmd = std::make_unique<cmdline::Command>("watch <name>");
  cmd->Args = require::ExactArgs(1);
  cmd->PreRunE = [opts, &env](cmdline::Command& c, const cmdline::ArgList&) {
    return opts->PreRunE({[opts] { return opts->ValidateProjectID(); },
                          InitStore(opts->store, env.store, env.store_builds),
                          opts->InitOutput(c.OutOrStdout(), "\nThing available.\n")});
  };
  cmd->RunE = [opts](cmdline::Command&, const cmdline::ArgList& args) {
    // The name is needed only by Run, so it is taken here and not in PreRunE.
    opts->name = args[0];
    return opts->Run();
  };
  cmd->Flags().StringVar(&opts->ProjectID, flag::ProjectID, "", std::string(usage::ProjectID));
  opts->AddOutputOptFlags(*cmd);
  return cmd;
}

// download <name>
struct DownloadOptsCmd : GlobalOpts, DownloaderOpts {
  std::string name;
  ThingDownloader* store = nullptr;
  // Set in PreRunE from the command, because Run reports there.
  std::ostream* out = nullptr;
  Status Run() {
    // The test shows the order: write the body, close the file, then print the report using Out.
    // On failure nothing is printed and no partial file remains; over --force the old file is
    // kept.
    return DownloadAndReport([&](WriteCloser& file) { return store->DownloadThing(ConfigProjectID(), name, file); },
                             *out, fmt::format("Download of {} completed.\n", Out));
  }
};

std::unique_ptr<cmdline::Command> DownloadBuilder(Env& env) {
  auto opts = std::make_shared<DownloadOptsCmd>();
  auto cmd = std::make_unique<cmdline::Command>("download <name>");
  cmd->Args = require::ExactArgs(1);
  cmd->PreRunE = [opts, &env](cmdline::Command& c, const cmdline::ArgList&) {
    opts->out = &c.OutOrStdout();
    return opts->PreRunE({[opts] { return opts->ValidateProjectID(); },
                          InitStore(opts->store, env.store, env.store_builds)});
  };
  cmd->RunE = [opts](cmdline::Command&, const cmdline::ArgList& args) {
    opts->name = args[0];
    // Default target: "server" becomes "server.gz".
    if (opts->Out.empty()) opts->Out = opts->name + ".gz";
    return opts->Run();
  };
  cmd->Flags().StringVar(&opts->ProjectID, flag::ProjectID, "", std::string(usage::ProjectID));
  cmd->Flags().StringVar(&opts->Out, flag::Out, "", std::string(usage::LogOut));
  // Without --force, an existing file fails with "File exists" before any store call.
  cmd->Flags().BoolVar(&opts->Force, flag::Force, false, std::string(usage::ForceFile));
  return cmd;
}

class LeafPatternTest : public testing::Test {
 protected:
  // The project id in the config is global, so it is cleared to keep one test's SetProjectID from
  // reaching another.
  void SetUp() override { config::SetProjectID(""); }
  void TearDown() override { config::SetProjectID(""); }

  // A fresh root is built for every call, with all four commands sharing env_.
  clitest::CommandRun Execute(std::vector<std::string> args, std::string input = "") {
    env_.in.str(std::move(input));
    // A previous read may have hit end of input and set eof, and str() alone does not reset that.
    env_.in.clear();
    // With print_errors on, errors also reach r.err as "Error: <message>".
    auto root = clitest::TestRoot(/*print_errors=*/true);
    root->AddCommand(ListBuilder(env_));
    root->AddCommand(DeleteBuilder(env_));
    root->AddCommand(WatchBuilder(env_, sleeps_));
    root->AddCommand(DownloadBuilder(env_));
    return clitest::RunCommand(*root, std::move(args));
  }


  Env env_;
  int sleeps_ = 0;
};

TEST_F(LeafPatternTest, ListPrintsTheDefaultTableOrJSON) {
  auto r = Execute({"list", "--projectId", kProject, "--page", "2", "--limit", "5"});
  ASSERT_TRUE(r.status.has_value()) << r.err;
  EXPECT_EQ(r.out, "NAME      STATE\nOrders    IDLE\nBilling   CREATING\n");
  EXPECT_EQ(env_.store.calls, std::vector<std::string>{fmt::format("list {} page=2 limit=5", kProject)});

  // With the project in the config, "ls" needs no --projectId.
  config::SetProjectID(kProject);
  r = Execute({"ls", "-o", "json"});
  ASSERT_TRUE(r.status.has_value()) << r.err;
  EXPECT_EQ(r.out,
            "[\n  {\n    \"name\": \"Orders\",\n    \"stateName\": \"IDLE\"\n  },\n"
            "  {\n    \"name\": \"Billing\",\n    \"stateName\": \"CREATING\"\n  }\n]\n");
}

TEST_F(LeafPatternTest, MissingOrInvalidProjectStopsBeforeTheStore) {
  // A missing id and a malformed id both fail in PreRunE.
  for (const auto& [args, want] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"list"}, "required flag(s) \"projectId\" not set"},
           {{"delete", "x", "--force"}, "required flag(s) \"projectId\" not set"},
           {{"list", "--projectId", "5e2211c17a3e5a48f5497de"},
            "the provided value '5e2211c17a3e5a48f5497de' is not a valid Id"},
       }) {
    auto r = Execute(args);
    ASSERT_FALSE(r.status.has_value());
    EXPECT_EQ(r.status.error().Message(), want);
    EXPECT_EQ(r.err, "Error: " + want + "\n");
  }
  // None of the three runs reached the store step.
  EXPECT_EQ(env_.store_builds, 0);
  EXPECT_TRUE(env_.store.calls.empty());
}

TEST_F(LeafPatternTest, DeleteAsksUnlessForced) {
  // The answer "n" takes the not-deleted branch, and no store call is made.
  auto r = Execute({"rm", "Orders", "--projectId", kProject}, "n\n");
  ASSERT_TRUE(r.status.has_value());
  EXPECT_EQ(env_.std_out.str(), "? Are you sure you want to delete: Orders (y/N) \nThing not deleted\n");
  EXPECT_TRUE(env_.store.calls.empty());

  // The captured output accumulates across runs, so it is cleared between them.
  env_.std_out.str("");
  r = Execute({"delete", "Orders", "--projectId", kProject}, "y\n");
  ASSERT_TRUE(r.status.has_value());
  EXPECT_EQ(env_.std_out.str(), "? Are you sure you want to delete: Orders (y/N) \nThing 'Orders' deleted\n");

  env_.std_out.str("");
  r = Execute({"delete", "Billing", "--projectId", kProject, "--force"});
  ASSERT_TRUE(r.status.has_value());
  EXPECT_EQ(env_.std_out.str(), "Thing 'Billing' deleted\n");
  // Only the two confirmed deletes reached the store.
  EXPECT_EQ(env_.store.calls, (std::vector<std::string>{fmt::format("delete {} Orders", kProject),
                                                        fmt::format("delete {} Billing", kProject)}));
}

TEST_F(LeafPatternTest, WatchPollsUntilIdle) {
  env_.store.states = {"CREATING", "CREATING", "IDLE"};
  auto r = Execute({"watch", "Orders", "--projectId", kProject});
  ASSERT_TRUE(r.status.has_value()) << r.err;
  EXPECT_EQ(r.out, "..\nThing available.\n");
  // Two non-idle answers give two sleeps and three GetThing calls.
  EXPECT_EQ(sleeps_, 2);
  EXPECT_EQ(env_.store.calls.size(), 3u);

  env_.store.states = {"CREATING", "IDLE"};
  r = Execute({"watch", "Orders", "--projectId", kProject, "-o", "json"});
  ASSERT_TRUE(r.status.has_value()) << r.err;
  // One non-idle poll gives one dot, then JSON prints null in place of the text.
  EXPECT_EQ(r.out, ".null\n");
}

TEST_F(LeafPatternTest, DownloadWritesClosesThenReports) {
  namespace fs = std::filesystem;
  const testsupport::TempDir dir("leaf-dl");
  const std::string out = dir.File("server.gz").string();

  auto r = Execute({"download", "server", "--projectId", kProject, "--out", out});
  ASSERT_TRUE(r.status.has_value()) << r.err;
  EXPECT_EQ(r.out, "Download of " + out + " completed.\n");
  std::ifstream in(out);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "gzip bytes");

  // An existing file is refused before any request.
  const auto calls = env_.store.calls.size();
  // The second run targets the file the first run created.
  r = Execute({"download", "server", "--projectId", kProject, "--out", out});
  ASSERT_FALSE(r.status.has_value());
  EXPECT_EQ(r.status.error().Message(), "open " + out + ": File exists");
  EXPECT_EQ(env_.store.calls.size(), calls);

  // A failed download leaves no partial file: over --force, the old file stays as it was.
  env_.store.download_fails = true;
  // --force passes the existence check, so this run reaches the store, which writes and then
  // fails.
  r = Execute({"download", "server", "--projectId", kProject, "--out", out, "--force"});
  ASSERT_FALSE(r.status.has_value());
  EXPECT_EQ(r.status.error().Message(), "connection reset by peer");
  EXPECT_EQ(r.out, "");
  std::ifstream kept(out);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "gzip bytes");
  // Only the old file is left in the directory, so the failed run left no stray file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

}  // namespace tessocli::cli::leaftest
