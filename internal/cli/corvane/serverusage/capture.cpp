/*
 * Builds the unscoped `capture` leaf. Its steps check the scope, build the store and take the
 * output stream. The run then asks for a snapshot and confirms only on success.
 */
#include <ostream>

#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/serverusage/serverusage.h"
#include "internal/store/server_usage.h"

namespace tessocli::corvane::serverusage {

struct CaptureOpts : cli::GlobalOpts, cli::PlainOutput {};

std::unique_ptr<cmdline::Command> CaptureBuilder() {
  auto opts = std::make_shared<CaptureOpts>();
  return cli::StoreCommand(
      opts,
      {.use = "capture",
       .shortText = "Capture a snapshot of usage for the processes Corvane manages.",
       .scope = cli::Scope::kNone},
      {cli::CheckScope, cli::Store, cli::Prepare(&cli::PlainOutput::TakeOutput)},
      [](store::SnapshotGenerator& store, CaptureOpts& opts) -> Status {
        // A failed snapshot returns its error before anything is printed, so the confirmation
        // never follows a failure.
        if (auto captured = store.GenerateSnapshot(); !captured) return Fail(captured.error());
        *opts.out << "Snapshot captured.\n";
        return Ok();
      });
}

}  // namespace tessocli::corvane::serverusage
