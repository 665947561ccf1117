#include "internal/errors/error.h"

namespace tessocli {

Error::Error(std::string message)
    : node_(std::make_shared<const Node>(Node{std::move(message), nullptr, nullptr})) {}

Error::Error(std::string message, std::shared_ptr<const Error> cause,
             std::shared_ptr<const ErrorDetail> detail)
    : node_(std::make_shared<const Node>(
          Node{std::move(message), std::move(cause), std::move(detail)})) {}

Error Error::Wrap(std::string message, const Error& cause) {
  return Error(std::move(message), std::make_shared<const Error>(cause), nullptr);
}

bool Error::Is(const Error& target) const {
  for (const Error* e = this; e != nullptr; e = e->Cause()) {
    if (e->node_ == target.node_) return true;
  }
  return false;
}

}  // namespace tessocli
