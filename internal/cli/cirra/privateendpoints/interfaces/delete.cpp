/*
 * Builds the deprecated `delete <ID>` command for an interface on StoreCommand instead of
 * DeleteCommand. Its step list includes Streams and leaves out Confirm, so the prompt runs inside
 * the run step. The delete texts are set by assigning only the cli::DeleteOpts part of opts. The
 * run step prompts, and only then calls Delete with a store callback.
 */
#include "internal/cli/cirra/privateendpoints/interfaces/interfaces.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"

namespace tessocli::cirra::privateendpoints::interfaces {

struct DeleteOpts : cli::DeleteCommandOpts {
  std::string privateEndpointID;
};

// The question is asked in the run step, so a missing --privateEndpointId is
// reported before anything is asked.
std::unique_ptr<cmdline::Command> DeleteBuilder() {
  auto opts = std::make_shared<DeleteOpts>();
  // This assignment replaces only the DeleteOpts base, so privateEndpointID is left untouched.
  static_cast<cli::DeleteOpts&>(*opts) = cli::DeleteOpts::NewDeleteOpts(std::string(providers::kInterfaceDeleted),
                                                                         std::string(providers::kInterfaceNotDeleted));
  auto cmd = cli::StoreCommand(
      opts,
      {.use = "delete <ID>",
       .aliases = {"rm"},
       .shortText = "Delete a private endpoint interface from your project.",
       .args = require::ExactArgs(1)},
      {cli::CheckScope, cli::Store, cli::Streams, cli::Entry},
      [](store::InterfaceEndpointDeleterDeprecated& store, DeleteOpts& opts) -> Status {
        // When the prompt's result tests false, it is returned as the command's status and Delete
        // is not reached.
        if (auto asked = opts.Prompt(); !asked) return asked;
        // Delete is handed the project and the private link. The callback's third parameter, the
        // entry, is not among them.
        return opts.Delete(
            [&](const std::string& project, const std::string& privateLinkID, const std::string& entry) {
              return store.DeleteInterfaceEndpointDeprecated(project, privateLinkID, entry);
            },
            opts.ConfigProjectID(), opts.privateEndpointID);
      });
  cmd->Deprecated =
      "Please use tessocli cirra privateEndpoints aws interfaces delete <cirraPrivateEndpointId> "
      "[--privateEndpointId privateEndpointID] [--projectId projectId]";
  // Binds --force to the DeleteOpts part of opts, the same object the run step prompts through.
  cli::AddForceFlag(*cmd, *opts);
  AddPrivateLinkFlag(*cmd, opts->privateEndpointID);
  return cmd;
}

}  // namespace tessocli::cirra::privateendpoints::interfaces
