/*
 * Builds `liveMigrations validation describe` (alias get), which fetches one validation job of the
 * configured project by its ID and prints it with the validation table or the format chosen with
 * -o.
 */
#include "internal/cli/cirra/livemigrations/options/options.h"
#include "internal/cli/cirra/livemigrations/validation/validation.h"
#include "internal/cli/command_builders.h"
#include "internal/store/live_migrations.h"

namespace tessocli::cirra::livemigrations::validation {

struct DescribeOpts : cli::DescribeCommandOpts {
  std::string validationID;
};

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  auto opts = std::make_shared<DescribeOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "describe",
       .aliases = {"get"},
       .shortText = "Return one validation job.",
       .longText = options::kOwnerRoleNote},
      kValidationTemplate,
      [](store::LiveMigrationValidationsDescriber& store, DescribeOpts& opts) {
        // No format test here: an empty identifier meets the client's check.
        return store.GetValidationStatus(opts.ConfigProjectID(), opts.validationID);
      });
  // Unlike --liveMigrationId on the migration commands, this flag is not marked required, so
  // whatever value it holds is passed to the store as given.
  cmd->Flags().StringVar(&opts->validationID, "validationId", "",
                         "Unique 24-hexadecimal digit string that identifies the validation job.");
  return cmd;
}

}  // namespace tessocli::cirra::livemigrations::validation
