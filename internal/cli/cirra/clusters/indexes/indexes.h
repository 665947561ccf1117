#pragma once
// `clusters indexes`: rolling index builds on a cluster.

#include <memory>
#include <string>
#include <vector>

#include "internal/cmdline/command.h"
#include "internal/errors/error.h"
#include "internal/wire/containers.h"

namespace tessocli::cirra::clusters::indexes {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> CreateBuilder();

// Each "field:type" entry as a one-entry mapping, in order; any other shape
// fails with "unexpected key format: <entry>".
Result<wire::List<wire::Map<std::string>>> ParseIndexKeys(const std::vector<std::string>& keys);

}  // namespace tessocli::cirra::clusters::indexes
