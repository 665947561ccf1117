#include "internal/cli/cirra/clusters/indexes/indexes.h"

#include "internal/cli/cirra/leaf/leaf.h"

namespace tessocli::cirra::indexes {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = leaf::NewGroup("indexes", "Manage cluster rolling indexes for your project.");
  cmd->AddCommand(CreateBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::indexes
