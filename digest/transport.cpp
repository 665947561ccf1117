/*
 * Answers HTTP digest challenges as a round-tripper wrapped around an inner transport. RoundTrip
 * sends each request bare first. Only a 401 that carries WWW-Authenticate goes on to
 * parseChallenge, whose fields fill a fresh credentials value; its authorize builds the
 * Authorization header, and a copy of the request is sent once more with it. Hashing calls the
 * library's MD5 and SHA-256 functions directly, and the client nonce comes from getrandom. Each
 * exchange starts from a new credentials value, so every authenticated request carries nonce count
 * 1.
 */
#include "digest/transport.h"

#include <sys/random.h>

#include <openssl/md5.h>
#include <openssl/sha.h>

#include <fmt/core.h>

#include "internal/address/parts.h"
#include "internal/http/client.h"

namespace tessocli::digest {
namespace {

constexpr std::string_view kBlank = " \n\r\t";

// An all-blank text yields an empty view; otherwise the span from the first to the last non-blank
// character, so "  a b \n" gives "a b".
std::string_view Trim(std::string_view text) {
  auto first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(kBlank);
  return text.substr(first, last - first + 1);
}

// Strips every leading and trailing double quote, not just one pair, and leaves inner quotes
// alone: ""a"b" becomes a"b.
std::string_view TrimQuotes(std::string_view text) {
  while (!text.empty() && text.front() == '"') text.remove_prefix(1);
  while (!text.empty() && text.back() == '"') text.remove_suffix(1);
  return text;
}

// Lowercase hex, two characters per byte, high nibble first: byte 0xA5 gives "a5".
std::string Hex(const unsigned char* bytes, std::size_t size) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    hex += digits[bytes[i] >> 4];
    hex += digits[bytes[i] & 0xF];
  }
  return hex;
}

// The library's plain hash functions: its general digest interface would
// first look the algorithm up among its providers, which costs a run more
// than all the rest of its request.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
template <class Context, int (*Init)(Context*), int (*Update)(Context*, const void*, std::size_t),
          int (*Final)(unsigned char*, Context*), std::size_t kLength>
std::string HexDigest(std::string_view text) {
  Context context;
  unsigned char digest[kLength];
  Init(&context);
  Update(&context, text.data(), text.size());
  Final(digest, &context);
  // sizeof digest is kLength, so an MD5 result is 32 hex characters and a SHA-256 result is 64.
  return Hex(digest, sizeof digest);
}

// Both instantiations are plain function pointers of the HashFunction shape declared below.
constexpr auto MD5Hex = HexDigest<MD5_CTX, MD5_Init, MD5_Update, MD5_Final, MD5_DIGEST_LENGTH>;
constexpr auto SHA256Hex =
    HexDigest<SHA256_CTX, SHA256_Init, SHA256_Update, SHA256_Final, SHA256_DIGEST_LENGTH>;
#pragma GCC diagnostic pop

using HashFunction = std::string (*)(std::string_view);

// Only the exact spellings "MD5" and "SHA-256" are known; "md5" or "MD5-sess" yields null, which
// callers turn into ErrAlgNotImplemented.
HashFunction HashFor(std::string_view algorithm) {
  if (algorithm == "MD5") return MD5Hex;
  if (algorithm == "SHA-256") return SHA256Hex;
  return nullptr;
}

