/*
 * Builds the `capture` leaf, which needs no project or organization scope. It asks the store to
 * generate a usage snapshot and prints a confirmation only when that succeeds.
 */
#include <ostream>

#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/serverUsage/serverusage.h"
#include "internal/store/server_usage.h"

namespace tessocli::corvane::serverusage {

struct CaptureOpts : cli::GlobalOpts {
  std::ostream* out = nullptr;
};

std::unique_ptr<cmdline::Command> CaptureBuilder() {
  auto opts = std::make_shared<CaptureOpts>();
  return cli::builder::Assemble<store::SnapshotGenerator>(
      opts,
      {.use = "capture",
       .shortText = "Capture a snapshot of usage for the processes Corvane manages.",
       .scope = cli::Scope::kNone},
      [opts](cmdline::Command& c, const cmdline::ArgList&) -> Status {
        // The pre-run step records the command's output stream, and the run step writes through
        // this pointer. The pointer stays null until this step has run.
        opts->out = &c.OutOrStdout();
        return Ok();
      },
      [opts](store::SnapshotGenerator& store) -> Status {
        if (auto captured = store.GenerateSnapshot(); !captured) return Fail(captured.error());
        *opts->out << "Snapshot captured.\n";
        return Ok();
      });
}

}  // namespace tessocli::corvane::serverusage
