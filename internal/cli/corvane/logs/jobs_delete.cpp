/*
 * Builds the delete command for one log collection job. Exactly one argument is required and
 * becomes the entry. After confirmation, which --force skips in the tests, the entry is sent with
 * the configured project. The entry also fills the %s.
 */
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/logs/logs.h"
#include "internal/cli/require/require.h"
#include "internal/store/log_jobs.h"

namespace tessocli::corvane::logs {

std::unique_ptr<cmdline::Command> JobsDeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <ID>",
       .aliases = {"rm"},
       .shortText = "Delete a log collection job from your project.",
       .args = require::ExactArgs(1)},
      "Log collection Entry '%s' deleted\n", "Log collection Entry not deleted",
      [](store::LogJobDeleter& store, cli::DeleteCommandOpts& opts) {
        return store.DeleteCollectionJob(opts.ConfigProjectID(), opts.Entry);
      });
}

}  // namespace tessocli::corvane::logs
