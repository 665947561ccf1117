#pragma once
// Turns the store into one of its narrow interfaces without the store's
// header, for the code that only carries the store to a command (the store
// factory, internal/cli/store_factory.h).

#include <memory>
#include <type_traits>

namespace tessocli::store {

// Commands see the store whole, through the shapes' header
// (internal/cli/command_builders.h): one that takes Store itself instead of
// an interface, to call it or to pass it on, compiles up to Narrow below,
// which refuses it with the rule.
class Store;
// Every operation at once: no narrower than the store itself.
class Operations;

// The store as an Interface pointer (nullptr for no store). Defined in the
// store for every interface of its tables and every group interface; an
// interface the store does not implement fails to link. The store itself is
// no interface, nor is Operations, which holds every operation: asking for
// either fails to compile, in Narrow.
template <class Interface>
Interface* InterfaceOf(Store* store);

// The store seen through Interface, sharing the store's ownership. Only the
// pointer step is compiled in the store: instantiating shared_ptr for each of
// a few hundred interfaces there would cost more than the store's own code,
// while each command instantiates it for its own interface anyway.
template <class Interface>
std::shared_ptr<Interface> Narrow(std::shared_ptr<Store> store) {
  static_assert(!std::is_same_v<std::remove_cv_t<Interface>, Store>,
                "a command holds a narrow store interface, not store::Store: take the interface "
                "(internal/store/<family>.h) that covers the command's calls");
  static_assert(!std::is_same_v<std::remove_cv_t<Interface>, Operations>,
                "a command holds a narrow store interface, not store::Operations (every operation of the "
                "store): take the interface (internal/store/<family>.h) that covers the command's calls");
  Interface* seen = InterfaceOf<Interface>(store.get());
  return std::shared_ptr<Interface>(std::move(store), seen);
}

}  // namespace tessocli::store
