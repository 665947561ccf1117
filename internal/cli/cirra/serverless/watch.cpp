/*
 * Defines `serverless watch`: WatchCommand polls the store call until it answers true, then prints
 * the fixed text. The overload that takes a record lets its caller keep that record and reach its
 * waiting; the overload without one makes a fresh record.
 */
#include "internal/cli/cirra/serverless/serverless.h"
#include "internal/cli/cirra/serverless/watch.h"
#include "internal/cli/require/require.h"
#include "internal/store/datalakes.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::serverless {

// Polls the instance until its state is "IDLE".
std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<cli::WatchCommandOpts> opts) {
  return cli::WatchCommand(
      std::move(opts),
      {.use = "watch <instanceName>",
       .shortText = "Monitor the status of serverless instance.",
       .longText = kReadOnlyRole,
       .args = require::ExactArgs(1),
       .argName = "instanceName",
       .argDescription = "Name of the instance to watch."},
      "\nInstance available.\n",
      [](store::ServerlessInstanceDescriber& store, cli::WatchCommandOpts& opts) -> Result<bool> {
        auto instance = store.ServerlessInstance(opts.ConfigProjectID(), opts.name);
        // A failed lookup ends the wait with that lookup's error.
        if (!instance) return Fail(instance.error());
        // Only the exact text IDLE answers true; idle, CREATING or an empty state leads to another
        // poll.
        return instance->StateName == "IDLE";
      });
}

std::unique_ptr<cmdline::Command> WatchBuilder() { return WatchBuilder(std::make_shared<cli::WatchCommandOpts>()); }

}  // namespace tessocli::cirra::serverless
