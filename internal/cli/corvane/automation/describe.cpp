#include "corvmgr/automation_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/automation/automation.h"
#include "internal/cli/require/require.h"
#include "internal/store/automation.h"

namespace tessocli::corvane::automation {

struct DescribeOpts : cli::GlobalOpts, cli::OutputOpts {};

// The document is too large for a table: without an output format the
// command only points at one.
std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      std::make_shared<DescribeOpts>(),
      {.use = "describe",
       .aliases = {"show", "get"},
       .shortText = "Get the current automation configuration for a project.",
       .args = require::NoArgs()},
      "use json output",
      [](store::AutomationGetter& store, DescribeOpts& opts) {
        return store.GetAutomationConfig(opts.ConfigProjectID());
      });
}

}  // namespace tessocli::corvane::automation
