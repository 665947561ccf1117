#pragma once
// `liveMigrations link`: the link-token of an organisation, which the
// management server's live-migration link takes.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::livemigrations::link {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();

}  // namespace tessocli::cirra::livemigrations::link
