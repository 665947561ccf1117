#include "internal/cli/cirra/livemigrations/livemigrations.h"
#include "internal/cli/cirra/livemigrations/options/options.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/store/live_migrations.h"

namespace tessocli::cirra::livemigrations {

struct DescribeOpts : cli::DescribeCommandOpts {
  std::string liveMigrationID;
};

// The profile's project, unchecked: a missing one meets the client's check.
// There is no --output: the answer prints in the profile's output setting.
std::unique_ptr<cmdline::Command> DescribeBuilder() {
  auto opts = std::make_shared<DescribeOpts>();
  auto cmd = cli::DescribeCommandInProfileOutput(
      opts,
      {.use = "describe",
       .aliases = {"get"},
       .shortText = "Return one migration job.",
       .longText = options::kOwnerRoleNote,
       .scope = cli::Scope::kNone},
      kMigrationTemplate,
      [](store::LiveMigrationDescriber& store, DescribeOpts& opts) {
        return store.LiveMigrationDescribe(opts.ConfigProjectID(), opts.liveMigrationID);
      });
  cmd->Flags().StringVar(&opts->liveMigrationID, "liveMigrationId", "", cli::usage::LiveMigrationID);
  (void)cmd->MarkFlagRequired("liveMigrationId");
  return cmd;
}

}  // namespace tessocli::cirra::livemigrations
