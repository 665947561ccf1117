#pragma once
// Test support: the key that makes a whole store (store::New,
// store::NewVersionManifest), which the program leaves to its frame alone.
// Include only from tests.

#include "internal/store/options.h"

namespace tessocli::storetest {

struct WholeStoreKeys {
  static store::WholeStoreKey Key() { return store::WholeStoreKey(); }
};

}  // namespace tessocli::storetest
