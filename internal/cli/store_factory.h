#pragma once
// The store every command stands on. Commands obtain it through one
// process-wide factory, which tests replace with one that hands out a fake
// (a store::Store subclass overriding the operations it needs), and keep it
// as the narrowest interface that covers their calls. A store is made whole
// only here (WholeStore): what a command gets of it is a narrow interface.

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "internal/cli/global_opts.h"
#include "internal/context/context.h"
#include "internal/errors/error.h"
#include "internal/store/narrow.h"
#include "internal/store/options.h"

namespace tessocli::cli {

using StoreFactory = std::function<Result<std::shared_ptr<store::Store>>(const Context&)>;

namespace builder {
struct StoreStep;
struct StoreMadeByStep;

template <class...>
inline constexpr bool kNever = false;

template <class... Interfaces>
struct NarrowStoresOf {
  using type = std::tuple<std::shared_ptr<Interfaces>...>;
};
template <class Interface>
struct NarrowStoresOf<Interface> {
  using type = std::shared_ptr<Interface>;
};
}  // namespace builder

// One store seen as each of Interfaces: the interface itself for one, a
// tuple of them for more.
template <class... Interfaces>
using NarrowStores = typename builder::NarrowStoresOf<Interfaces...>::type;

template <class... Interfaces>
Result<NarrowStores<Interfaces...>> MakeStore(store::Option options, const Context& ctx);
template <class Interface>
Result<std::shared_ptr<Interface>> MakeVersionManifestStore(const Context& ctx,
                                                            const tessocli::config::ManifestGetter& getter);

// Where the program makes a whole store: the one holder of the key that
// store::New and store::NewVersionManifest ask for. Nothing of it is public;
// the steps and makers that use it hand a command its narrow interfaces only.
class WholeStore {
  // The store of the current factory; by default the active profile's
  // authenticated store bound to ctx. Only the pre-run step that makes a
  // command's store (cli::Store) asks for it.
  static Result<std::shared_ptr<store::Store>> Current(const Context& ctx);
  static Result<std::shared_ptr<store::Store>> Make(store::Option options, const Context& ctx);
  static Result<std::shared_ptr<store::Store>> MakeVersionManifest(const Context& ctx,
                                                                   const tessocli::config::ManifestGetter& getter);

  friend struct builder::StoreStep;
  friend struct builder::StoreMadeByStep;
  template <class... Interfaces>
  friend Result<NarrowStores<Interfaces...>> MakeStore(store::Option options, const Context& ctx);
  template <class Interface>
  friend Result<std::shared_ptr<Interface>> MakeVersionManifestStore(const Context& ctx,
                                                                     const tessocli::config::ManifestGetter& getter);
};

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

// A store of its own for a command that needs one beside (or instead of) the
// step's: the store of options (a preset, or several in store::Options) bound
// to ctx, seen as the interfaces asked for, all sharing the one store.
//
//   auto made = cli::MakeStore<store::OrganizationLister, store::ProjectLister>(
//       store::AuthenticatedPreset(profile), ctx);
//   std::tie(orgs, projects) = std::move(*made);
template <class... Interfaces>
Result<NarrowStores<Interfaces...>> MakeStore(store::Option options, const Context& ctx) {
  static_assert(sizeof...(Interfaces) > 0, "name the interfaces the command calls");
  auto made = WholeStore::Make(std::move(options), ctx);
  if (!made) return Fail(made.error());
  if constexpr (sizeof...(Interfaces) == 1) {
    return store::Narrow<Interfaces...>(std::move(*made));
  } else {
    return NarrowStores<Interfaces...>{store::Narrow<Interfaces>(*made)...};
  }
}

// The store of the site of published version manifests (see
// store::NewVersionManifest), seen as Interface.
template <class Interface>
Result<std::shared_ptr<Interface>> MakeVersionManifestStore(const Context& ctx,
                                                            const tessocli::config::ManifestGetter& getter) {
  auto made = WholeStore::MakeVersionManifest(ctx, getter);
  if (!made) return Fail(made.error());
  return store::Narrow<Interface>(std::move(*made));
}

}  // namespace tessocli::cli
