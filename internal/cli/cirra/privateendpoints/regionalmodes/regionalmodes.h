#pragma once
// `cirra privateEndpoints regionalModes`: the project's regionalized private
// endpoint setting ("cloud" only).

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::privateendpoints::regionalmodes {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> EnableBuilder();
std::unique_ptr<cmdline::Command> DisableBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();

}  // namespace tessocli::cirra::privateendpoints::regionalmodes
