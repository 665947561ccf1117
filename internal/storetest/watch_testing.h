#pragma once
// Runs one watch command in process for its tests: the store is a fake, the
// pause between polls is recorded instead of slept, and the output is not a
// terminal, so every unfinished poll prints one dot.

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/cli/store_factory.h"
#include "internal/cmdline/command.h"
#include "internal/config/profile.h"
#include "internal/errors/error.h"
#include "internal/store/store.h"

namespace tessocli::storetest {

struct WatchRun {
  Status status;
  std::string out;
  std::string err;
  std::vector<std::chrono::milliseconds> pauses;

  // The error's message, empty when the watch ended well.
  std::string ErrorText() const { return status ? std::string() : status.error().Message(); }
};

// build(opts) makes the watch command; args are its own (after "watch"'s
// parent). The profile's project is `project` during the run.
template <class Opts, class Build>
WatchRun RunWatch(Build build, std::shared_ptr<store::Store> fake, std::vector<std::string> args,
                  std::string_view project) {
  WatchRun run;
  config::SetProjectID(project);
  cli::ScopedStoreFactory factory([fake](const Context&) -> Result<std::shared_ptr<store::Store>> { return fake; });
  auto opts = std::make_shared<Opts>();
  opts->Sleep = [&run](std::chrono::milliseconds pause) { run.pauses.push_back(pause); };
  opts->Terminal = [](const std::ostream&) { return false; };
  cmdline::Command root("tessocli");
  root.SilenceUsage = true;
  root.SilenceErrors = true;
  root.AddCommand(build(opts));
  std::ostringstream out, err;
  root.SetOut(&out);
  root.SetErr(&err);
  root.SetArgs(std::move(args));
  run.status = root.Execute();
  run.out = out.str();
  run.err = err.str();
  config::SetProjectID("");
  return run;
}

}  // namespace tessocli::storetest
