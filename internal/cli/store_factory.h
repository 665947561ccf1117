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

// The store of the current factory; by default the active profile's
// authenticated store bound to ctx.
Result<std::shared_ptr<store::Store>> NewStore(const Context& ctx);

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