bool HasControl(std::string_view value) {
  for (unsigned char c : value) {
    // Catches CR, LF, tab and the other bytes below 0x20, plus DEL; bytes 0x80 and up pass because
    // each char is read as unsigned.
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

// A quoted-string value: backslash and double quote escaped.
std::string Quoted(std::string_view value) {
  // Example: the value a"b is sent as "a\"b".
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// What the transport's request line carries after the authority.
std::string RequestURI(const std::string& url) {
  const auto parts = address::PartsOf(url);
  return parts ? address::OriginForm(*parts) : "/";
}

}  // namespace

// Each error is one function-local object built on first use, so every call hands back the same
// instance for callers to match.
const Error& ErrNilTransport() {
  static const Error err("transport is nil");
  return err;
}

const Error& ErrBadChallenge() {
  static const Error err("challenge is bad");
  return err;
}

const Error& ErrAlgNotImplemented() {
  static const Error err("alg not implemented");
  return err;
}

const Error& ErrControlCharacter() {
  static const Error err("digest parameter value contains a control character");
  return err;
}

Result<challenge> parseChallenge(std::string_view header) {
  header = Trim(header);
  // The scheme must be "Digest" in that case, followed by one space; "digest ..." fails, and so
  // does a bare "Digest" because it is shorter than 7 after trimming.
  if (header.size() < 7 || !header.starts_with("Digest ")) return Fail(ErrBadChallenge());
  std::string_view rest = Trim(header.substr(7));
  challenge c;
  // MD5 applies when the challenge names no algorithm.
  c.Algorithm = "MD5";
  for (;;) {
    // Pieces split only at comma-plus-space, so a bare comma stays inside a value:
    // realm="r",nonce="n" is read as a single realm piece.
    auto separator = rest.find(", ");
    std::string_view piece = rest.substr(0, separator);
    auto equals = piece.find('=');
    // A piece without '=' (a bare stale, or the empty piece between ", , ") fails the whole
    // challenge.
    if (equals == std::string_view::npos) return Fail(ErrBadChallenge());
    std::string_view key = piece.substr(0, equals);
    // The value is only trimmed of quotes at its ends; backslash escapes are kept as they are.
    std::string value(TrimQuotes(piece.substr(equals + 1)));
    // An unknown key such as charset or userhash fails instead of being skipped; a repeated key
    // keeps its last value.
    if (key == "realm") c.Realm = value;
    else if (key == "domain") c.Domain = value;
    else if (key == "nonce") c.Nonce = value;
    else if (key == "opaque") c.Opaque = value;
    else if (key == "stale") c.Stale = value;
    else if (key == "algorithm") c.Algorithm = value;
    else if (key == "qop") c.Qop = value;
    else return Fail(ErrBadChallenge());
    if (separator == std::string_view::npos) break;
    rest = rest.substr(separator + 2);
  }
  return c;
}

Result<std::string> credentials::authorize() {
  const HashFunction hash = HashFor(Algorithm);
  // The qop value is compared whole, so "auth-int" and a list such as "auth,auth-int" both fail
  // here.
  if (hash == nullptr || (MessageQop != "auth" && !MessageQop.empty())) return Fail(ErrAlgNotImplemented());
  // These are the values that go into the header text, and they are checked before anything is
  // hashed or formatted.
  for (std::string_view value : {Username, Realm, Nonce, DigestURI, Opaque}) {
    if (HasControl(value)) return Fail(ErrControlCharacter());
  }
  // HA1 is H(username:realm:password) and HA2 is H(method:uri), each as lowercase hex.
  std::string ha1 = hash(Username + ":" + Realm + ":" + password);
  std::string ha2 = hash(method + ":" + DigestURI);
  // Raised before formatting, so a fresh credentials value sends nc=00000001 as eight lowercase
  // hex digits.
  ++NonceCount;
  std::string nc = fmt::format("{:08x}", NonceCount);
  std::string response;
  if (MessageQop == "auth") {
    // From the kernel: the library's own generator would first be set up,
    // which costs a run more than the rest of its request.
    unsigned char random[8];
    // Eight random bytes become a 16-character hex cnonce; a short read fails the request.
    if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
      return Fail(ErrAlgNotImplemented());
    }
    Cnonce = Hex(random, sizeof random);
    // With qop: H(HA1:nonce:nc:cnonce:auth:HA2).
    response = hash(ha1 + ":" + Nonce + ":" + nc + ":" + Cnonce + ":auth:" + ha2);
  } else {
    // Without qop: H(HA1:nonce:HA2), with no nc or cnonce in the header.
    response = hash(ha1 + ":" + Nonce + ":" + ha2);
  }
  // Every parameter here is quoted and escaped by Quoted, algorithm included.
  std::string header = fmt::format("Digest username={}, realm={}, nonce={}, uri={}, response={}, algorithm={}",
                                   Quoted(Username), Quoted(Realm), Quoted(Nonce), Quoted(DigestURI),
                                   Quoted(response), Quoted(Algorithm));
  if (!Opaque.empty()) header += ", opaque=" + Quoted(Opaque);
  // qop and nc go unquoted and only cnonce is quoted.
  if (MessageQop == "auth") header += fmt::format(", qop=auth, nc={}, cnonce={}", nc, Quoted(Cnonce));
  return header;
}

Result<http::Response> Transport::RoundTrip(const http::Request& request) {
  if (!Transport) return Fail(ErrNilTransport());
  // A redirect that left the first request's origin gets no credentials.
  if (!request.send_credentials) return Transport->RoundTrip(request);

  // The copy is taken before the first send, so the retry can carry the Authorization header
  // without changing the caller's request.
  http::Request copy = request;
  auto first = Transport->RoundTrip(request);
  // Send failures and every status other than 401 go back unchanged, with their body still open.
  if (!first || first->status_code != 401) return first;

  std::string header = first->headers.Get("WWW-Authenticate");
  // The first body is drained and closed before any decision, so a 401 without a challenge is
  // returned with its body closed.
  http::DrainAndClose(*first);
  if (header.empty()) return first;

  // A bad challenge ends the exchange with an error, and the first answer is dropped.
  auto parsed = parseChallenge(header);
  if (!parsed) return Fail(parsed.error());
  credentials creds{.Username = Username,
                    .Realm = parsed->Realm,
                    .Nonce = parsed->Nonce,
                    .DigestURI = RequestURI(copy.url),
                    .Algorithm = parsed->Algorithm,
                    .Cnonce = "",
                    .Opaque = parsed->Opaque,
                    .MessageQop = parsed->Qop,
                    .NonceCount = 0,
                    .method = copy.method,
                    .password = Password};
  if (HashFor(creds.Algorithm) == nullptr) return Fail(ErrAlgNotImplemented());
  auto authorization = creds.authorize();
  if (!authorization) return Fail(authorization.error());
  // A body may be used up by the first send, so a fresh one from get_body replaces it; without
  // get_body the same body is sent again.
  if (copy.body && copy.get_body) {
    auto fresh = copy.get_body();
    if (!fresh) return Fail(fresh.error());
    copy.body = *fresh;
  }
  copy.headers.Set("Authorization", *authorization);
  // The second answer reaches the caller whatever its status, so wrong credentials show up as that
  // answer, for example a 403.
  return Transport->RoundTrip(copy);
}

Result<std::shared_ptr<http::Client>> Transport::Client() const {
  if (!Transport) return Fail(ErrNilTransport());
  // The new client owns its own copy of this transport, sharing the same inner transport, so later
  // changes to Username or Password do not reach it.
  return std::make_shared<http::Client>(std::make_shared<digest::Transport>(*this));
}

}  // namespace tessocli::digest
