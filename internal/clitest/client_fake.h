#pragma once
// A fake service without authentication that answers every request with one
// JSON body (until a test sets another), with a client of the caller's kind
// pointed at it.

#include <memory>
#include <string>
#include <utility>

#include "internal/clitest/fake_service.h"

namespace tessocli::clitest {

// NewClient and SetBaseURL are a client package's constructor and base-URL
// option, e.g. ClientFake<tesseracirra::New, tesseracirra::SetBaseURL>.
template <auto NewClient, auto SetBaseURL>
class ClientFake : public FakeService {
 public:
  using Client = typename decltype(NewClient(nullptr, {}))::value_type::element_type;

  explicit ClientFake(std::string answer = "{}")
      : FakeService(kNoAuth), client_(NewClient(nullptr, {SetBaseURL(BaseURL())}).value()) {
    Answer({200, std::move(answer)});
  }

  Client& client() { return *client_; }
  // The last request as RequestLines gives it; empty before the first.
  std::string Last() const {
    auto lines = RequestLines();
    return lines.empty() ? "" : lines.back();
  }

 private:
  std::shared_ptr<Client> client_;
};

}  // namespace tessocli::clitest
