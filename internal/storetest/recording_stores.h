#pragma once
// Test support: stores of any service pointed at one fake service.
// Include only from tests.

#include <memory>
#include <string>

#include "internal/clitest/fake_service.h"
#include "internal/store/store.h"
#include "internal/storetest/whole_store_keys.h"

namespace tessocli::storetest {

class RecordingStores : public clitest::FakeService {
 public:
  RecordingStores() : FakeService(clitest::kNoAuth) { Answer({200, "{}"}); }
  std::shared_ptr<store::Store> StoreFor(const std::string& service) {
    return store::New(WholeStoreKeys::Key(), {store::WithService(service), store::WithBaseURL(BaseURL())}).value();
  }
};

}  // namespace tessocli::storetest
