/*
 * Builds the deprecated `delete <ID>` command (alias `rm`) for an older private endpoint. This
 * DeleteCommand form takes no opts object; the run step receives plain cli::DeleteCommandOpts. The
 * argument lands in Entry and goes with the configured project to the store. kDeleted and
 * kNotDeleted are the texts for the two outcomes.
 */
#include "internal/cli/cirra/privateendpoints/privateendpoints.h"
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"

namespace tessocli::cirra::privateendpoints {

// The argument is the private link; the question comes in the pre-run step.
std::unique_ptr<cmdline::Command> DeleteBuilder() {
  auto cmd = cli::DeleteCommand(
      {.use = "delete <ID>",
       .aliases = {"rm"},
       .shortText = "Delete a private endpoint from your project.",
       .args = require::ExactArgs(1)},
      std::string(providers::kDeleted), std::string(providers::kNotDeleted),
      [](store::PrivateEndpointDeleterDeprecated& store, cli::DeleteCommandOpts& opts) {
        return store.DeletePrivateEndpointDeprecated(opts.ConfigProjectID(), opts.Entry);
      });
  cmd->Deprecated = "Please use tessocli cirra privateEndpoints aws delete <ID> [--projectId projectId]";
  return cmd;
}

}  // namespace tessocli::cirra::privateendpoints
