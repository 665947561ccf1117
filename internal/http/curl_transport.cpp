#include "internal/http/curl_transport.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "internal/address/address.h"
#include "internal/address/parts.h"
#include "internal/errors/gofmt.h"
#include "internal/http/proxy.h"

namespace tessocli::http {
namespace {

constexpr std::size_t kPauseAbove = 64 * 1024;
constexpr int kPollMillis = 50;

Status (*libraryOpener)() = nullptr;

// Why a decoder an answer's head named could not be made, until the transfer
// that libcurl failed for it takes it: both happen in one drive of the pool,
// on the thread that drives it.
thread_local std::optional<Error> decoderFailure;

// Certificates parsed once from the CA file; every TLS connection of the
// transport gets a fresh store holding only these.
}  // namespace

// A member of the pool, so not of this file alone.
struct TrustedRoots {
  std::vector<X509*> certificates;
  ~TrustedRoots() {
    for (X509* cert : certificates) X509_free(cert);
  }
};

namespace {

std::shared_ptr<TrustedRoots> ParseRoots(const std::string& pem) {
  auto roots = std::make_shared<TrustedRoots>();
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  if (bio == nullptr) return roots;
  for (;;) {
    char* name = nullptr;
    char* header = nullptr;
    unsigned char* data = nullptr;
    long length = 0;
    if (PEM_read_bio(bio, &name, &header, &data, &length) != 1) break;
    // Blocks of another kind and certificates that do not parse are skipped.
    if (std::strcmp(name, "CERTIFICATE") == 0) {
      const unsigned char* cursor = data;
      if (X509* cert = d2i_X509(nullptr, &cursor, length)) roots->certificates.push_back(cert);
    }
    OPENSSL_free(name);
    OPENSSL_free(header);
    OPENSSL_free(data);
  }
  ERR_clear_error();
  BIO_free(bio);
  return roots;
}

CURLcode InstallRoots(CURL*, void* ssl_ctx, void* user) {
  auto* roots = static_cast<TrustedRoots*>(user);
  X509_STORE* store = X509_STORE_new();
  if (store == nullptr) return CURLE_OUT_OF_MEMORY;
  for (X509* cert : roots->certificates) X509_STORE_add_cert(store, cert);
  SSL_CTX_set_cert_store(static_cast<SSL_CTX*>(ssl_ctx), store);
  return CURLE_OK;
}

}  // namespace

struct CurlTransport::Pool {
  std::mutex mutex;
  CURLM* multi = nullptr;
  std::shared_ptr<TrustedRoots> roots;
  ~Pool() {
    if (multi != nullptr) curl_multi_cleanup(multi);
  }
};

namespace {

// One transfer in flight: curl fills it from its callbacks while the multi
// handle is driven, and the answer body drains it.
struct Transfer {
  std::shared_ptr<CurlTransport::Pool> pool;
  CURL* easy = nullptr;
  curl_slist* header_list = nullptr;
  std::shared_ptr<const std::string> request_body;
  char error_text[CURL_ERROR_SIZE] = {};

  int status_code = 0;
  std::string status;
  Headers headers;
  bool headers_done = false;

  // Arrived body bytes; those before data_read were handed out already.
  std::string data;
  std::size_t data_read = 0;
  bool paused = false;
  bool finished = false;
  CURLcode result = CURLE_OK;
  bool attached = false;

  Request shown;  // the request's method and URL as sent, for its errors
  // The proxy as curl was handed it (empty: direct) and as messages show it.
  std::string proxy_handed;
  std::string proxy_shown;

  // Why the decoder of the answer's coding could not be made, when that is
  // what ended the transfer: libcurl knows it only as a failed allocation.
  std::optional<Error> decoder_failure;

  // What a callback threw (running out of memory): it must not unwind
  // through curl's frames, so the callback fails the transfer instead and
  // the exception goes on from here once curl has returned.
  std::exception_ptr callback_failure;

  ~Transfer() {
    if (easy != nullptr) {
      if (attached) curl_multi_remove_handle(pool->multi, easy);
      curl_easy_cleanup(easy);
    }
    if (header_list != nullptr) curl_slist_free_all(header_list);
  }

  void RethrowCallbackFailure() {
    if (callback_failure) std::rethrow_exception(std::exchange(callback_failure, nullptr));
  }

