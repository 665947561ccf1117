/*
 * Turns a clear-text password into the stored SCRAM-SHA-256 and SCRAM-SHA-1 credential sets of a
 * user. ConfigureScramCredentials asks NewCredentialSet for each set, which draws a salt from the
 * byte source and hands it to NewScramShaCreds; that picks the hash and iteration count by
 * mechanism label, and for SHA-1 first swaps the password for an MD5 hex digest.
 * ComputeScramCredentials then decodes the salt, applies SaslPrep and Hi, and derives StoredKey
 * and ServerKey, returned in base64. Intermediate password material is carried in Secret, which
 * wipes its bytes when destroyed. Each failing step wraps the inner error under its own prefix, so
 * messages read outermost step first.
 */
#include "atmcfg/security.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <stringprep.h>

#include "corvmgr/automation_records.h"

// Everything here lives in atmcfg::scram: the module compiles as one unit
// with the other editing files, whose own helpers stay apart that way.
namespace tessocli::atmcfg::scram {
namespace {

constexpr std::string_view kTessoSalt = ":tesso:";
constexpr std::string_view kClientKeyText = "Client Key";
constexpr std::string_view kServerKeyText = "Server Key";

// Password material that is wiped from memory when dropped.
class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string bytes) : bytes_(std::move(bytes)) {}
  // Wipes the buffer before the string frees it, so the salted password, client key and MD5 digest
  // do not linger in freed memory.
  ~Secret() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }
  // The moved-from string is left empty or small, and its own destructor still runs the cleanse on
  // whatever remains.
  Secret(Secret&& other) noexcept : bytes_(std::move(other.bytes_)) {}
  // Assignment is deleted so a held value can never be dropped without passing through the
  // destructor's wipe.
  Secret& operator=(Secret&&) = delete;
  Secret(const Secret&) = delete;
  Secret& operator=(const Secret&) = delete;

  std::string_view view() const { return bytes_; }

 private:
  std::string bytes_;
};

// Any value other than kSha256 selects SHA-1, giving digest sizes of 32 and 20 bytes.
const EVP_MD* Digest(Hash hash) { return hash == Hash::kSha256 ? EVP_sha256() : EVP_sha1(); }

std::size_t DigestSize(Hash hash) { return static_cast<std::size_t>(EVP_MD_get_size(Digest(hash))); }

// The library's own reason for the last failure, or a plain one.
Error CryptoError(std::string_view what) {
  // Takes the earliest queued OpenSSL error and then empties the queue, so a later failure does
  // not report a stale reason.
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return Errorf("{} failed", what);
  char reason[256];
  ERR_error_string_n(code, reason, sizeof reason);
  return Errorf("{} failed: {}", what, reason);
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string EncodeBase64(std::string_view bytes) {
  // Four characters per started 3-byte group, padding included; 28 bytes need 4*10 = 40
  // characters.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes),
                                      static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

Result<std::string> DecodeBase64(std::string_view text) {
  // Only padded standard base64 is accepted; the block decoder needs whole 4-character groups.
  if (text.size() % 4 != 0) return Fail(Errorf("illegal base64 data: length {}", text.size()));
  std::string out(3 * (text.size() / 4), '\0');
  const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(text),
                                      static_cast<int>(text.size()));
  if (written < 0) return Fail(Error("illegal base64 data"));
  // The block decoder counts the padding as zero bytes.
  std::size_t size = static_cast<std::size_t>(written);
  // Drops one byte per trailing '=': a 24-character SHA-1 salt ending in "==" decodes to 18 bytes,
  // trimmed to 16.
  for (std::size_t i = text.size(); i > 0 && text[i - 1] == '=' && size > 0; --i) --size;
  out.resize(size);
  return out;
}

// HMAC output is key material (ClientKey, ServerKey), so it is returned as a Secret rather than a
// plain string.
Result<Secret> Hmac(Hash hash, std::string_view key, std::string_view message) {
  std::string out(DigestSize(hash), '\0');
  unsigned int size = 0;
  if (HMAC(Digest(hash), key.data(), static_cast<int>(key.size()), Bytes(message), message.size(),
           reinterpret_cast<unsigned char*>(out.data()), &size) == nullptr) {
    return Fail(CryptoError("HMAC"));
  }
  out.resize(size);
  return Secret(std::move(out));
}

Result<std::string> HashOf(const EVP_MD* digest, std::string_view data) {
  std::string out(static_cast<std::size_t>(EVP_MD_get_size(digest)), '\0');
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), reinterpret_cast<unsigned char*>(out.data()), &size, digest,
                 nullptr) != 1) {
    return Fail(CryptoError("digest"));
  }
  out.resize(size);
  return out;
}

