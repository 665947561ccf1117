#pragma once
// Polling until a state is reached: a spinner on a terminal, one "." per poll
// otherwise.

#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>

#include "internal/cli/output_opts.h"
#include "internal/errors/error.h"

namespace tessocli::spinner {
class Spinner;
}

namespace tessocli::cli {

// One poll: done, or an error that ends the watch.
using Watcher = std::function<Result<bool>()>;

inline constexpr std::chrono::milliseconds kWatchInterval{4000};

// "no watcher provided"
const Error& ErrNoWatcher();

struct WatchOpts : OutputOpts {
  WatchOpts();
  ~WatchOpts();
  WatchOpts(WatchOpts&&) noexcept;
  WatchOpts& operator=(WatchOpts&&) noexcept;

  // Polls at once, then every kWatchInterval, without limit, until the
  // watcher reports done or fails; returns the watcher's error. The spinner
  // runs only while watching and is stopped on every way out.
  Status Watch(const Watcher& watcher);

  // The pause between polls and the terminal test; tests replace them.
  std::function<void(std::chrono::milliseconds)> Sleep;
  std::function<bool(const std::ostream&)> Terminal;

  // The spinner of a running watch on a terminal.
  std::unique_ptr<spinner::Spinner> s;
};

}  // namespace tessocli::cli