  // curl never holds a password, so its text can quote none; where it
  // quotes the proxy, it is shown as the variable gives it.
  Error TransportError() {
    RethrowCallbackFailure();
    if (decoder_failure) return *decoder_failure;
    std::string detail = error_text[0] == '\0' ? curl_easy_strerror(result) : error_text;
    const std::string handed = "'" + proxy_handed + "'";
    if (const std::size_t at = detail.find(handed); !proxy_handed.empty() && at != std::string::npos) {
      detail.replace(at, handed.size(), "'" + proxy_shown + "'");
    }
    return RequestError(shown, detail);
  }

  // Drives the pool once; collects finished transfers. Caller holds the lock.
  void Step() {
    int running = 0;
    curl_multi_perform(pool->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(pool->multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* owner = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&owner));
      if (owner != nullptr) {
        owner->finished = true;
        owner->result = message->data.result;
        if (owner->result != CURLE_OK && decoderFailure) owner->decoder_failure = std::exchange(decoderFailure, {});
      }
    }
    RethrowCallbackFailure();
  }

  void Wait() { curl_multi_poll(pool->multi, nullptr, 0, kPollMillis, nullptr); }

  // Hands out what has arrived, up to the buffer's size; a drained transfer
  // may go on.
  std::size_t TakeData(std::span<char> buffer) {
    std::size_t n = std::min(buffer.size(), data.size() - data_read);
    if (n == 0) return 0;
    std::memcpy(buffer.data(), data.data() + data_read, n);
    data_read += n;
    if (data_read == data.size()) {
      data.clear();
      data_read = 0;
      Resume();
    }
    return n;
  }

  void Resume() {
    if (!paused) return;
    paused = false;
    // Unpausing hands curl's held bytes to OnData at once.
    curl_easy_pause(easy, CURLPAUSE_CONT);
    RethrowCallbackFailure();
  }
};

// Runs a callback's work; what it throws is kept for the transfer, and curl
// gets `failed`, which ends the transfer.
template <class Work>
std::size_t Guarded(Transfer& transfer, std::size_t failed, Work work) {
  try {
    return work();
  } catch (...) {
    transfer.callback_failure = std::current_exception();
    return failed;
  }
}

std::size_t TakeHeader(Transfer* transfer, char* buffer, std::size_t size, std::size_t count) {
  std::string_view line(buffer, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    // A new status line: interim answers (100 Continue) start over.
    transfer->headers = Headers();
    auto space = line.find(' ');
    transfer->status = space == std::string_view::npos ? "" : std::string(line.substr(space + 1));
    transfer->status_code = std::atoi(transfer->status.c_str());
    return size * count;
  }
  if (line.empty()) {
    if (transfer->status_code >= 200) transfer->headers_done = true;
    return size * count;
  }
  auto colon = line.find(':');
  if (colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    transfer->headers.Add(line.substr(0, colon), std::string(value));
  }
  return size * count;
}

std::size_t OnHeader(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  return Guarded(*transfer, 0, [&] { return TakeHeader(transfer, buffer, size, count); });
}

std::size_t OnData(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  if (transfer->data.size() - transfer->data_read >= kPauseAbove) {
    transfer->paused = true;
    return CURL_WRITEFUNC_PAUSE;
  }
  return Guarded(*transfer, 0, [&] {
    transfer->data.append(buffer, size * count);
    return size * count;
  });
}

class CurlBody : public Body {
 public:
  explicit CurlBody(std::shared_ptr<Transfer> transfer, Context ctx)
      : transfer_(std::move(transfer)), ctx_(std::move(ctx)) {}
  ~CurlBody() override { Close(); }

  Result<std::size_t> Read(std::span<char> buffer) override {
    if (!transfer_) return Fail("http: read on closed response body");
    if (buffer.empty()) return 0;
    std::lock_guard lock(transfer_->pool->mutex);
    for (;;) {
      if (std::size_t n = transfer_->TakeData(buffer)) return n;
      if (transfer_->finished) {
        if (transfer_->result != CURLE_OK) return Fail(transfer_->TransportError());
        return 0;
      }
      if (auto err = ctx_.Err()) return Fail(*err);
      transfer_->Resume();
      transfer_->Step();
      if (transfer_->data.empty() && !transfer_->finished) transfer_->Wait();
    }
  }

