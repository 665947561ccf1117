#pragma once
// `processes list`: the database processes of a project.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::processes {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> ListBuilder();

}  // namespace tessocli::cirra::processes
