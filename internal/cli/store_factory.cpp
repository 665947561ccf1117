/*
 * Holds the process-wide store factory. WholeStore makes whole stores, either from options or for
 * version manifests. Current uses a replacement factory when one is set, and otherwise the default
 * profile's authenticated store. ScopedStoreFactory installs a replacement and restores the
 * previous one on destruction, so nested scopes unwind in reverse order.
 */
#include "internal/cli/store_factory.h"

#include "internal/config/profile.h"

namespace tessocli::cli {
namespace {

// Empty while no test has replaced it: the profile's store.
StoreFactory& CurrentStoreFactory() {
  // A function-local static, created on first use; an empty std::function tests false, which is
  // how Current knows no test has replaced it.
  static StoreFactory factory;
  return factory;
}

}  // namespace

Result<std::shared_ptr<store::Store>> WholeStore::Make(store::Option options, const Context& ctx) {
  return store::New(store::WholeStoreKey(), {std::move(options), store::WithContext(ctx)});
}

Result<std::shared_ptr<store::Store>> WholeStore::MakeVersionManifest(const Context& ctx,
                                                                      const tessocli::config::ManifestGetter& getter) {
  return store::NewVersionManifest(store::WholeStoreKey(), ctx, getter);
}

Result<std::shared_ptr<store::Store>> WholeStore::Current(const Context& ctx) {
  if (const StoreFactory& replaced = CurrentStoreFactory()) return replaced(ctx);
  return WholeStore::Make(store::AuthenticatedPreset(config::Default()), ctx);
}

// std::exchange installs the new factory and keeps the old one, which the destructor puts back.
ScopedStoreFactory::ScopedStoreFactory(StoreFactory factory)
    : previous_(std::exchange(CurrentStoreFactory(), std::move(factory))) {}

ScopedStoreFactory::~ScopedStoreFactory() { CurrentStoreFactory() = std::move(previous_); }

}  // namespace tessocli::cli
