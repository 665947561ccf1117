/*
 * Builds a provider's `interfaces delete`/`rm`, which removes one interface endpoint of the
 * service named by --endpointServiceId. It is assembled from StoreCommand, and the lambda asks the
 * question itself, after flag parsing. A run with a required flag missing therefore ends with the
 * flag error and never prints the question.
 */
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"

namespace tessocli::cirra::privateendpoints::providers {

struct InterfaceDeleteOpts : cli::DeleteCommandOpts {
  std::string endpointServiceID;
};

// The question is asked in the run step, so a missing --endpointServiceId is
// reported before anything is asked. Only the interface endpoint is deleted.
std::unique_ptr<cmdline::Command> InterfaceDeleteBuilder(const Provider& provider) {
  auto opts = std::make_shared<InterfaceDeleteOpts>();
  // Assigns only the DeleteOpts base, filling in the success and refusal messages and leaving
  // endpointServiceID alone.
  static_cast<cli::DeleteOpts&>(*opts) =
      cli::DeleteOpts::NewDeleteOpts(std::string(kInterfaceDeleted), std::string(kInterfaceNotDeleted));
  auto cmd = cli::StoreCommand(
      opts,
      {.use = "delete <endpointId>",
       .aliases = {"rm"},
       .shortText = std::string(provider.interfaceDeleteShort),
       .args = require::ExactArgs(1)},
      {cli::CheckScope, cli::Store, cli::Streams, cli::Entry},
      [name = std::string(provider.name)](store::InterfaceEndpointDeleter& store, InterfaceDeleteOpts& opts) -> Status {
        // A prompt that fails returns its status at once, and nothing is deleted.
        if (auto asked = opts.Prompt(); !asked) return asked;
        // Delete is given the request as a callback on the entry argument. In the e2e test, `rm
        // vpce-1 --endpointServiceId s1 --force` becomes DELETE
        // .../AWS/endpointService/s1/endpoint/vpce-1, and an answer of no prints
        // kInterfaceNotDeleted without sending a request.
        return opts.Delete([&](const std::string& entry) {
          return store.DeleteInterfaceEndpoint(opts.ConfigProjectID(), name, opts.endpointServiceID, entry);
        });
      });
  // --force binds to these same opts, so the e2e test can delete without answering.
  cli::AddForceFlag(*cmd, *opts);
  cmd->Flags().StringVar(&opts->endpointServiceID, "endpointServiceId", "", std::string(kEndpointServiceIDUsage));
  (void)cmd->MarkFlagRequired("endpointServiceId");
  return cmd;
}

}  // namespace tessocli::cirra::privateendpoints::providers
