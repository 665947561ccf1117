// Quick start in process against a fake store: the cluster request of each
// tier and service, the waits with the pause replaced, and the interrupt
// note.
#include "internal/cli/cirra/quickstart/quickstart.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <sstream>

#include "internal/cli/cirra/quickstart/opts.h"
#include "internal/cli/cirra/quickstart/platform.h"
#include "internal/cli/store_factory.h"
#include "internal/clitest/run_command.h"
#include "internal/config/profile.h"
#include "internal/store/store.h"
#include "tesseracirra/clusters_records.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::quickstart {
namespace {

// The project every test's profile uses; each created cluster must carry it as GroupID.
constexpr const char* kProject = "5e2211c17a3e5a48f5497de3";

// Creates what it is asked to and answers the cluster and sample-data
// states in turn (nullopt: an error).
class FakeStore : public store::Store {
 public:
  // Each CirraCluster call takes the next state, and the last one repeats once the list runs out;
  // a nullopt entry makes that call fail with "cluster gone". The default single IDLE ends any
  // wait at its first poll.
  std::vector<std::optional<std::string>> clusterStates = {"IDLE"};
  // Each SampleDataStatus call takes the next state with no repeat, so a case must list exactly as
  // many states as the job is polled; std::vector::at throws past the end.
  std::vector<std::string> jobStates = {"COMPLETED"};
  std::optional<tesseracirra::AdvancedCluster> created;
  // Store calls in order as short tags; RunQuickstart's OnInterrupt also appends "interrupt",
  // which shows where the note is registered among the calls.
  std::vector<std::string> calls;

  Result<tesseracirra::DatabaseUser> CreateDatabaseUser(const tesseracirra::DatabaseUser& user) override {
    calls.push_back("user");
    return user;
  }
  Result<tesseracirra::ProjectIPAccessLists> CreateProjectIPAccessList(
      const tesseracirra::AccessListEntries&) override {
    calls.push_back("access");
    return tesseracirra::ProjectIPAccessLists{};
  }
  // Keeps the request so the assertions see exactly what newCluster built.
  Result<tesseracirra::AdvancedCluster> CreateCluster(const tesseracirra::AdvancedCluster& cluster) override {
    calls.push_back("create");
    created = cluster;
    return cluster;
  }
  // Answers both the wait polls and connect's final read, and each call advances polls. In the
  // first wait case the fourth "get" comes from connect and reads IDLE again, because the last
  // entry repeats.
  Result<tesseracirra::AdvancedCluster> CirraCluster(const std::string&, const std::string& name) override {
    calls.push_back("get");
    auto state = clusterStates.at(std::min(polls++, clusterStates.size() - 1));
    if (!state) return Fail(Error("cluster gone"));
    return tesseracirra::AdvancedCluster{
        .ConnectionStrings = tesseracirra::ConnectionStrings{.StandardSrv = connectionString},
        .Name = name,
        .StateName = *state};
  }
  // One provider with one M0 size whose regions are `regions`, which is what RegionNames reads;
  // this call is not recorded.
  Result<tesseracirra::CloudProviders> CloudProviderRegions(const std::string&, const std::string&,
                                                            const std::vector<std::string>&) override {
    tesseracirra::CloudProviders answer;
    answer.Results.push_back({.Provider = "AWS", .InstanceSizes = {{.Name = "M0", .AvailableRegions = regions}}});
    return answer;
  }
  // Every cluster answer carries this connection string, and connect prints it in the tessosh
  // line.
  std::string connectionString = "tessera+srv://c1.example.net";
  // One region marked default, so it heads the region choices.
  std::vector<tesseracirra::AvailableRegion> regions = {{"US_EAST_1", true}};
  // Starts job "j1", so later status polls log as "job j1".
  Result<tesseracirra::SampleDatasetJob> AddSampleData(const std::string&, const std::string&) override {
    calls.push_back("sample");
    return tesseracirra::SampleDatasetJob{.ID = "j1", .State = "WORKING"};
  }
  Result<tesseracirra::SampleDatasetJob> SampleDataStatus(const std::string&, const std::string& job) override {
    calls.push_back("job " + job);
    // Every status carries "disk full", but only a FAILED state surfaces it, as "failed to load
    // data: disk full".
    return tesseracirra::SampleDatasetJob{.ErrorMessage = "disk full", .State = jobStates.at(jobPolls++)};
  }

