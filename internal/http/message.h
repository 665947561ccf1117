#pragma once
// One HTTP exchange as the program's clients see it: a request (method, URL,
// headers, body) and an answer whose body is read as a stream.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/context/context.h"
#include "internal/errors/error.h"

namespace tessocli::http {

// Header fields in the order they were added; names compare without regard to case.
class Headers {
 public:
  // The first value of the field, or the empty text.
  std::string Get(std::string_view name) const;
  std::vector<std::string> Values(std::string_view name) const;
  bool Has(std::string_view name) const;
  // Replaces every value of the field.
  void Set(std::string_view name, std::string value);
  void Add(std::string_view name, std::string value);
  void Del(std::string_view name);
  const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

// Protocol text (schemes, host names, proxy rules) in lower case; these are
// ASCII by definition, so other bytes are left as they are.
std::string AsciiLower(std::string_view text);

// The method as request errors name it: "Get", "Post".
std::string TitleMethod(std::string_view method);

struct Request {
  std::string method = "GET";
  std::string url;  // absolute
  // The address url was built on as its user wrote it (empty: none), whose
  // user part the address reading may have escaped for sending.
  std::string written_address;
  Headers headers;
  // Bodies are built in memory by the clients; absent means no body at all.
  std::shared_ptr<const std::string> body;
  // Gives a fresh copy of the body for a repeated send; may be empty.
  std::function<Result<std::shared_ptr<const std::string>>()> get_body;
  // False once a redirect left the origin of the first request: no layer
  // below may then add credentials.
  bool send_credentials = true;
  Context ctx = Context::Background();
};

// The request's URL as messages show it, its password hidden by the same
// reading of the address that the transport sends by, and its start spelled
// as in the written address it was built on.
std::string ShownURL(const Request& request);

// A failed request as its error names it, its address without a password:
// "Get \"https://host/path\": what".
Error RequestError(const Request& request, std::string_view what);

// An answer body, read piece by piece as it arrives.
class Body {
 public:
  virtual ~Body() = default;
  // Fills at most buffer.size() bytes; 0 means the body has ended.
  virtual Result<std::size_t> Read(std::span<char> buffer) = 0;
  virtual void Close() = 0;
};

// A body held in memory (fakes and tests).
class StringBody : public Body {
 public:
  explicit StringBody(std::string data) : data_(std::move(data)) {}
  Result<std::size_t> Read(std::span<char> buffer) override;
  void Close() override { closed_ = true; }
  bool closed() const { return closed_; }

 private:
  std::string data_;
  std::size_t offset_ = 0;
  bool closed_ = false;
};

struct Response {
  int status_code = 0;
  std::string status;  // "200 OK"
  Headers headers;
  std::int64_t content_length = -1;  // -1 when the answer announced none
  std::unique_ptr<Body> body;
  Request request;  // the request that produced this answer
};

// Reads the whole body; fails once it would hold more than limit bytes, so
// that a server which never stops sending cannot grow the reader without end.
Result<std::string> ReadAll(Body& body, std::size_t limit = SIZE_MAX);

// Reads and discards up to limit bytes, but only when the announced length is
// unknown or at most limit, then closes the body so its connection can be
// reused. Safe on an answer without a body, and throws nothing.
void DrainAndClose(Response& response, std::size_t limit = 2048);

}  // namespace tessocli::http
