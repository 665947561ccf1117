#pragma once
// Errors are values. An Error carries a message and, optionally, the error it
// wraps (its cause) and a typed detail, so callers can test for a known error
// (Is) or pull out a typed one (As) however deeply it was wrapped.

#include <algorithm>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace tessocli {

// Base of typed error payloads (API errors, argument errors, ...).
class ErrorDetail {
 public:
  virtual ~ErrorDetail() = default;
  virtual std::string Message() const = 0;
};

class Error {
 public:
  // A fresh error with a message. Two separately made errors are never Is-equal,
  // so a package-level sentinel is one Error value made once and copied around.
  explicit Error(std::string message);

  // A typed error: its message is detail.Message().
  template <class Detail>
    requires std::is_base_of_v<ErrorDetail, Detail>
  static Error Of(Detail detail) {
    auto owned = std::make_shared<const Detail>(std::move(detail));
    std::string message = owned->Message();
    return Error(std::move(message), nullptr, std::move(owned));
  }

  // "%w": a new error whose message is already formatted (it normally contains
  // cause.Message()), keeping cause reachable through Is and As.
  static Error Wrap(std::string message, const Error& cause);

  const std::string& Message() const { return node_->message; }

  // The wrapped error, or nullptr.
  const Error* Cause() const { return node_->cause ? &*node_->cause : nullptr; }

  // True when this error or any error it wraps is the very same error as target.
  bool Is(const Error& target) const;

  // The first typed detail of type Detail along the cause chain, or nullptr.
  template <class Detail>
  const Detail* As() const {
    for (const Error* e = this; e != nullptr; e = e->Cause()) {
      if (auto* d = dynamic_cast<const Detail*>(e->node_->detail.get())) return d;
    }
    return nullptr;
  }

 private:
  struct Node {
    std::string message;
    std::shared_ptr<const Error> cause;
    std::shared_ptr<const ErrorDetail> detail;
  };
  Error(std::string message, std::shared_ptr<const Error> cause,
        std::shared_ptr<const ErrorDetail> detail);

  std::shared_ptr<const Node> node_;
};

template <class T>
using Result = std::expected<T, Error>;
using Status = std::expected<void, Error>;

inline std::unexpected<Error> Fail(Error error) { return std::unexpected<Error>(std::move(error)); }

inline std::unexpected<Error> Fail(std::string message) {
  return std::unexpected<Error>(Error(std::move(message)));
}

// Errorf("…{}…", args...): a fresh error with a formatted message.
template <class... Args>
Error Errorf(fmt::format_string<Args...> format, Args&&... args) {
  return Error(fmt::format(format, std::forward<Args>(args)...));
}

// Wrapf(cause, "{}: {}", cause.Message(), x): "%w" formatting that keeps the cause.
template <class... Args>
Error Wrapf(const Error& cause, fmt::format_string<Args...> format, Args&&... args) {
  return Error::Wrap(fmt::format(format, std::forward<Args>(args)...), cause);
}

inline Status Ok() { return {}; }

}  // namespace tessocli

// "{}" of an Error prints its message ("%v" of an error).
template <>
struct fmt::formatter<tessocli::Error> {
  constexpr auto parse(fmt::format_parse_context& ctx) { return ctx.begin(); }
  auto format(const tessocli::Error& e, fmt::format_context& ctx) const {
    const std::string& message = e.Message();
    return std::copy(message.begin(), message.end(), ctx.out());
  }
};
