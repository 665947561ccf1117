#pragma once
// `cirra quickstart`: one guided run from an empty project to a running
// cluster with a database user, an access-list entry, optionally the sample
// data, and the database shell opened on it.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::quickstart {

struct Opts;

std::unique_ptr<cmdline::Command> Builder();
// The command over a record made by the caller, whose Platform a test replaces.
std::unique_ptr<cmdline::Command> BuilderWith(std::shared_ptr<Opts> opts);

}  // namespace tessocli::cirra::quickstart
