#include "internal/cli/store_factory.h"

#include "internal/config/profile.h"
#include "internal/store/options.h"

namespace tessocli::cli {
namespace {

Result<std::shared_ptr<store::Store>> ProfileStore(const Context& ctx) {
  return store::New({store::AuthenticatedPreset(config::Default()), store::WithContext(ctx)});
}

StoreFactory& CurrentStoreFactory() {
  static StoreFactory factory = ProfileStore;
  return factory;
}

}  // namespace

Result<std::shared_ptr<store::Store>> CurrentFactory::Make(const Context& ctx) { return CurrentStoreFactory()(ctx); }

ScopedStoreFactory::ScopedStoreFactory(StoreFactory factory)
    : previous_(std::exchange(CurrentStoreFactory(), std::move(factory))) {}

ScopedStoreFactory::~ScopedStoreFactory() { CurrentStoreFactory() = std::move(previous_); }

}  // namespace tessocli::cli
