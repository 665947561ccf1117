/*
 * Builds the `unmanage` command, which, after confirmation, removes a cluster's entries from the
 * automation document in one patch; as the long text states, the cluster itself is not removed.
 */
#include "atmcfg/atmcfg.h"
#include "corvmgr/automation_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/clusters/clusters.h"
#include "internal/cli/corvane/clusters/patch.h"
#include "internal/cli/require/require.h"
#include "internal/store/automation.h"

namespace tessocli::corvane::clusters {

std::unique_ptr<cmdline::Command> UnmanageBuilder() {
  auto opts = std::make_shared<cli::DeleteCommandOpts>();
  auto cmd = cli::StoreCommand(
      opts,
      {.use = "unmanage <name>",
       .shortText = "Stop managing a cluster via automation.",
       .longText = "This commands only removes entries from the automation config but does not actually remove a "
                   "cluster.",
       .args = require::ExactArgs(1)},
      {cli::Deleting},
      [](store::AutomationPatcher& store, cli::DeleteCommandOpts& opts) -> Status {
        // A declined prompt returns success without touching the store.
        if (!opts.Confirm) return Ok();
        return PatchAutomationConfig(store, opts.ConfigProjectID(), [&](corvmgr::AutomationConfig& config) {
          // The check runs inside the edit, so an unknown name fails before any removal is written
          // back.
          if (auto exists = RequireCluster(config, opts.Entry); !exists) return exists;
          atmcfg::RemoveByClusterName(config, opts.Entry);
          return Ok();
        });
      });
  cli::AddForceFlag(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::corvane::clusters
