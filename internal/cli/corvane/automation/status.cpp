#include "corvmgr/automation_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/automation/automation.h"
#include "internal/cli/require/require.h"
#include "internal/store/automation.h"

namespace tessocli::corvane::automation {

struct StatusOpts : cli::GlobalOpts, cli::OutputOpts {};

// An empty default template: without an output format the status prints in
// its plain default text form.
std::unique_ptr<cmdline::Command> StatusBuilder() {
  return cli::DescribeCommand(
      std::make_shared<StatusOpts>(),
      {.use = "status", .shortText = "Show the current status of the automation config.", .args = require::NoArgs()},
      "",
      [](store::AutomationStatusGetter& store, StatusOpts& opts) {
        return store.GetAutomationStatus(opts.ConfigProjectID());
      });
}

}  // namespace tessocli::corvane::automation
