#pragma once
// The notice, after a successful command, that a newer release exists.

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "internal/errors/error.h"

namespace tessocli::root {

class ReleaseVersionDescriber;

// The lookup's whole budget: the command has already succeeded.
inline constexpr std::chrono::seconds kReleaseLookupTimeout{3};

using Clock = std::chrono::system_clock;

struct BuilderOpts {
  ReleaseVersionDescriber* store = nullptr;
  std::string running_version;
  std::function<bool()> is_homebrew;
  std::function<Clock::time_point()> now = [] { return Clock::now(); };

  // The newer release's tag as published, or nothing when the running
  // version is current (or a newer Homebrew release is under a day old).
  Result<std::optional<std::string>> hasNewVersionAvailable() const;
  Status printNewVersionAvailable(std::ostream& writer) const;
};

bool isAtLeast24HoursPast(Clock::time_point published, Clock::time_point now);

// The notice text for a newer tag.
std::string NewVersionText(std::string_view tag, bool homebrew);

// True when the notice must not even be looked up: the user turned it off or
// writer is no terminal.
bool shouldSkipPrintNewVersion(const std::ostream& writer);

// Whether the running executable lies inside the Homebrew installation of
// the program (asks `brew`, so only call it when it matters).
bool isHomebrew();

// The whole post-run step; never fails and never changes the outcome.
void PrintUpdateNotice(std::ostream& writer);

}  // namespace tessocli::root