// Lower-case hexadecimal MD5 of the text.
Result<Secret> Md5Hex(std::string_view text) {
  // The raw 16-byte digest is moved into a Secret at once so it is wiped when this function
  // returns.
  auto digest = HashOf(EVP_md5(), text);
  if (!digest) return Fail(digest.error());
  Secret raw(std::move(*digest));
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * raw.view().size());
  for (unsigned char byte : raw.view()) {
    hex += kHex[byte >> 4];
    hex += kHex[byte & 15];
  }
  return Secret(std::move(hex));
}

// Hi with the rule that the salt is 4 bytes shorter than the hash's output.
Result<Secret> HmacIteration(Hash hash, std::string_view password, std::string_view salt, int iterations) {
  // SHA-256 wants a 28-byte salt and SHA-1 a 16-byte one; any other length is refused before the
  // costly derivation runs.
  const std::size_t want = DigestSize(hash) - 4;
  if (salt.size() != want) {
    return Fail(Errorf("salt should have a size of {} bytes, but instead has a size of {} bytes", want,
                       salt.size()));
  }
  auto salted = Hi(hash, password, salt, iterations);
  if (!salted) return Fail(Wrapf(salted.error(), "error running hmacHash: {}", salted.error()));
  return Secret(std::move(*salted));
}

Result<Secret> GenerateSaltedPassword(Hash hash, std::string_view password, std::string_view salt,
                                      int iterations) {
  // The password is normalized before derivation, so strings that SaslPrep maps alike produce the
  // same keys.
  auto prepared = SaslPrep(password);
  if (!prepared) return Fail(Wrapf(prepared.error(), "error SASLprep'ing password: {}", prepared.error()));
  Secret prepared_password(std::move(*prepared));
  auto salted = HmacIteration(hash, prepared_password.view(), salt, iterations);
  if (!salted) return Fail(Wrapf(salted.error(), "error running hmacIteration: {}", salted.error()));
  // The Secret holding the prepared password is wiped when this returns, after the salted password
  // has been derived from it.
  return salted;
}

Result<Secret> GenerateClientOrServerKey(Hash hash, std::string_view salted, std::string_view text) {
  auto key = Hmac(hash, salted, text);
  if (!key) return Fail(Wrapf(key.error(), "error running hmacHash: {}", key.error()));
  return key;
}

Result<std::string> GenerateStoredKey(Hash hash, std::string_view client_key) {
  auto stored = HashOf(Digest(hash), client_key);
  if (!stored) return Fail(Wrapf(stored.error(), "error hashing: {}", stored.error()));
  return stored;
}

// StoredKey and ServerKey from SaltedPassword.
Result<ServerKeys> KeysFromSaltedPassword(Hash hash, std::string_view salted) {
  // ClientKey is needed only to hash into StoredKey; as a Secret it is wiped at the end of this
  // function and never returned.
  auto client_key = GenerateClientOrServerKey(hash, salted, kClientKeyText);
  if (!client_key) return Fail(Wrapf(client_key.error(), "error generating client key: {}", client_key.error()));
  auto stored_key = GenerateStoredKey(hash, client_key->view());
  if (!stored_key) return Fail(Wrapf(stored_key.error(), "error generating stored key: {}", stored_key.error()));
  auto server_key = GenerateClientOrServerKey(hash, salted, kServerKeyText);
  if (!server_key) return Fail(Wrapf(server_key.error(), "error generating server key: {}", server_key.error()));
  // Both keys leave as plain strings, because ServerKeys holds them unwrapped for encoding.
  return ServerKeys{std::move(*stored_key), std::string(server_key->view())};
}

