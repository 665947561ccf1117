/*
 * Builds the API clients' errors. It formats the texts of ErrorResponse and ArgError, compares two
 * ErrorResponses by their decoded fields, and turns an answer outside 200-299 into an
 * ErrorResponse. To do that it decodes the whole body into errorBody and copies that record's
 * fields across.
 */
#include "tesseracirra/errors.h"

#include <fmt/core.h>

#include "internal/config/logger.h"
#include "internal/errors/gofmt.h"
#include "internal/http/message.h"
#include "internal/wire/json.h"
#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

// The JSON form of an error answer.
TESSOCLI_WIRE_RECORD(errorBody,
    (std::string, ErrorCode, Send)
    (std::int64_t, HTTPCode, Send, Key("error"))
    (std::string, Reason, Send)
    (std::string, Detail));
TESSOCLI_WIRE_DEFINE(errorBody);

namespace {

// A parser's message may quote what it last read; the answer body must not
// reach the log, so that part is dropped.
std::string WithoutBodyText(std::string message) {
  // For example, "bad token; last read: {...}" becomes "bad token". A message without that marker
  // is returned unchanged.
  if (auto cut = message.find("; last read"); cut != std::string::npos) message.resize(cut);
  return message;
}

}  // namespace

std::string ErrorResponse::Message() const {
  // With no Response attached, the method and URL are empty and the status is 0, so the text still
  // formats.
  std::string method = Response ? Response->request.method : "";
  std::string url = Response ? http::ShownURL(Response->request) : "";
  int status = Response ? Response->status_code : 0;
  return fmt::format("{} {}: {} (request {}) {}", method, url, status, errors::Quote(ErrorCode), Detail);
}

bool ErrorResponse::Is(const Error& target) const {
  // As gives null when target holds no ErrorResponse, which makes the result false.
  const auto* other = target.As<ErrorResponse>();
  return other != nullptr && other->ErrorCode == ErrorCode && other->HTTPCode == HTTPCode &&
         other->Reason == Reason && other->Detail == Detail;
}

std::string ArgError::Message() const { return fmt::format("{} is invalid because {}", arg_, reason_); }

Error NewArgError(std::string arg, std::string reason) {
  return Error::Of(ArgError(std::move(arg), std::move(reason)));
}

std::optional<Error> CheckResponse(const std::shared_ptr<http::Response>& response) {
  // Both ends are inclusive: 200 and 299 pass, while 199 and 300 make an error.
  if (response->status_code >= 200 && response->status_code <= 299) return std::nullopt;
  ErrorResponse error;
  error.Response = response;
  // A missing or empty body still yields an ErrorResponse, carrying only Response and empty
  // fields.
  if (response->body) {
    auto text = http::ReadAll(*response->body);
    if (text && !text->empty()) {
      errorBody body;
      // The error body must be exactly one JSON value, unlike a record answer.
      Status decoded = wire::DecodeWhole(*text, body);
      // The fields are copied whether or not decoding succeeded, so whatever the decoder set
      // before failing is kept.
      error.ErrorCode = body.ErrorCode;
      error.HTTPCode = body.HTTPCode;
      error.Reason = body.Reason;
      error.Detail = body.Detail;
      if (!decoded) {
        config::Log(fmt::format("[DEBUG] unmarshal error response: {}", WithoutBodyText(decoded.error().Message())));
        // Reason then holds the raw body. For example, a body of "oops" gives Reason "oops", while
        // the log line carries only the parser message with its quoted text cut off.
        error.Reason = *text;
      }
    }
  }
  return Error::Of(std::move(error));
}

}  // namespace tessocli::tesseracirra
