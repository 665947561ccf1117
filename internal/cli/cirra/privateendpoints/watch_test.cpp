// Both private-endpoint watches in process against a fake store: one dot per
// poll that is not done, the closing text, the states that end each watch,
// and the first error ending the wait.
#include <gtest/gtest.h>

#include <optional>

#include "internal/cli/cirra/privateendpoints/watch.h"
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/storetest/watch_testing.h"
#include "internal/store/store.h"
#include "tesseracirra/private_endpoints_records.h"

namespace tessocli::cirra::privateendpoints {
namespace {

constexpr const char* kProject = "5e2211c17a3e5a48f5497de3";

// Answers the states in turn, to either generation; nullopt is an error.
class FakeStore : public store::Store {
 public:
  std::vector<std::optional<std::string>> states;
  std::vector<std::string> calls;

  Result<tesseracirra::PrivateEndpointConnection> PrivateEndpoint(const std::string& project,
                                                                  const std::string& provider,
                                                                  const std::string& id) override {
    auto next = Next(project + " " + provider + " " + id);
    if (!next) return Fail(Error("endpoint service deleted"));
    return tesseracirra::PrivateEndpointConnection{.ID = id, .Status = *next};
  }
  Result<tesseracirra::PrivateEndpointConnectionDeprecated> PrivateEndpointDeprecated(const std::string& project,
                                                                                      const std::string& id) override {
    auto next = Next(project + " " + id);
    if (!next) return Fail(Error("endpoint service deleted"));
    return tesseracirra::PrivateEndpointConnectionDeprecated{.ID = id, .Status = *next};
  }

 private:
  std::optional<std::string> Next(std::string call) {
    calls.push_back(std::move(call));
    // A watch that polls past the last state fails instead of running on.
    if (calls.size() > states.size()) return std::nullopt;
    return states[calls.size() - 1];
  }
};

struct WatchCase {
  std::string name;
  std::vector<std::optional<std::string>> states;
  std::string out;
  std::string error;
};

// Runs `watch pe1` (with extra flags) of the command build(opts) makes.
template <class Opts, class Build>
void ExpectWatch(const WatchCase& c, Build build, const std::vector<std::string>& flags, const std::string& call) {
  SCOPED_TRACE(c.name);
  auto fake = std::make_shared<FakeStore>();
  fake->states = c.states;
  std::vector<std::string> args = {"watch", "pe1"};
  args.insert(args.end(), flags.begin(), flags.end());
  auto run = storetest::RunWatch<Opts>(build, fake, args, kProject);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(fake->calls, std::vector<std::string>(c.states.size(), call));
  EXPECT_EQ(run.pauses.size(), c.states.size() - 1);
  EXPECT_EQ(run.ErrorText(), c.error);
}

const std::string kDone = "\nPrivate endpoint changes completed.\n";

TEST(PrivateEndpointWatch, EndpointServiceEndsWhenAvailableOrFailed) {
  const std::vector<WatchCase> cases = {
      {"available at once", {"AVAILABLE"}, kDone},
      {"initiating, empty and lower case go on", {"INITIATING", "", "available", "AVAILABLE"}, "..." + kDone},
      {"failed ends like available", {"PENDING_ACCEPTANCE", "FAILED"}, "." + kDone},
      {"deleted while watched", {"INITIATING", std::nullopt}, ".", "endpoint service deleted"},
  };
  for (const auto* provider : {&providers::kAWS, &providers::kAzure}) {
    for (const WatchCase& c : cases) {
      ExpectWatch<cli::WatchCommandOpts>(
          c, [provider](auto opts) { return providers::WatchBuilder(*provider, opts); }, {},
          std::string(kProject) + " " + std::string(provider->name) + " pe1");
    }
  }
}

TEST(PrivateEndpointWatch, OlderLinkEndsWaitingForTheUserFailedOrAvailable) {
  const std::vector<WatchCase> cases = {
      {"waiting for the user", {"INITIATING", "WAITING_FOR_USER"}, "." + kDone},
      {"failed", {"FAILED"}, kDone},
      {"available ends it too, else it would poll forever", {"INITIATING", "", "AVAILABLE"}, ".." + kDone},
      {"deleted while watched", {std::nullopt}, "", "endpoint service deleted"},
  };
  for (const WatchCase& c : cases) {
    // --provider is accepted and changes nothing in the request.
    ExpectWatch<WatchOpts>(
        c, [](auto opts) { return WatchBuilder(opts); }, {"--provider", "AZURE"}, std::string(kProject) + " pe1");
  }
}

}  // namespace
}  // namespace tessocli::cirra::privateendpoints
