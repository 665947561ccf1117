#include "cmd/tessocli/execute.h"

#include "internal/cli/root/root.h"

namespace tessocli {

namespace {

// The profile name given by --profile/-P; initConfig may replace it.
std::string& ProfileName() {
  static std::string profile;
  return profile;
}

}  // namespace

int Execute(Context ctx, const std::vector<std::string>& args) {
  auto root = root::Builder(&ProfileName(), args);
  root->SetContext(std::move(ctx));
  root->SetArgs(args);
  return root->Execute() ? 0 : 1;
}

}  // namespace tessocli
