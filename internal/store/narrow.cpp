/*
 * Defines InterfaceOf and instantiates it for every interface and group in the operations table,
 * plus the two listers.
 */
#include "internal/store/narrow.h"

#include "internal/store/store.h"

namespace tessocli::store {

template <class Interface>
Interface* InterfaceOf(Store* store) {
  // Implicit derived-to-base conversion compiles only for bases of Store; a null store gives
  // nullptr.
  return store;
}

#define TESSOCLI_STORE_TABLE "internal/store/operations.inc"
#define TESSOCLI_STORE_SIGNATURE(Interface, R, Operation, Parameters) \
  template Interface* InterfaceOf<Interface>(Store*);
#define TESSOCLI_STORE_GROUP(Interface, ...) template Interface* InterfaceOf<Interface>(Store*);
#include "internal/store/signatures.inc"

// The two lists the store implements beside its tables.
template OrganizationLister* InterfaceOf<OrganizationLister>(Store*);
template ProjectLister* InterfaceOf<ProjectLister>(Store*);

}  // namespace tessocli::store
