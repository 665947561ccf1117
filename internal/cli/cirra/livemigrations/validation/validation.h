#pragma once
// `liveMigrations validation`: validation jobs of a live migration.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::livemigrations::validation {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();

// The table of a validation job; it ends without a line break.
inline constexpr const char* kValidationTemplate =
    "ID\tPROJECT ID\tSOURCE PROJECT ID\tSTATUS\n{{.ID}}\t{{.GroupID}}\t{{.SourceGroupID}}\t{{.Status}}";

}  // namespace tessocli::cirra::livemigrations::validation
