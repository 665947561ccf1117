#include "internal/store/narrow.h"

#include "internal/store/store.h"

namespace tessocli::store {

template <class Interface>
Interface* PartOf(Store* store) {
  return store;
}

#define TESSOCLI_STORE_TABLE "internal/store/operations.inc"
#define TESSOCLI_STORE_SIGNATURE(Interface, R, Operation, Parameters) \
  template Interface* PartOf<Interface>(Store*);
#include "internal/store/signatures.inc"

template CirraClusterGetterUpdater* PartOf<CirraClusterGetterUpdater>(Store*);
template OrganizationLister* PartOf<OrganizationLister>(Store*);
template ProjectLister* PartOf<ProjectLister>(Store*);

}  // namespace tessocli::store