 private:
  // Counters behind the two state lists; each case makes a fresh FakeStore, so they start at zero.
  size_t polls = 0;
  size_t jobPolls = 0;
};

struct Outcome {
  Status status;
  std::string out;
  std::string note;  // what an interrupt would print; empty while none is handled
  // One count per replaced pause, which is one per poll that answered not yet done. For example,
  // CREATING, CREATING, IDLE gives 2, and a job that answers WORKING then COMPLETED adds 1.
  int sleeps = 0;
  std::vector<std::string> calls;  // the fake's calls, "interrupt" where the handler came
  std::optional<tesseracirra::AdvancedCluster> created;
};

// Runs quickstart with the arguments and answers against the fake store.
Outcome RunQuickstart(std::shared_ptr<FakeStore> fake, std::vector<std::string> args, const std::string& input = "",
                      const std::string& publicAddress = "10.0.0.1") {
  // Every store the command asks for within this scope is the given fake.
  cli::ScopedStoreFactory factory([&](const Context&) -> Result<std::shared_ptr<store::Store>> { return fake; });
  Outcome run;
  auto opts = std::make_shared<Opts>();
  // Fixed clock, so the default name is "Quickstart-1700000000"; dedicated tiers get version
  // "7.0"; no shell is found on the search path; running a shell succeeds without doing anything.
  opts->platform = {
      .Now = [] { return std::int64_t{1700000000}; },
      .PublicAddress = [&] { return publicAddress; },
      .DefaultMajorVersion = [] { return std::string("7.0"); },
      .OpenBrowser = [](const std::string&) { return Ok(); },
      .OnInterrupt =
          [&](const std::string& note) {
            run.note = note;
            fake->calls.push_back("interrupt");
          },
      .LookPath = [](const std::string&) { return std::string(); },
      .RunShell = [](const std::string&, const std::string&, const std::string&, const std::string&) { return Ok(); },
  };
  // Counts pauses in place of sleeping, so the waits end at once.
  opts->Sleep = [&](std::chrono::milliseconds) { ++run.sleeps; };
  // Reports every stream as not a terminal.
  opts->Terminal = [](const std::ostream&) { return false; };
  auto root = clitest::TestRoot();
  root->AddCommand(BuilderWith(opts));
  // The subcommand name goes first so the test root dispatches to quickstart.
  args.insert(args.begin(), "quickstart");
  auto ran = clitest::RunCommand(*root, args, input);
  run.status = ran.status;
  run.out = ran.out;
  run.calls = fake->calls;
  run.created = fake->created;
  return run;
}

// SetUp gives the profile a project and API keys; TearDown clears them and the service the cases
// set, so no setting reaches the next test.
class QuickstartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    config::SetProjectID(kProject);
    config::SetPublicAPIKey("pub");
    config::SetPrivateAPIKey("priv");
  }
  void TearDown() override {
    config::SetProjectID("");
    config::SetPublicAPIKey("");
    config::SetPrivateAPIKey("");
    config::SetService("");
  }
};

