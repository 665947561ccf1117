/*
 * Builds `liveMigrations create` on the shared option set through options::CreateCommand, which
 * runs the prompts and then posts the built request to the profile's project through the migration
 * creator store.
 */
#include "internal/cli/cirra/livemigrations/livemigrations.h"
#include "internal/cli/cirra/livemigrations/options/options.h"
#include "internal/store/live_migrations.h"

namespace tessocli::cirra::livemigrations {

std::unique_ptr<cmdline::Command> CreateBuilder() {
  return options::CreateCommand<store::LiveMigrationCreator>(
      {.use = "create",
       .shortText = "Create one new migration.",
       .longText = options::kOwnerRoleNote,
       .scope = cli::Scope::kNone},
      kMigrationTemplate,
      [](store::LiveMigrationCreator& store, const std::string& project, const tesseracirra::LiveMigration& request) {
        // The project comes from ConfigProjectID and the request from NewCreateRequest;
        // CreateCommand supplies both only after Prompt has succeeded.
        return store.LiveMigrationCreate(project, request);
      });
}

}  // namespace tessocli::cirra::livemigrations
