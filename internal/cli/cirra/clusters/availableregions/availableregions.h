#pragma once
// `clusters availableRegions`: the regions in which a provider offers a tier.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::clusters::availableregions {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> ListBuilder();

}  // namespace tessocli::cirra::clusters::availableregions