TEST_F(QuickstartTest, ClusterRequestFollowsTheTierAndTheService) {
  struct Case {
    std::string name;
    std::string service;
    std::vector<std::string> args;
    std::string tier;
    std::string providerName;
    std::string backingProvider;
    std::string region;
    std::optional<std::int64_t> nodeCount;
    std::optional<double> diskSizeGB;
    std::string majorVersion;
    std::string shownDiskSize;
  };
  // Answers every flag-driven question, so only the tier, provider and region come from each case.
  const std::vector<std::string> named = {
      "--clusterName",  "c1",       "--username",       "u1",           "--password", "Secret-Passw0rd",
      "--accessListIp", "10.0.0.1", "--skipSampleData", "--skipTessosh"};
  auto with = [&](std::vector<std::string> args) {
    args.insert(args.end(), named.begin(), named.end());
    return args;
  };
  // Under --default on cloud, the expectations are AWS and US_EAST_1 on M0, a shared tier: TENANT
  // backed by AWS, with no nodes, disk or version. Under cloudgov they are M30 in US_GOV_EAST_1
  // with 3 nodes, 40 GB and "7.0". A tier the service's disk table lacks, such as M15, sends 0.
  const std::vector<Case> cases = {
      {"defaults on the cloud: the free tier",
       "cloud",
       {"--default", "--force"},
       "M0",
       "TENANT",
       "AWS",
       "US_EAST_1",
       std::nullopt,
       std::nullopt,
       "",
       ""},
      {"defaults on cloudgov: a dedicated tier in a government region",
       "cloudgov",
       {"--default", "--force"},
       "M30",
       "AWS",
       "",
       "US_GOV_EAST_1",
       3,
       40,
       "7.0",
       ""},
      {"a shared tier runs on the backing provider", "cloud",
       with({"--tier", "M2", "--provider", "gcp", "--region", "europe-west-1"}), "M2", "TENANT", "GCP", "EUROPE_WEST_1",
       std::nullopt, std::nullopt, "", "0.5"},
      {"a dedicated tier gets the provider's default disk", "cloud",
       with({"--tier", "M10", "--provider", "AZURE", "--region", "US_EAST_2"}), "M10", "AZURE", "", "US_EAST_2", 3, 32,
       "7.0", "32.0"},
      {"a tier the disk table lacks sends 0", "cloud", with({"--tier", "M15", "--provider", "AWS", "--region", "X"}),
       "M15", "AWS", "", "X", 3, 0, "7.0", "0.0"},
      {"a tier given on cloudgov stays", "cloudgov",
       with({"--tier", "M2", "--provider", "AWS", "--region", "X", "--force"}), "M2", "TENANT", "AWS", "X",
       std::nullopt, std::nullopt, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The service differs per case, and TearDown only clears it after the last one.
    config::SetService(c.service);
    // A run that shows the summary confirms it.
    Outcome run = RunQuickstart(std::make_shared<FakeStore>(), c.args, "y\n");
    ASSERT_TRUE(run.status.has_value()) << run.status.error().Message();
    ASSERT_TRUE(run.created.has_value());
    const auto& cluster = *run.created;
    // newCluster builds one zone holding one region config, and the assertions below index into
    // it.
    ASSERT_EQ(cluster.ReplicationSpecs.size(), 1u);
    ASSERT_EQ(cluster.ReplicationSpecs[0].RegionConfigs.size(), 1u);
    const auto& region = cluster.ReplicationSpecs[0].RegionConfigs[0];
    EXPECT_EQ(cluster.GroupID, kProject);
    EXPECT_EQ(region.ElectableSpecs->InstanceSize, c.tier);
    EXPECT_EQ(region.ProviderName, c.providerName);
    EXPECT_EQ(region.BackingProviderName, c.backingProvider);
    EXPECT_EQ(region.RegionName, c.region);
    EXPECT_EQ(region.ElectableSpecs->NodeCount, c.nodeCount);
    EXPECT_EQ(cluster.DiskSizeGB, c.diskSizeGB);
    EXPECT_EQ(cluster.TesseraMajorVersion, c.majorVersion);
    // Checked only where the case names a shown size; {:.1f} prints 32 as "32.0", and a shared
    // tier shows 0.5.
    if (!c.shownDiskSize.empty()) {
      EXPECT_NE(run.out.find("Cluster Disk Size (GiB):\t\t" + c.shownDiskSize + "\n"), std::string::npos) << run.out;
    }
  }
}

TEST_F(QuickstartTest, WaitsPollUntilDoneAndTheInterruptNoteComesAfterTheCluster) {
  // Neither --skipSampleData nor --default is given, so sample data loads; --skipTessosh keeps
  // connect from running a shell.
  const std::vector<std::string> args = {"--clusterName",  "c1",
                                         "--provider",     "AWS",
                                         "--region",       "US_EAST_1",
                                         "--username",     "u1",
                                         "--password",     "Secret-Passw0rd",
                                         "--accessListIp", "10.0.0.1",
                                         "--skipTessosh",  "--force"};
  struct Case {
    std::string name;
    std::vector<std::optional<std::string>> clusterStates;
    std::vector<std::string> jobStates;
    std::vector<std::string> calls;
    int sleeps;
    std::string error;
  };
  // The user, the access list and the cluster request come first, and the interrupt note is
  // registered right after the request, before the first poll.
  const std::vector<std::string> created = {"user", "access", "create", "interrupt"};
  auto then = [&](std::vector<std::string> more) {
    more.insert(more.begin(), created.begin(), created.end());
    return more;
  };
  // In the first case, three gets with two pauses, then two job polls with one pause. In the
  // second, the failing second get ends the run after one pause, before sample data or connect. In
  // the third, IDLE at once and FAILED on the first job poll give no pause.
  const std::vector<Case> cases = {
      {"the cluster and the job take a while",
       {"CREATING", "CREATING", "IDLE"},
       {"WORKING", "COMPLETED"},
       then({"get", "get", "get", "sample", "job j1", "job j1", "get"}),
       3,
       ""},
      {"a cluster that goes away ends the run",
       {"CREATING", std::nullopt},
       {},
       then({"get", "get"}),
       1,
       "cluster gone"},
      {"a failed job ends the run",
       {"IDLE"},
       {"FAILED"},
       then({"get", "sample", "job j1"}),
       0,
       "failed to load data: disk full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fake = std::make_shared<FakeStore>();
    fake->clusterStates = c.clusterStates;
    fake->jobStates = c.jobStates;
    Outcome run = RunQuickstart(fake, args, "y\n");
    EXPECT_EQ(run.calls, c.calls) << run.out;
    EXPECT_EQ(run.sleeps, c.sleeps);
    // The note is the same in every case, even when the wait then fails, because it is registered
    // before polling.
    EXPECT_EQ(run.note,
              "\nYou can connect to your Cirra cluster with the following user: \nusername: u1 \n"
              "password: Secret-Passw0rd\n");
    if (c.error.empty()) {
      EXPECT_TRUE(run.status.has_value()) << run.status.error().Message();
    } else {
      ASSERT_FALSE(run.status.has_value());
      EXPECT_EQ(run.status.error().Message(), c.error);
    }
  }
}

TEST_F(QuickstartTest, TheServiceTextsReachTheTerminalEscaped) {
  // A region, the public address and the connection string as a hostile
  // service could send them: retitle the window, clear the screen.
  auto fake = std::make_shared<FakeStore>();
  // A region name carrying control characters, which the command must show escaped.
  fake->regions = {{"EU_\x1b]0;pwned\x07WEST_1", true}};
  fake->connectionString = "tessera+srv://c1.example.net\x1b[2J";
  // The region and the address take their defaults, no sample data, create.
  Outcome run = RunQuickstart(fake,
                              {"--clusterName", "c1", "--provider", "AWS", "--username", "u1", "--password",
                               "Secret-Passw0rd", "--skipTessosh"},
                              "\nn\n\ny\n", "10.0.0.1\x1b[1A");
  ASSERT_TRUE(run.status.has_value()) << run.status.error().Message();
  // No raw escape byte reaches the output.
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
  // The region list, the summary, the address question and the address line, and the tessosh line
  // each show the escaped text.
  for (const std::string shown : {"  1) EU_\\x1b]0;pwned\\x07WEST_1\n", "Region:\t\t\t\t\tEU_\\x1b]0;pwned\\x07WEST_1\n",
                                  "public IP address '10.0.0.1\\x1b[1A'", "(IP Address):\t10.0.0.1\\x1b[1A\n",
                                  "tessosh -u u1 -p Secret-Passw0rd tessera+srv://c1.example.net\\x1b[2J\n"}) {
    EXPECT_NE(run.out.find(shown), std::string::npos) << shown << " in:\n" << run.out;
  }
  // What the service sent is what the requests carry.
  ASSERT_TRUE(run.created.has_value());
  EXPECT_EQ(run.created->ReplicationSpecs.at(0).RegionConfigs.at(0).RegionName, "EU_\x1b]0;pwned\x07WEST_1");
}

// The default region moves to the front, and the others keep their order.
TEST(RegionNames, TheDefaultRegionComesFirst) {
  using tesseracirra::AvailableRegion;
  auto answer = [](std::vector<AvailableRegion> regions) {
    tesseracirra::CloudProviders providers;
    providers.Results.push_back({.Provider = "AWS", .InstanceSizes = {{.Name = "M0", .AvailableRegions = regions}}});
    return providers;
  };
  // A and the defaults B and C give B, A, C: only the first default moves, and C stays in place.
  EXPECT_EQ(RegionNames(answer({{"A"}, {"B", true}, {"C", true}})).value(), (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_EQ(RegionNames(answer({{"A"}, {"B"}})).value(), (std::vector<std::string>{"A", "B"}));
  tesseracirra::CloudProviders no_sizes;
  no_sizes.Results.push_back({.Provider = "AWS"});
  // No provider at all, or a provider with no instance sizes, both fail the same way.
  for (const auto& empty : {tesseracirra::CloudProviders{}, no_sizes}) {
    auto names = RegionNames(empty);
    ASSERT_FALSE(names.has_value());
    EXPECT_EQ(names.error().Message(), "no regions available");
  }
}

TEST(InterruptDeathTest, PrintsTheNoteAndEndsWithSuccess) {
  // The threadsafe style runs the death statement in a freshly started child process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child pauses forever, so only the installed handler can end it; the expectation is exit
  // code 0 with the note on stderr.
  EXPECT_EXIT(
      {
        HandleInterrupts(STDERR_FILENO, "username: u1 \npassword: pw\n");
        ::kill(::getpid(), SIGINT);  // as a terminal sends it: to the process
        for (;;) pause();
      },
      ::testing::ExitedWithCode(0), "username: u1 \npassword: pw\n");
}

}  // namespace
}  // namespace tessocli::cirra::quickstart
