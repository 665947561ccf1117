#pragma once
// Test support: stores of any service pointed at one recording fake service.
// Include only from tests.

#include <memory>
#include <string>

#include "internal/store/store.h"
#include "internal/testsupport/recording_fake.h"

namespace tessocli::store {

class RecordingStores : public testsupport::RecordingServer {
 public:
  std::shared_ptr<Store> StoreFor(const std::string& service) {
    return New({WithService(service), WithBaseURL(base_url())}).value();
  }
};

}  // namespace tessocli::store
