/*
 * Builds `liveMigrations validation create`, which uses the same options, checks and prompts as
 * migration create but posts the request to the validation store call and prints the answer with
 * the validation table.
 */
#include "internal/cli/cirra/livemigrations/options/options.h"
#include "internal/cli/cirra/livemigrations/validation/validation.h"
#include "internal/store/live_migrations.h"

namespace tessocli::cirra::livemigrations::validation {

std::unique_ptr<cmdline::Command> CreateBuilder() {
  return options::CreateCommand<store::LiveMigrationValidationsCreator>(
      {.use = "create",
       .shortText = "Create one new validation request.",
       .longText = options::kOwnerRoleNote,
       .scope = cli::Scope::kNone},
      kValidationTemplate,
      [](store::LiveMigrationValidationsCreator& store, const std::string& project,
         const tesseracirra::LiveMigration& request) { return store.CreateValidation(project, request); });
}

}  // namespace tessocli::cirra::livemigrations::validation
