#pragma once
// The two errors of the API clients: ErrorResponse for an answer outside
// 200-299 and ArgError for an argument refused before any request is built.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "internal/errors/error.h"

namespace tessocli::http {
struct Response;
}

namespace tessocli::tesseracirra {

// The API error. Its text is "%v %v: %d (request %q) %v": method, full URL,
// status, ErrorCode and Detail.
class ErrorResponse : public ErrorDetail {
 public:
  std::shared_ptr<const http::Response> Response;  // the answer that carried the error
  std::string ErrorCode;
  std::int64_t HTTPCode = 0;
  std::string Reason;
  std::string Detail;

  std::string Message() const override;
  // True when target is, or wraps, an ErrorResponse with equal ErrorCode,
  // HTTPCode, Reason and Detail; the answers are not compared.
  bool Is(const Error& target) const;
};

// "%s is invalid because %s".
class ArgError : public ErrorDetail {
 public:
  ArgError(std::string arg, std::string reason) : arg_(std::move(arg)), reason_(std::move(reason)) {}
  std::string Message() const override;
  const std::string& arg() const { return arg_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string arg_;
  std::string reason_;
};

// The error value of an ArgError.
Error NewArgError(std::string arg, std::string reason);

// None for a status from 200 to 299; otherwise an ErrorResponse read from the
// whole body. A body that is not the error's JSON leaves a debug line on the
// log (never the body itself) and goes into Reason. Reads the body to its end.
std::optional<Error> CheckResponse(const std::shared_ptr<http::Response>& response);

}  // namespace tessocli::tesseracirra
