#pragma once
// What a service object needs of its client: build a request of its kind,
// send it and handle the answer. Both API clients implement all three kinds.

#include <functional>
#include <optional>
#include <string_view>

#include "internal/context/context.h"
#include "internal/errors/error.h"
#include "internal/http/message.h"
#include "internal/wire/type.h"
#include "tesseracirra/byte_sink.h"
#include "tesseracirra/response.h"

namespace tessocli::tesseracirra {

// Called with the request that was sent and the answer that came back.
using RequestCompletionCallback = std::function<void(const http::Request&, const http::Response&)>;

// Where Do puts a successful answer's body: nowhere, a byte sink, or a record.
class Target {
 public:
  Target() = default;
  Target(ByteSink& sink) : sink_(&sink) {}  // NOLINT: a sink is a target
  explicit Target(wire::MutRef record) : record_(record) {}
  template <class T>
  static Target Into(T& record) {
    return Target(wire::MutRefOf(record));
  }

  ByteSink* sink() const { return sink_; }
  const std::optional<wire::MutRef>& record() const { return record_; }

 private:
  ByteSink* sink_ = nullptr;
  std::optional<wire::MutRef> record_;
};

class Doer {
 public:
  virtual ~Doer() = default;
  // Sends the request bound to ctx. *response (when given) receives the
  // answer whenever one arrived, also with an API or decoding error. The
  // request's body is let go once the answer has come, before it is read: a
  // caller that hands its request over holds a large body and the decoded
  // answer at different times, never at once.
  virtual Status Do(const Context& ctx, http::Request request, Target target = {},
                    Response* response = nullptr) = 0;
  virtual void OnRequestCompleted(RequestCompletionCallback callback) = 0;
};

class RequestDoer : public virtual Doer {
 public:
  // A JSON request. With a body (even an absent record, sent as null) the
  // value is encoded by the record rules, followed by a newline.
  virtual Result<http::Request> NewRequest(const Context& ctx, std::string_view method, std::string_view path,
                                           std::optional<wire::Ref> body = std::nullopt) = 0;
};

class GZipRequestDoer : public virtual Doer {
 public:
  // A download whose answer is a gzip file, handed over byte for byte.
  virtual Result<http::Request> NewGZipRequest(const Context& ctx, std::string_view method,
                                               std::string_view path) = 0;
};

class PlainRequestDoer : public virtual Doer {
 public:
  // A request whose answer is plain text.
  virtual Result<http::Request> NewPlainRequest(const Context& ctx, std::string_view method,
                                                std::string_view path) = 0;
};

// Sends request and decodes a successful answer into result, a fresh T unless
// the caller starts it out otherwise. An empty body leaves it as it started;
// null leaves a record as it was and makes an optional value or a list absent.
template <class T>
Result<T> DoInto(Doer& doer, const Context& ctx, http::Request request, Response* response, T result = T{}) {
  if (auto status = doer.Do(ctx, std::move(request), Target::Into(result), response); !status) {
    return Fail(status.error());
  }
  return result;
}

}  // namespace tessocli::tesseracirra
