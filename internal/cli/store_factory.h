#pragma once
// The store every command stands on. Commands obtain it through one
// process-wide factory, which tests replace with one that hands out a fake
// (a store::Store subclass overriding the operations it needs), and keep it
// as the narrowest interface that covers their calls.

#include <functional>
#include <memory>

#include "internal/cli/global_opts.h"
#include "internal/context/context.h"
#include "internal/errors/error.h"
#include "internal/store/narrow.h"

namespace tessocli::cli {

using StoreFactory = std::function<Result<std::shared_ptr<store::Store>>(const Context&)>;

namespace builder {
struct StoreStep;
}  // namespace builder

// The store of the current factory; by default the active profile's
// authenticated store bound to ctx. Only the pre-run step that makes a
// command's store (cli::Store) asks for it, and keeps it as the command's
// narrow interface: a store a command made for itself would be the whole
// store.
class CurrentFactory {
  static Result<std::shared_ptr<store::Store>> Make(const Context& ctx);
  friend struct builder::StoreStep;
};

namespace builder {
template <class...>
inline constexpr bool kNever = false;
}  // namespace builder

// A command does not make its own store: it lists the step that makes it
// (cli::Store) and its run step takes the narrow interface. A call of this
// stops the build naming the rule.
template <class... Args>
auto NewStore(const Args&...) {
  static_assert(builder::kNever<Args...>,
                "a command holds a narrow store interface, not store::Store: it does not make a store of its "
                "own (cli::NewStore); list the step that makes it (cli::Store) and take the interface "
                "(internal/store/<family>.h) that covers the command's calls");
  return Result<std::shared_ptr<store::Store>>();
}

// Replaces the factory while it lives; the one before comes back after.
class ScopedStoreFactory {
 public:
  explicit ScopedStoreFactory(StoreFactory factory);
  ~ScopedStoreFactory();
  ScopedStoreFactory(const ScopedStoreFactory&) = delete;
  ScopedStoreFactory& operator=(const ScopedStoreFactory&) = delete;

 private:
  StoreFactory previous_;
};

// The store seen as a command's narrow interface; the one place that knows
// how a Store becomes one.
template <class Interface>
std::shared_ptr<Interface> AsInterface(std::shared_ptr<store::Store> made) {
  return store::Narrow<Interface>(std::move(made));
}

}  // namespace tessocli::cli
