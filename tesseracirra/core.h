#pragma once
// The request engine that both API clients are built on: base URL, user
// agent, the HTTP client, request building and Do. The clients differ only in
// their service objects and in how SetUserAgent combines texts.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "tesseracirra/doer.h"

namespace tessocli::http {
class Client;
}

namespace tessocli::tesseracirra {

// The hosted services' public endpoint, the default base URL of both clients.
inline constexpr std::string_view kDefaultBaseURL = "https://cloud.tessera.example/";

class ClientCore : public RequestDoer, public GZipRequestDoer, public PlainRequestDoer {
 public:
  // Without an HTTP client the process-wide default client is used.
  explicit ClientCore(std::shared_ptr<http::Client> client);
  ClientCore(const ClientCore&) = delete;
  ClientCore& operator=(const ClientCore&) = delete;

  Result<http::Request> NewRequest(const Context& ctx, std::string_view method, std::string_view path,
                                   std::optional<wire::Ref> body = std::nullopt) override;
  Result<http::Request> NewGZipRequest(const Context& ctx, std::string_view method, std::string_view path) override;
  Result<http::Request> NewPlainRequest(const Context& ctx, std::string_view method,
                                        std::string_view path) override;
  Status Do(const Context& ctx, http::Request request, Target target = {},
            Response* response = nullptr) override;
  void OnRequestCompleted(RequestCompletionCallback callback) override { onRequestCompleted = std::move(callback); }

  // Parses text as the new base URL; no slash is added or tested here.
  Status SetBaseURLText(std::string_view text);
  const std::string& BaseURLText() const { return base_url_; }
  const std::shared_ptr<http::Client>& HTTPClient() const { return client; }

  std::string UserAgent;

 protected:
  std::shared_ptr<http::Client> client;
  RequestCompletionCallback onRequestCompleted;

 private:
  Result<http::Request> Build(const Context& ctx, std::string_view method, std::string_view path,
                              const std::optional<wire::Ref>& body);
  std::string base_url_;
  // Read once from base_url_: the base as it is sent, and why no request can
  // be built on it (none when one can).
  std::string sent_base_;
  std::optional<Error> base_refusal_;
};

// Sends a copy of the request bound to ctx through client; when ctx is done
// its error replaces the transport's.
Result<http::Response> DoRequestWithClient(const Context& ctx, const http::Client& client,
                                           http::Request request);

// An option of a client of type C, applied once when the client is made.
template <class C>
using ClientOption = std::function<Status(C&)>;

// A client of type C over client (the default client when null) with the
// options applied in order; the first failing option ends the call.
template <class C>
Result<std::shared_ptr<C>> NewWithOptions(std::shared_ptr<http::Client> client,
                                          std::initializer_list<ClientOption<C>> options) {
  auto made = std::make_shared<C>(std::move(client));
  for (const ClientOption<C>& option : options) {
    if (auto status = option(*made); !status) return Fail(status.error());
  }
  return made;
}

// The three uses of a client's list of service objects, whose rows are
// X(Field, Service): declare the class, hold the object, make it.
#define TESSOCLI_CLIENT_SERVICE_CLASS(Field, Service) class Service;
#define TESSOCLI_CLIENT_SERVICE_FIELD(Field, Service) std::unique_ptr<Service> Field;
#define TESSOCLI_CLIENT_SERVICE_OBJECT(Field, Service) Field = std::make_unique<Service>(this);

// The option that parses text as the base URL of a client of type C.
template <class C>
ClientOption<C> BaseURLOption(std::string text) {
  return [text = std::move(text)](C& client) { return client.SetBaseURLText(text); };
}

}  // namespace tessocli::tesseracirra
