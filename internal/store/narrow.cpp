#include "internal/store/narrow.h"

#include "internal/store/store.h"

namespace tessocli::store {

template <class Interface>
std::shared_ptr<Interface> Narrow(std::shared_ptr<Store> store) {
  return store;
}

#define TESSOCLI_STORE_TABLE "internal/store/operations.inc"
#define TESSOCLI_STORE_SIGNATURE(Interface, R, Operation, Parameters) \
  template std::shared_ptr<Interface> Narrow<Interface>(std::shared_ptr<Store>);
#include "internal/store/signatures.inc"

template std::shared_ptr<CirraClusterGetterUpdater> Narrow<CirraClusterGetterUpdater>(std::shared_ptr<Store>);
template std::shared_ptr<OrganizationLister> Narrow<OrganizationLister>(std::shared_ptr<Store>);
template std::shared_ptr<ProjectLister> Narrow<ProjectLister>(std::shared_ptr<Store>);

}  // namespace tessocli::store