Result<ServerKeys> GenerateSecrets(Hash hash, std::string_view password, std::string_view salt, int iterations) {
  auto salted = GenerateSaltedPassword(hash, password, salt, iterations);
  if (!salted) return Fail(Wrapf(salted.error(), "error generating salted password: {}", salted.error()));
  return KeysFromSaltedPassword(hash, salted->view());
}

// StoredKey and ServerKey in standard base64, from the salt's base64 text.
Result<ServerKeys> GenerateB64EncodedSecrets(Hash hash, std::string_view password, std::string_view salt_text,
                                             int iterations) {
  auto salt = DecodeBase64(salt_text);
  if (!salt) return Fail(Wrapf(salt.error(), "error decoding salt: {}", salt.error()));
  auto keys = GenerateSecrets(hash, password, *salt, iterations);
  if (!keys) return Fail(Wrapf(keys.error(), "error generating secrets: {}", keys.error()));
  // Base64 of 32-byte keys is 44 characters and of 20-byte keys 28.
  return ServerKeys{EncodeBase64(keys->stored_key), EncodeBase64(keys->server_key)};
}

Result<corvmgr::ScramShaCreds> ComputeScramCredentials(Hash hash, int iterations, std::string_view salt,
                                                       std::string_view password) {
  auto keys = GenerateB64EncodedSecrets(hash, password, salt, iterations);
  if (!keys) return Fail(Wrapf(keys.error(), "error generating SCRAM-SHA keys: {}", keys.error()));
  // The salt is stored as the base64 text it arrived in, not as the decoded bytes.
  return corvmgr::ScramShaCreds{.IterationCount = iterations,
                                .Salt = std::string(salt),
                                .ServerKey = std::move(keys->server_key),
                                .StoredKey = std::move(keys->stored_key)};
}

// A salt for the hash: as many random base64 characters as the hash's output
// has bytes less 4, taken as the salt's bytes, stored in base64.
Result<std::string> GenerateSalt(Hash hash, const randgen::ByteSource& source) {
  // The random base64 characters themselves become the salt bytes, so every salt byte is a base64
  // alphabet character; encoding 28 or 16 of them gives 40 or 24 characters.
  auto bytes = randgen::GenerateRandomBase64String(DigestSize(hash) - 4, source);
  if (!bytes) return Fail(bytes.error());
  return EncodeBase64(*bytes);
}

struct CredentialSet {
  Hash hash;
  std::string_view mechanism;
  std::string_view salt_error;   // "%w" form of a failed salt
  std::string_view creds_error;  // "%w" form of any later failure
};

constexpr CredentialSet kSha256Set{Hash::kSha256, kSha256Mechanism, "error generating scramSha256 salt: {}",
                                   "error generating scramSha256 creds: {}"};
constexpr CredentialSet kSha1Set{Hash::kSha1, kSha1Mechanism, "error generating scramSha1 salt: {}",
                                 "error generating scramSha1Creds: {}"};

Result<corvmgr::ScramShaCreds> NewCredentialSet(const CredentialSet& set, std::string_view user,
                                                std::string_view password, const randgen::ByteSource& source) {
  auto salt = GenerateSalt(set.hash, source);
  // Formats the set's prefix at run time, and Error::Wrap keeps the inner error as the cause.
  if (!salt) return Fail(Error::Wrap(fmt::format(fmt::runtime(set.salt_error), salt.error()), salt.error()));
  auto creds = NewScramShaCreds(*salt, user, password, set.mechanism);
  if (!creds) return Fail(Error::Wrap(fmt::format(fmt::runtime(set.creds_error), creds.error()), creds.error()));
  return creds;
}

