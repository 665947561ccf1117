#pragma once
// A cancellable context handed from the root command to every store and
// request. Copies share one cancellation state; a background context is never
// cancelled unless someone cancels it.

#include <atomic>
#include <memory>
#include <optional>

#include "internal/errors/error.h"

namespace tessocli {

class Context {
 public:
  static Context Background() { return Context(); }

  void Cancel() const { state_->cancelled.store(true); }
  bool Done() const { return state_->cancelled.load(); }

  // The error reported in place of a transport error once the context is done.
  std::optional<Error> Err() const {
    if (!Done()) return std::nullopt;
    return Canceled();
  }

  static const Error& Canceled() {
    static const Error canceled("context canceled");
    return canceled;
  }

 private:
  struct State {
    std::atomic<bool> cancelled{false};
  };
  Context() : state_(std::make_shared<State>()) {}
  std::shared_ptr<State> state_;
};

}  // namespace tessocli
