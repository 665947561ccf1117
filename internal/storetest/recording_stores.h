#pragma once
// Test support: stores of any service pointed at one fake service.
// Include only from tests.

#include <memory>
#include <string>

#include "internal/clitest/fake_service.h"
#include "internal/store/store.h"

namespace tessocli::storetest {

class RecordingStores : public clitest::FakeService {
 public:
  RecordingStores() : FakeService(clitest::kNoAuth) { Answer({200, "{}"}); }
  std::shared_ptr<store::Store> StoreFor(const std::string& service) {
    return store::New({store::WithService(service), store::WithBaseURL(BaseURL())}).value();
  }
};

}  // namespace tessocli::storetest
