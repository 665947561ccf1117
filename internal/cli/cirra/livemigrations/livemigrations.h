#pragma once
// `liveMigrations`: a live migration of a management-server cluster into a
// Cirra cluster: the organisation's link-token, validation jobs, creation,
// reading and cutover.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::livemigrations {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> CutoverBuilder();

// The table of a migration; it ends without a line break.
inline constexpr const char* kMigrationTemplate =
    "ID\tPROJECT ID\tSOURCE PROJECT ID\tSTATUS\n{{.ID}}\t{{.Destination.GroupID}}\t{{.Source.GroupID}}\t{{.Status}}";

}  // namespace tessocli::cirra::livemigrations
