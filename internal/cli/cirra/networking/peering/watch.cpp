#include "internal/cli/cirra/networking/peering/peering.h"
#include "internal/cli/require/require.h"
#include "internal/store/peering.h"
#include "tesseracirra/peering_records.h"

namespace tessocli::cirra::networking::peering {

namespace {

// The states in which a connection waits for nothing more on the service's
// side: up, failed, or waiting for the user to accept it. An AWS connection
// reports its state in StatusName and leaves Status empty.
bool PeeringSettled(const tesseracirra::Peer& peer) {
  if (!peer.Status.empty()) {
    return peer.Status == "WAITING_FOR_USER" || peer.Status == "FAILED" || peer.Status == "AVAILABLE";
  }
  return peer.StatusName == "PENDING_ACCEPTANCE" || peer.StatusName == "FAILED" || peer.StatusName == "AVAILABLE";
}

}  // namespace

// Unlike most watches this one offers --output, for its completion text.
std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<cli::WatchCommandOpts> opts) {
  auto cmd = cli::WatchCommand(
      opts,
      {.use = "watch <ID>",
       .shortText = "Watch for a peering connection to be available.",
       .args = require::ExactArgs(1)},
      "\nNetwork peering changes completed.\n",
      [](store::PeeringConnectionDescriber& store, cli::WatchCommandOpts& opts) -> Result<bool> {
        auto peer = store.PeeringConnection(opts.ConfigProjectID(), opts.name);
        if (!peer) return Fail(peer.error());
        return PeeringSettled(*peer);
      });
  cli::AddOutputFlag(*cmd, *opts);
  return cmd;
}

std::unique_ptr<cmdline::Command> WatchBuilder() { return WatchBuilder(std::make_shared<cli::WatchCommandOpts>()); }

}  // namespace tessocli::cirra::networking::peering