  void Close() override {
    if (!transfer_) return;
    auto pool = transfer_->pool;
    std::lock_guard lock(pool->mutex);
    transfer_.reset();
  }

 private:
  std::shared_ptr<Transfer> transfer_;
  Context ctx_;
};

template <class T>
void Option(CURL* easy, CURLoption option, T value) {
  curl_easy_setopt(easy, option, value);
}

// Methods whose repetition has the effect of one request.
bool Idempotent(std::string_view method) {
  for (std::string_view safe : {"GET", "HEAD", "OPTIONS", "TRACE", "PUT", "DELETE"}) {
    if (method == safe) return true;
  }
  return false;
}

}  // namespace

void SetLibraryOpener(Status (*open)()) { libraryOpener = open; }

void DecoderCannotBeMade(Error why) { decoderFailure = std::move(why); }

Status StartCurl() {
  static const Status started = []() -> Status {
    if (libraryOpener != nullptr) {
      if (auto opened = libraryOpener(); !opened) return opened;
    }
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return {};
  }();
  return started;
}

CurlTransport::CurlTransport(TransportSettings settings)
    : settings_(std::move(settings)), pool_(std::make_shared<Pool>()) {
  if (settings_.ca_pem) pool_->roots = ParseRoots(*settings_.ca_pem);
}

// The transfer machinery starts with the first request, not with the
// transport: most runs build a store without ever sending anything.
void CurlTransport::StartPool() {
  if (pool_->multi != nullptr) return;
  pool_->multi = curl_multi_init();
  curl_multi_setopt(pool_->multi, CURLMOPT_MAXCONNECTS, settings_.max_idle_connections);
  curl_multi_setopt(pool_->multi, CURLMOPT_PIPELINING, CURLPIPE_NOTHING);
}

CurlTransport::~CurlTransport() = default;

