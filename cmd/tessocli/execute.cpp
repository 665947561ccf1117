/*
 * Keeps the profile name in one function-local static, handed to the root builder and read by
 * initConfig, then runs the command tree.
 */
#include "cmd/tessocli/execute.h"

#include "internal/cli/root/root.h"

namespace tessocli {

std::string& ProfileName() {
  static std::string profile;
  return profile;
}

int Execute(Context ctx, const std::vector<std::string>& args) {
  auto root = root::Builder(&ProfileName(), args);
  root->SetContext(std::move(ctx));
  root->SetArgs(args);
  return root->Execute() ? 0 : 1;
}

}  // namespace tessocli
