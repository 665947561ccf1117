// The peering watch in process against a fake store: which states end it
// (Status first, StatusName for AWS connections, which leave Status empty),
// one dot per poll that is not done, and an error ending the wait.
#include <gtest/gtest.h>

#include <optional>

#include "internal/cli/cirra/networking/peering/peering.h"
#include "internal/storetest/watch_testing.h"
#include "internal/store/store.h"
#include "tesseracirra/peering_records.h"

namespace tessocli::cirra::networking::peering {
namespace {

// Every recorded call must carry this project, so a watch that read another project would fail the
// call check.
constexpr const char* kProject = "5e2211c17a3e5a48f5497de3";

// Answers the connections in turn; nullopt is an error.
class FakeStore : public store::Store {
 public:
  // Answers are given out by poll count; nullopt makes that poll fail with "peer gone".
  std::vector<std::optional<tesseracirra::Peer>> peers;
  // Each poll appends "project id", so after a poll its size is the position, counted from one, of
  // the answer to return.
  std::vector<std::string> calls;

  Result<tesseracirra::Peer> PeeringConnection(const std::string& project, const std::string& id) override {
    calls.push_back(project + " " + id);
    auto next = peers.at(calls.size() - 1);
    if (!next) return Fail(Error("peer gone"));
    return *next;
  }
};

// AWS connections set only StatusName and the others only Status, matching how the watch chooses
// which field to test.
tesseracirra::Peer AWS(std::string statusName) { return {.StatusName = std::move(statusName)}; }
tesseracirra::Peer Other(std::string status) { return {.Status = std::move(status)}; }

TEST(PeeringWatch, EndsOnTheSettledStatesOfEitherField) {
  const std::string done = "\nNetwork peering changes completed.\n";
  struct Case {
    std::string name;
    std::vector<std::optional<tesseracirra::Peer>> peers;
    std::string out;
    std::string error;
  };
  // Three answers that do not settle until the last print two dots. An answer that fails ends the
  // run with its error and no completion text.
  const std::vector<Case> cases = {
      {"AWS pending acceptance at once", {AWS("PENDING_ACCEPTANCE")}, done},
      {"AWS set up, then available", {AWS("INITIATING"), AWS("FINALIZING"), AWS("AVAILABLE")}, ".." + done},
      {"a failed connection ends the watch too", {AWS("FAILED")}, done},
      {"Azure waiting for the user", {Other("ADDING_PEER"), Other("WAITING_FOR_USER")}, "." + done},
      {"Status wins over StatusName",
       {tesseracirra::Peer{.StatusName = "AVAILABLE", .Status = "ADDING_PEER"}, Other("AVAILABLE")}, "." + done},
      {"Status PENDING_ACCEPTANCE is not an end", {Other("PENDING_ACCEPTANCE"), Other("FAILED")}, "." + done},
      {"gone while watched", {AWS("INITIATING"), std::nullopt}, ".", "peer gone"},
  };
  // Each case gets a fresh fake, so call lists and answer positions never carry over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fake = std::make_shared<FakeStore>();
    fake->peers = c.peers;
    auto run = storetest::RunWatch<cli::WatchCommandOpts>([](auto opts) { return WatchBuilder(opts); }, fake,
                                                             {"watch", "peer1"}, kProject);
    EXPECT_EQ(run.out, c.out);
    // The watch must poll exactly once per listed answer, always with the same project and ID.
    EXPECT_EQ(fake->calls, std::vector<std::string>(c.peers.size(), std::string(kProject) + " peer1"));
    // N polls leave N-1 pauses: there is none after the settling answer or the error.
    EXPECT_EQ(run.pauses.size(), c.peers.size() - 1);
    EXPECT_EQ(run.ErrorText(), c.error);
  }
}

}  // namespace
}  // namespace tessocli::cirra::networking::peering