namespace {

// Where the transfer goes and how its connection is made and kept.
void SetConnection(CURL* easy, const Request& request, const std::string& url, const std::string& target,
                   const std::string& proxy, const TransportSettings& settings) {
  Option(easy, CURLOPT_URL, url.c_str());
  // The request line carries the target as the program wrote it, "." and
  // ".." segments and an empty query too: it is what the digest answer
  // signs, and a server compares the two.
  Option(easy, CURLOPT_REQUEST_TARGET, target.c_str());
  // curl's reading of the URL is then the one the transport checks.
  Option(easy, CURLOPT_PATH_AS_IS, 1L);
  Option(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  Option(easy, CURLOPT_PROXY, proxy.c_str());
  Option(easy, CURLOPT_NOPROXY, "");
  Option(easy, CURLOPT_FOLLOWLOCATION, 0L);
  Option(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  Option(easy, CURLOPT_NOSIGNAL, 1L);
  Option(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  Option(easy, CURLOPT_TCP_KEEPALIVE, 1L);
  Option(easy, CURLOPT_TCP_KEEPIDLE, static_cast<long>(settings.keepalive.count()));
  Option(easy, CURLOPT_TCP_KEEPINTVL, static_cast<long>(settings.keepalive.count()));
  Option(easy, CURLOPT_MAXAGE_CONN, static_cast<long>(settings.idle_timeout.count()));
  Option(easy, CURLOPT_EXPECT_100_TIMEOUT_MS, static_cast<long>(settings.expect_continue_timeout.count()));
  Option(easy, CURLOPT_CONNECTTIMEOUT_MS,
         static_cast<long>((settings.connect_timeout + settings.tls_handshake_timeout).count()));
  // curl sends a request again, unasked, when the reused connection it went
  // out on dies before any answer: the server may have acted on it already.
  // A write that must not happen twice gets a connection of its own, where
  // curl never does that, so a reset reaches the user as an error.
  if (!Idempotent(request.method)) Option(easy, CURLOPT_FRESH_CONNECT, 1L);
}

// curl's callbacks fill the transfer, which also names the easy handle's owner.
void SetCallbacks(CURL* easy, Transfer& transfer) {
  Option(easy, CURLOPT_PRIVATE, static_cast<void*>(&transfer));
  Option(easy, CURLOPT_ERRORBUFFER, transfer.error_text);
  Option(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  Option(easy, CURLOPT_HEADERDATA, static_cast<void*>(&transfer));
  Option(easy, CURLOPT_WRITEFUNCTION, OnData);
  Option(easy, CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
}

// Whom the transfer trusts: nobody checked, the CA file's roots, or the system's.
void SetTrust(CURL* easy, const TransportSettings& settings, TrustedRoots* roots) {
  Option(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
  if (!settings.verify_peer) {
    Option(easy, CURLOPT_SSL_VERIFYPEER, 0L);
    Option(easy, CURLOPT_SSL_VERIFYHOST, 0L);
  } else if (roots != nullptr) {
    Option(easy, CURLOPT_CAINFO, static_cast<char*>(nullptr));
    Option(easy, CURLOPT_CAPATH, static_cast<char*>(nullptr));
    Option(easy, CURLOPT_SSL_CTX_FUNCTION, InstallRoots);
    Option(easy, CURLOPT_SSL_CTX_DATA, static_cast<void*>(roots));
  }
}

void SetMethodAndBody(CURL* easy, const Request& request) {
  if (request.method == "HEAD") {
    Option(easy, CURLOPT_NOBODY, 1L);
  } else if (request.body) {
    Option(easy, CURLOPT_POST, 1L);
    Option(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    Option(easy, CURLOPT_POSTFIELDS, request.body->data());
    if (request.method != "POST") Option(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  } else if (request.method != "GET") {
    Option(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
}

// Only the caller's headers go out, and the Host the target names: no
// Expect, no default Accept. curl would write Host from the connection the
// request goes out on, and a proxy connection kept from a request to another
// host keeps how that one's host was spelt: an IPv6 literal would lose its
// brackets, a name gain them. No host: curl cannot read the target, whose
// transfer then fails unsent.
void SetHeaders(Transfer& transfer, const Request& request, const std::string& host) {
  if (!host.empty()) {
    transfer.header_list = curl_slist_append(transfer.header_list, ("Host: " + host).c_str());
  }
  for (const auto& [name, value] : request.headers.Fields()) {
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    transfer.header_list = curl_slist_append(transfer.header_list, line.c_str());
  }
  // A method that carries a body announces an empty one: servers answer a
  // POST without a length with 400 or 411.
  if (!request.body && (request.method == "POST" || request.method == "PUT" || request.method == "PATCH")) {
    transfer.header_list = curl_slist_append(transfer.header_list, "Content-Length: 0");
  }
  for (const char* suppressed : {"Expect:", "Accept:"}) {
    if (!request.headers.Has(std::string_view(suppressed).substr(0, std::strlen(suppressed) - 1))) {
      transfer.header_list = curl_slist_append(transfer.header_list, suppressed);
    }
  }
  Option(transfer.easy, CURLOPT_HTTPHEADER, transfer.header_list);
}

// Drives the transfer until the answer's headers are in.
Status AwaitHeaders(Transfer& transfer, const Request& request, std::chrono::milliseconds header_limit) {
  const auto started = std::chrono::steady_clock::now();
  while (!transfer.headers_done) {
    if (transfer.finished) {
      if (transfer.result != CURLE_OK) return Fail(transfer.TransportError());
      if (!transfer.headers_done) {
        return Fail(RequestError(request, "the server sent no answer"));
      }
      break;
    }
    if (auto err = request.ctx.Err()) return Fail(*err);
    if (header_limit.count() > 0 && std::chrono::steady_clock::now() - started > header_limit) {
      return Fail(RequestError(request, "timeout awaiting response headers"));
    }
    transfer.Step();
    if (!transfer.headers_done && !transfer.finished) transfer.Wait();
  }
  return {};
}

// Once the whole body went out and the answer began, curl reads it no more
// (it follows no redirect, and resends nothing once an answer has come): a
// large body need not live as long as the answer's transfer.
void ReleaseSentBody(Transfer& transfer) {
  curl_off_t sent = 0;
  if (transfer.request_body && curl_easy_getinfo(transfer.easy, CURLINFO_SIZE_UPLOAD_T, &sent) == CURLE_OK &&
      sent == static_cast<curl_off_t>(transfer.request_body->size())) {
    transfer.request_body.reset();
  }
}

// The answer whose headers are in; its body goes on reading the transfer.
Response AnswerOf(std::shared_ptr<Transfer> transfer, const Request& request) {
  Response response;
  response.status_code = transfer->status_code;
  response.status = transfer->status;
  response.headers = transfer->headers;
  curl_off_t length = -1;
  if (curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0) {
    response.content_length = length;
  } else if (auto announced = response.headers.Get("Content-Length"); !announced.empty()) {
    response.content_length = std::strtoll(announced.c_str(), nullptr, 10);
  }
  response.request = request;
  response.body = std::make_unique<CurlBody>(std::move(transfer), request.ctx);
  return response;
}

struct CurlURLFree {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlURL = std::unique_ptr<CURLU, CurlURLFree>;

// An address as curl is handed it: without its user part, the user and
// password decoded and given as values of their own. curl then reads no
// credentials anew, and none can show in its messages.
struct Handed {
  std::string url;  // empty: no proxy
  std::optional<std::string> user;
  std::optional<std::string> password;
  std::optional<long> port;  // a proxy's, where curl would choose another
  std::string scheme;       // the address reading's, in lower case
  std::string origin_form;  // a request's target, as the address reading writes it
  std::string authority;    // a request's, as curl reads it; empty where it cannot
};

Handed HandedOf(const address::Parts& parts) {
  Handed handed{
      .url = parts.without_user, .scheme = address::SchemeOf(parts), .origin_form = address::OriginForm(parts)};
  if (parts.user) handed.user = address::Decoded(*parts.user);
  if (parts.password) handed.password = address::Decoded(*parts.password);
  return handed;
}

bool CredentialsHold(const Handed& handed, bool (*pred)(char)) {
  for (const auto& value : {handed.user, handed.password}) {
    if (value && std::any_of(value->begin(), value->end(), pred)) return true;
  }
  return false;
}

bool IsNul(char c) { return c == '\0'; }
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// An IP address in any spelling curl accepts ("127.1", "0x7f.0.0.1",
// "[0:0::1]"), as its bytes; none for a name.
std::optional<std::string> AddressBytes(std::string host) {
  unsigned char bytes[16] = {};
  if (host.starts_with('[') && host.ends_with(']')) {
    host = host.substr(1, host.size() - 2);
    host = host.substr(0, host.find('%'));  // the zone, compared on its own
    if (inet_pton(AF_INET6, host.c_str(), bytes) != 1) return std::nullopt;
    return std::string(reinterpret_cast<char*>(bytes), 16);
  }
  in_addr v4{};
  if (inet_aton(host.c_str(), &v4) == 0) return std::nullopt;
  return std::string(reinterpret_cast<char*>(&v4), sizeof v4);
}

// One host spelt by the address and by curl: equal ignoring case once
// decoded, or the same IP address in the same zone.
bool SameHost(const std::string& ours, const std::string& curls, const std::string& curls_zone) {
  const std::string decoded = address::Decoded(ours);
  if (AsciiLower(decoded) == AsciiLower(curls)) return curls_zone.empty();
  const auto ours_bytes = AddressBytes(decoded);
  if (!ours_bytes || ours_bytes != AddressBytes(curls)) return false;
  const std::size_t zone = decoded.find('%');
  return (zone == std::string::npos ? "" : decoded.substr(zone + 1, decoded.size() - zone - 2)) == curls_zone;
}

std::string Part(CURLU* url, CURLUPart part, unsigned flags) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return {};
  std::string copy(text);
  curl_free(text);
  return copy;
}

bool SamePort(std::string_view ours, std::string_view curls) {
  while (ours.size() > 1 && ours.front() == '0') ours.remove_prefix(1);
  return ours == curls;
}

// How curl reads the address of a transfer (its path as it is) and that of
// a proxy.
constexpr unsigned kTargetReading = CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS;
constexpr unsigned kProxyReading = CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME;

// The address curl is handed as curl reads it; none where it cannot, which
// fails its transfer before anything is sent.
CurlURL CurlReading(const std::string& handed, unsigned reading) {
  CurlURL url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, handed.c_str(), reading) != CURLUE_OK) return nullptr;
  return url;
}

// Whether curl's own reading of the address it is handed names another
// scheme, host or port than the address reading placed. A scheme a proxy
// leaves out is curl's to fill in (http), its port is handed apart.
bool CurlReadsElsewhere(const address::Parts& parts, const CurlURL& url) {
  if (!url) return false;
  const std::string scheme = address::SchemeOf(parts);
  const std::string port = address::PortOf(parts);
  return (!scheme.empty() && scheme != AsciiLower(Part(url.get(), CURLUPART_SCHEME, 0))) ||
         !SameHost(parts.host, Part(url.get(), CURLUPART_HOST, 0), Part(url.get(), CURLUPART_ZONEID, 0)) ||
         (!port.empty() && !SamePort(port, Part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)));
}

// The authority curl reads in a target: its host (an IPv6 literal in
// brackets, without its zone, which is the client's own), then its port
// where that is not the scheme's. The absolute target and the Host header
// both name it.
std::string AuthorityOf(CURLU* reading) {
  const std::string host = Part(reading, CURLUPART_HOST, 0);
  const std::string port = Part(reading, CURLUPART_PORT, CURLU_NO_DEFAULT_PORT);
  return port.empty() ? host : host + ":" + port;
}

constexpr std::string_view kReadElsewhere = "the transport reads another scheme, host or port in it";

// The request's address as curl gets it, or why it is not sent: the scheme,
// host and port are the address reading's, the credentials its user part's.
// While the request keeps to its first origin, curl's reading must name the
// scheme, host and port of the address as its user wrote it, so that no
// step between (a URL built on it, a redirect) can send its credentials
// elsewhere.
Result<Handed> HandedRequest(const Request& request) {
  const auto parts = address::PartsOf(request.url);
  if (!parts) return Fail(RequestError(request, address::Explain(address::Fault::kNoHost)));
  if (parts->scheme.empty()) return Fail(RequestError(request, "unsupported protocol scheme \"\""));
  if (auto why = address::SpellingFault(request.url, address::Extent::kAuthority)) {
    return Fail(RequestError(request, *why));
  }
  Handed handed = HandedOf(*parts);
  // A C string ends at the first NUL: such a credential cannot be handed.
  if (CredentialsHold(handed, IsNul)) return Fail(RequestError(request, curl_easy_strerror(CURLE_URL_MALFORMAT)));
  const bool at_written_origin = request.send_credentials && !request.written_address.empty();
  const auto written = at_written_origin ? address::PartsOf(request.written_address) : std::nullopt;
  if (at_written_origin && !written) return Fail(RequestError(request, kReadElsewhere));
  const CurlURL reading = CurlReading(handed.url, kTargetReading);
  if (CurlReadsElsewhere(written ? *written : *parts, reading)) {
    return Fail(RequestError(request, kReadElsewhere));
  }
  if (reading) handed.authority = AuthorityOf(reading.get());
  return handed;
}

// A proxy curl speaks http to: an http or https one, or one written without
// a scheme.
bool SpeaksHttp(const Handed& proxy) {
  return proxy.scheme.empty() || proxy.scheme == "http" || proxy.scheme == "https";
}

// The proxy as curl gets it (nothing: direct), or why the request cannot go
// through it as the address reading places it; curl never reads a refused
// one. A proxy is read by the rules of a server address.
Result<Handed> HandedProxy(const Request& request, const Proxy& proxy) {
  if (proxy.url.empty()) return Handed{};
  const std::string shown = errors::RedactedCredentialAddress(proxy.url);
  address::Fault fault = address::FaultOf(proxy.url, address::Use::kCredentials);
  const auto parts = address::PartsOf(proxy.url);
  if (fault == address::Fault::kNone && !parts) fault = address::Fault::kNoHost;
  const auto misspelt = address::SpellingFault(proxy.url, address::Extent::kAuthority);
  if (fault != address::Fault::kNone) {
    // Where the host cannot be placed, the spelling says why when it can.
    const bool said = fault == address::Fault::kNoHost && misspelt;
    return Fail(RequestError(request, fmt::format("proxy '{}': {}", shown, said ? *misspelt : address::Explain(fault))));
  }
  Handed handed = HandedOf(*parts);
  // A line break would end the header it goes into, a NUL the C string: such
  // a credential is refused rather than altered or dropped.
  if (CredentialsHold(handed, IsControl)) {
    return Fail(RequestError(request, fmt::format("proxy '{}' from {}: its user or password holds a control character",
                                                  shown, proxy.variable)));
  }
  if (misspelt) {
    return Fail(RequestError(request, fmt::format("proxy '{}' from {}: {}", shown, proxy.variable, *misspelt)));
  }
  if (CurlReadsElsewhere(*parts, CurlReading(handed.url, kProxyReading))) {
    return Fail(RequestError(request, fmt::format("proxy '{}' from {}: {}", shown, proxy.variable, kReadElsewhere)));
  }
  // curl's own default for a proxy is 1080; an http proxy, or one written
  // without a scheme, is used at 80, an https one at 443.
  if (SpeaksHttp(handed)) {
    handed.port = parts->port.empty() ? (handed.scheme == "https" ? 443L : 80L) : std::stol(parts->port);
  }
  return handed;
}

// The request line's target. A plain-http request through a proxy that
// speaks http names its absolute URL: the scheme, then the authority as curl
// reads it (HandedRequest made sure it is the address reading's), then the
// origin form. Any other request, an https one through a proxy's tunnel too,
// names the origin form. curl is handed the whole target, so that what it
// sends does not rest on how it writes a URL again (some versions drop an
// empty query).
std::string RequestTarget(const Handed& target, const Handed& proxy) {
  if (proxy.url.empty() || !SpeaksHttp(proxy) || target.scheme != "http" || target.authority.empty()) {
    return target.origin_form;
  }
  return "http://" + target.authority + target.origin_form;
}

void SetCredentials(CURL* easy, const Handed& target, const Handed& proxy) {
  if (target.user) Option(easy, CURLOPT_USERNAME, target.user->c_str());
  if (target.password) Option(easy, CURLOPT_PASSWORD, target.password->c_str());
  if (proxy.user) Option(easy, CURLOPT_PROXYUSERNAME, proxy.user->c_str());
  if (proxy.password) Option(easy, CURLOPT_PROXYPASSWORD, proxy.password->c_str());
  if (proxy.port) Option(easy, CURLOPT_PROXYPORT, *proxy.port);
}

}  // namespace

Result<Response> CurlTransport::RoundTrip(const Request& request) {
  // Nothing of libcurl runs before its libraries are open.
  if (auto started = StartCurl(); !started) return Fail(started.error());
  auto target = HandedRequest(request);
  if (!target) return Fail(target.error());
  // The proxy is chosen here from both spellings of the variables; curl,
  // left to itself, would read some of them only. An empty one means direct.
  const Proxy chosen = ProxyFromEnvironment(request.url);
  auto proxy = HandedProxy(request, chosen);
  if (!proxy) return Fail(proxy.error());
  // Held until the end, so a failed transfer leaves the pool under the lock.
  std::lock_guard lock(pool_->mutex);
  StartPool();
  auto transfer = std::make_shared<Transfer>();
  transfer->pool = pool_;
  transfer->shown = {.method = request.method, .url = request.url, .written_address = request.written_address};
  transfer->request_body = request.body;
  transfer->proxy_handed = proxy->url;
  if (!chosen.url.empty()) transfer->proxy_shown = errors::RedactedCredentialAddress(chosen.url);
  transfer->easy = curl_easy_init();
  if (transfer->easy == nullptr) return Fail("http: cannot create a transfer");

  SetCallbacks(transfer->easy, *transfer);
  SetConnection(transfer->easy, request, target->url, RequestTarget(*target, *proxy), proxy->url, settings_);
  SetCredentials(transfer->easy, *target, *proxy);
  SetTrust(transfer->easy, settings_, pool_->roots.get());
  SetMethodAndBody(transfer->easy, request);
  SetHeaders(*transfer, request, target->authority);
  if (curl_multi_add_handle(pool_->multi, transfer->easy) != CURLM_OK) {
    return Fail(RequestError(request, "cannot start the transfer"));
  }
  transfer->attached = true;
  if (auto headers = AwaitHeaders(*transfer, request, settings_.response_header_timeout); !headers) {
    return Fail(headers.error());
  }
  ReleaseSentBody(*transfer);
  return AnswerOf(std::move(transfer), request);
}

}  // namespace tessocli::http
