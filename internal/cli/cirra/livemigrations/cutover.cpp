/*
 * Builds `liveMigrations cutover`, a describe-style command whose run step asks the store to start
 * the cutover of one migration and prints the answer through the success template.
 */
#include "internal/cli/cirra/livemigrations/livemigrations.h"
#include "internal/cli/cirra/livemigrations/options/options.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/store/live_migrations.h"

namespace tessocli::cirra::livemigrations {

// Only the migration identifier is added to the describe options; the project comes from
// ConfigProjectID, which the e2e cases show follows --projectId when it is given.
struct CutoverOpts : cli::DescribeCommandOpts {
  std::string liveMigrationID;
};

std::unique_ptr<cmdline::Command> CutoverBuilder() {
  auto opts = std::make_shared<CutoverOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "cutover",
       .shortText = "Start the cutover and confirm when the cutover completes. When the cutover completes, the "
                    "application completes the live migration process and stops synchronizing with the source "
                    "cluster.",
       .longText = options::kOwnerRoleNote},
      "Cutover process '{{.ID}}' successfully started.\n",
      [](store::LiveMigrationCutoverCreator& store, CutoverOpts& opts) {
        // The answer feeds the template's {{.ID}}, so a reply of {"_id":"v9"} prints "Cutover
        // process 'v9' successfully started."
        return store.CreateLiveMigrationCutover(opts.ConfigProjectID(), opts.liveMigrationID);
      });
  // Marked required, so a command without --liveMigrationId is refused by the flag parser before
  // the store is called.
  cmd->Flags().StringVar(&opts->liveMigrationID, "liveMigrationId", "", cli::usage::LiveMigrationID);
  (void)cmd->MarkFlagRequired("liveMigrationId");
  return cmd;
}

}  // namespace tessocli::cirra::livemigrations
