#pragma once
// Turns the store into one of its narrow interfaces without the store's
// header: a command that holds std::shared_ptr<Interface> includes this and
// its family's header only.

#include <memory>

namespace tessocli::store {

class Store;

// The store seen through Interface, sharing the store's ownership. Defined in
// the store for every interface of its tables and every group interface.
template <class Interface>
std::shared_ptr<Interface> Narrow(std::shared_ptr<Store> store);

}  // namespace tessocli::store
