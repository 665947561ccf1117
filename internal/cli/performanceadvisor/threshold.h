#pragma once
// The two switches of a project's managed slow-operation threshold: only
// --projectId, no output format; the sentence of success goes to standard
// output as it is.

#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"

namespace tessocli::performanceadvisor {

struct ThresholdOpts : cli::GlobalOpts, cli::PlainOutput {};

// What the threshold decides, for both switches' long texts.
inline constexpr const char* kThresholdLong =
    "The slow operation threshold decides which operations the Performance Advisor and the Query Profiler flag as "
    "slow. When its management is disabled, every operation that takes longer than 100 milliseconds is slow; when "
    "enabled, the average execution time of the operations on your cluster sets the threshold, which is the default "
    "for dedicated clusters.";

// call(store, project) switches the threshold; `done` is printed after it.
template <class Interface>
std::unique_ptr<cmdline::Command> ThresholdCommand(std::string use, std::string shortText, std::string done,
                                                   Status (*call)(Interface&, const std::string& project)) {
  auto opts = std::make_shared<ThresholdOpts>();
  return cli::StoreCommand(
      opts,
      {.use = std::move(use), .shortText = std::move(shortText), .longText = kThresholdLong, .args = require::NoArgs()},
      {cli::CheckScope, cli::Store, cli::Prepare(&cli::PlainOutput::TakeOutput)},
      [call, done = std::move(done)](Interface& store, ThresholdOpts& opts) -> Status {
        if (auto switched = call(store, opts.ConfigProjectID()); !switched) return switched;
        *opts.out << done;
        return Ok();
      });
}

}  // namespace tessocli::performanceadvisor