const Error& ErrUnrecognizedFormat() {
  // Built once on first use; every unrecognized-label failure wraps this same instance.
  static const Error error("unrecognized SCRAM-SHA format");
  return error;
}

}  // namespace

Result<std::string> Hi(Hash hash, std::string_view password, std::string_view salt, int iterations) {
  // Output length equals the digest size, so PBKDF2 computes exactly one block, which is what Hi
  // is.
  std::string out(DigestSize(hash), '\0');
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt),
                        static_cast<int>(salt.size()), iterations, Digest(hash), static_cast<int>(out.size()),
                        reinterpret_cast<unsigned char*>(out.data())) != 1) {
    // A failed run may have left partial output, so it is wiped before being dropped.
    OPENSSL_cleanse(out.data(), out.size());
    return Fail(CryptoError("PBKDF2"));
  }
  return out;
}

Result<ServerKeys> DeriveServerKeys(Hash hash, std::string_view salted_password) {
  return KeysFromSaltedPassword(hash, salted_password);
}

Result<std::string> SaslPrep(std::string_view text) {
  // The preparation takes a C string; NUL is a prohibited control character anyway.
  if (text.find('\0') != std::string_view::npos) return Fail(Error("prohibited character in input"));
  // Copied so the text is NUL-terminated for the C library.
  const std::string input(text);
  char* prepared = nullptr;
  // STRINGPREP_NO_UNASSIGNED also rejects unassigned code points, as the stored-string profile
  // demands.
  const int rc = stringprep_profile(input.c_str(), &prepared, "SASLprep", STRINGPREP_NO_UNASSIGNED);
  if (rc != STRINGPREP_OK) {
    // Freed on failure as well, since the library may have set the pointer.
    std::free(prepared);
    return Fail(Error(stringprep_strerror(static_cast<Stringprep_rc>(rc))));
  }
  std::string out(prepared);
  // The library's copy of the prepared password is wiped before freeing, leaving only the returned
  // string.
  OPENSSL_cleanse(prepared, out.size());
  std::free(prepared);
  return out;
}

Result<corvmgr::ScramShaCreds> NewScramShaCreds(std::string_view salt, std::string_view user,
                                                std::string_view password, std::string_view mechanism) {
  if (mechanism == kSha256Mechanism) {
    return ComputeScramCredentials(Hash::kSha256, kSha256Iterations, salt, password);
  }
  if (mechanism == kSha1Mechanism) {
    // For SHA-1 the derivation is fed the 32-character lower-case MD5 hex of this joined text, not
    // the password itself.
    std::string joined = std::string(user) + std::string(kTessoSalt) + std::string(password);
    auto digest = Md5Hex(joined);
    // Wiped right after hashing, whether or not hashing succeeded.
    OPENSSL_cleanse(joined.data(), joined.size());
    if (!digest) return Fail(digest.error());
    return ComputeScramCredentials(Hash::kSha1, kSha1Iterations, salt, digest->view());
  }
  // The message is the shared error text followed by the rejected label, e.g. "unrecognized
  // SCRAM-SHA format PLAIN".
  return Fail(Wrapf(ErrUnrecognizedFormat(), "{} {}", ErrUnrecognizedFormat(), mechanism));
}

}  // namespace tessocli::atmcfg::scram

namespace tessocli::atmcfg {

Status ConfigureScramCredentials(corvmgr::TesseraUser& user, std::string_view password,
                                 const randgen::ByteSource& source) {
  // SHA-256 is computed first, so when both would fail its error is the one reported.
  auto sha256 = scram::NewCredentialSet(scram::kSha256Set, user.Username, password, source);
  if (!sha256) return Fail(sha256.error());
  auto sha1 = scram::NewCredentialSet(scram::kSha1Set, user.Username, password, source);
  if (!sha1) return Fail(sha1.error());
  // Assigned only after both sets succeed, so any failure leaves the user untouched.
  user.ScramSha256Creds = std::move(*sha256);
  user.ScramSha1Creds = std::move(*sha1);
  return Ok();
}

}  // namespace tessocli::atmcfg
