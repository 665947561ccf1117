#pragma once
// The stored SCRAM credentials of a database user that the program adds to the
// automation configuration document (RFC 5802 for SCRAM-SHA-1, RFC 7677 for
// SCRAM-SHA-256). The server keeps only the salt, the iteration count,
// StoredKey and ServerKey; the password never enters the document, and
// nothing here prints or logs it or a key derived from it.

#include <string>
#include <string_view>

#include "internal/errors/error.h"
#include "internal/randgen/randgen.h"

namespace tessocli::corvmgr {
struct ScramShaCreds;
struct TesseraUser;
}  // namespace tessocli::corvmgr

namespace tessocli::atmcfg {

// Computes the SCRAM-SHA-256 and then the SCRAM-SHA-1 credentials of
// user.Username from the clear-text password, each with a new salt drawn from
// `source`, and sets user.ScramSha256Creds and user.ScramSha1Creds only when
// both succeeded; on failure the user is unchanged.
Status ConfigureScramCredentials(corvmgr::TesseraUser& user, std::string_view password,
                                 const randgen::ByteSource& source = randgen::SystemSource());

namespace scram {

// The mechanism labels of the two credential sets; the SHA-1 set goes by the
// server's older name.
inline constexpr std::string_view kSha256Mechanism = "SCRAM-SHA-256";
inline constexpr std::string_view kSha1Mechanism = "TESSERA-CR";

inline constexpr int kSha256Iterations = 15000;
inline constexpr int kSha1Iterations = 10000;

enum class Hash { kSha1, kSha256 };

// One credential set of `mechanism` (one of the labels above) from a salt in
// standard base64 whose bytes are 4 fewer than the hash's output, the user
// name and the clear-text password. For SCRAM-SHA-1 the password fed to the
// derivation is the lower-case hexadecimal MD5 of user + ":tesso:" + password.
Result<corvmgr::ScramShaCreds> NewScramShaCreds(std::string_view salt, std::string_view user,
                                                std::string_view password, std::string_view mechanism);

// ---- the derivation core (no salt-size rule, so published vectors apply) ----

// Hi(password, salt, iterations) of RFC 5802: PBKDF2-HMAC with one block of
// the hash's output size. Raw bytes.
Result<std::string> Hi(Hash hash, std::string_view password, std::string_view salt, int iterations);

// What the server stores of a SaltedPassword: StoredKey = H(HMAC(salted,
// "Client Key")) and ServerKey = HMAC(salted, "Server Key"). Raw bytes.
struct ServerKeys {
  std::string stored_key;
  std::string server_key;
};
Result<ServerKeys> DeriveServerKeys(Hash hash, std::string_view salted_password);

// The SASLprep profile of stringprep (RFC 4013), as for stored strings.
Result<std::string> SaslPrep(std::string_view text);

}  // namespace scram
}  // namespace tessocli::atmcfg
