// SCRAM credentials: the derivation core against the published vectors, and
// the credential sets a new user gets.
#include "atmcfg/security.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cctype>
#include <span>
#include <string>
#include <vector>

#include "corvmgr/automation_records.h"

namespace tessocli::atmcfg::scram {
namespace {

// Lower-case hex, used to compare byte strings against the hex vectors and to build the SHA-1 fed
// password.
std::string Hex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

// Decodes independently of the code under test; EVP_DecodeBlock counts padding as zero bytes, so
// one byte is dropped per trailing '=', e.g. 24 characters with "==" give 18 then 16.
std::string FromBase64(std::string_view text) {
  std::string out(text.size(), '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  EXPECT_GE(n, 0) << text;
  out.resize(static_cast<std::size_t>(n) - (text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0));
  return out;
}

std::string ToBase64(std::string_view bytes) {
  // The extra byte gives room for the NUL that EVP_EncodeBlock writes after the text; the resize
  // then removes it.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

const EVP_MD* Md(Hash hash) { return hash == Hash::kSha256 ? EVP_sha256() : EVP_sha1(); }

// A direct OpenSSL HMAC so the server-side checks do not reuse the helpers they verify.
std::string TestHmac(Hash hash, std::string_view key, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  HMAC(Md(hash), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), out, &n);
  return std::string(reinterpret_cast<char*>(out), n);
}

std::string TestHash(const EVP_MD* md, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(data.data(), data.size(), out, &n, md, nullptr);
  return std::string(reinterpret_cast<char*>(out), n);
}

TEST(ScramCore, HiIsPbkdf2OfRfc6070) {
  struct Vector {
    std::string password, salt;
    int iterations;
    // Hi yields one block, 20 bytes for SHA-1, so longer published outputs are compared only over
    // their first 40 hex digits.
    std::string derived_prefix;  // RFC 6070's output, cut to at most one SHA-1 block
  };
  const std::vector<Vector> vectors = {
      {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a96"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const Vector& v : vectors) {
    auto derived = Hi(Hash::kSha1, v.password, v.salt, v.iterations);
    ASSERT_TRUE(derived) << derived.error().Message();
    EXPECT_EQ(Hex(*derived).substr(0, v.derived_prefix.size()), v.derived_prefix) << v.iterations;
  }
}

// The RFCs' example exchanges for user/pencil: the keys derived here must let
// a server verify the client's proof and produce the published signature.
TEST(ScramCore, DerivedKeysVerifyTheRfcExchanges) {
  struct Exchange {
    const char* name;
    Hash hash;
    std::string salt_b64;
    std::string auth_message;
    std::string client_proof_b64;
    std::string server_signature_b64;
  };
  const std::vector<Exchange> exchanges = {
      {"RFC 5802 SCRAM-SHA-1", Hash::kSha1, "QSXCR+Q6sek8bf92",
       "n=user,r=fyko+d2lbbFgONRv9qkxdawL,"
       "r=fyko+d2lbbFgONRv9qkxdawL3rfcNHYJY1ZVvWVs7j,s=QSXCR+Q6sek8bf92,i=4096,"
       "c=biws,r=fyko+d2lbbFgONRv9qkxdawL3rfcNHYJY1ZVvWVs7j",
       "v0X8v3Bz2T0CJGbJQyF0X+HI4Ts=", "rmF9pqV8S7suAoZWja4dJRkFsKQ="},
      {"RFC 7677 SCRAM-SHA-256", Hash::kSha256, "W22ZaJ0SNY7soEsUEjb6gQ==",
       "n=user,r=rOprNGfwEbeRWgbNEkqO,"
       "r=rOprNGfwEbeRWgbNEkqO%hvYDpWUa2RaTCAfuxFIlj)hNlF$k0,s=W22ZaJ0SNY7soEsUEjb6gQ==,i=4096,"
       "c=biws,r=rOprNGfwEbeRWgbNEkqO%hvYDpWUa2RaTCAfuxFIlj)hNlF$k0",
       "dHzbZapWIk4jUhN+Ute9ytag9zjfMHgsqmmiz7AndVQ=", "6rriTRBi23WpRR/wtup+mMhUZUn/dB5nLTJRsjl95G4="},
  };
  for (const Exchange& e : exchanges) {
    SCOPED_TRACE(e.name);
    // Salted password for the password "pencil" at 4096 iterations, the count the exchange's auth
    // message states.
    auto salted = Hi(e.hash, "pencil", FromBase64(e.salt_b64), 4096);
    ASSERT_TRUE(salted);
    auto keys = DeriveServerKeys(e.hash, *salted);
    ASSERT_TRUE(keys);
    // Server side: ClientKey = ClientProof XOR HMAC(StoredKey, AuthMessage), and H(ClientKey) == StoredKey.
    std::string client_key = FromBase64(e.client_proof_b64);
    // ClientSignature = HMAC(StoredKey, AuthMessage), computed as a server would from the stored
    // key alone.
    const std::string signature = TestHmac(e.hash, keys->stored_key, e.auth_message);
    ASSERT_EQ(client_key.size(), signature.size());
    // XOR of the proof with the signature recovers ClientKey; the sizes were checked equal just
    // before.
    for (std::size_t i = 0; i < client_key.size(); ++i) client_key[i] ^= signature[i];
    // The recovered ClientKey must hash to StoredKey, which only holds if DeriveServerKeys matches
    // the exchange.
    EXPECT_EQ(Hex(TestHash(Md(e.hash), client_key)), Hex(keys->stored_key));
    // ServerSignature = HMAC(ServerKey, AuthMessage) must equal the published final server message
    // value.
    EXPECT_EQ(ToBase64(TestHmac(e.hash, keys->server_key, e.auth_message)), e.server_signature_b64);
  }
}

TEST(ScramCore, SaslPrepMapsAndRefuses) {
  EXPECT_EQ(SaslPrep("pass\xC2\xA0word").value(), "pass word");  // no-break space to space
  EXPECT_EQ(SaslPrep("I\xC2\xADX").value(), "IX");                // soft hyphen mapped to nothing
  EXPECT_FALSE(SaslPrep("bell\x07"));                             // control character
  EXPECT_FALSE(SaslPrep(std::string("nul\0", 4)));
}

// A source of fixed bytes: every byte is 'A', so a salt is all "A"s.
Status FixedBytes(std::span<unsigned char> buffer) {
  // With every byte 'A', the salt step always succeeds, so a failure can only come from a later
  // step.
  for (auto& b : buffer) b = 'A';
  return Ok();
}

// What a server does with the stored set: recompute from salt, count and the password fed to it.
void ExpectRecomputes(const corvmgr::ScramShaCreds& creds, Hash hash, std::string_view fed_password) {
  auto salted = Hi(hash, fed_password, FromBase64(creds.Salt), static_cast<int>(creds.IterationCount));
  ASSERT_TRUE(salted);
  const std::string client_key = TestHmac(hash, *salted, "Client Key");
  EXPECT_EQ(creds.StoredKey, ToBase64(TestHash(Md(hash), client_key)));
  EXPECT_EQ(creds.ServerKey, ToBase64(TestHmac(hash, *salted, "Server Key")));
}

TEST(ScramCredentials, BothSetsHaveTheirCountsSaltsAndKeys) {
  corvmgr::TesseraUser user{.Username = "alice"};
  ASSERT_TRUE(ConfigureScramCredentials(user, "s3cret"));
  ASSERT_TRUE(user.ScramSha256Creds && user.ScramSha1Creds);
  const auto& sha256 = *user.ScramSha256Creds;
  const auto& sha1 = *user.ScramSha1Creds;
  EXPECT_EQ(sha256.IterationCount, 15000);
  EXPECT_EQ(sha1.IterationCount, 10000);
  // Salts are base64 of 28 and 16 bytes (digest size less 4), giving 40 and 24 characters.
  EXPECT_EQ(sha256.Salt.size(), 40u);
  EXPECT_EQ(sha1.Salt.size(), 24u);
  // Keys are base64 of 32-byte and 20-byte values, giving 44 and 28 characters.
  EXPECT_EQ(sha256.StoredKey.size(), 44u);
  EXPECT_EQ(sha256.ServerKey.size(), 44u);
  EXPECT_EQ(sha1.StoredKey.size(), 28u);
  EXPECT_EQ(sha1.ServerKey.size(), 28u);
  // Every salt byte is a base64 alphabet character.
  for (const auto* creds : {&sha256, &sha1}) {
    // GenerateSalt uses random base64 characters as the salt bytes, so decoded salts hold only
    // that alphabet.
    for (char c : FromBase64(creds->Salt)) {
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/');
    }
  }
  ExpectRecomputes(sha256, Hash::kSha256, "s3cret");
  // The SHA-1 set is derived from the MD5 hex of user + ":tesso:" + password, not from the
  // password.
  ExpectRecomputes(sha1, Hash::kSha1, Hex(TestHash(EVP_md5(), "alice:tesso:s3cret")));
  // The clear-text password fields of the user are not filled in.
  EXPECT_TRUE(user.Password.empty());
  EXPECT_TRUE(user.InitPassword.empty());
}

TEST(ScramCredentials, EachCallDrawsNewSalts) {
  // Both calls use the default system source, so with the same name and password only the salts
  // differ.
  corvmgr::TesseraUser first{.Username = "alice"}, second{.Username = "alice"};
  ASSERT_TRUE(ConfigureScramCredentials(first, "same"));
  ASSERT_TRUE(ConfigureScramCredentials(second, "same"));
  EXPECT_NE(first.ScramSha256Creds->Salt, second.ScramSha256Creds->Salt);
  EXPECT_NE(first.ScramSha1Creds->Salt, second.ScramSha1Creds->Salt);
  // A different salt alone is enough to change the derived keys.
  EXPECT_NE(first.ScramSha256Creds->StoredKey, second.ScramSha256Creds->StoredKey);
}

TEST(ScramCredentials, SaslPrepMappedPasswordsGiveTheSameKeys) {
  // 28 bytes is the salt length the SHA-256 size rule demands.
  const std::string salt = ToBase64(std::string(28, 'A'));
  auto plain = NewScramShaCreds(salt, "u", "pass word", kSha256Mechanism);
  auto mapped = NewScramShaCreds(salt, "u", "pass\xC2\xA0word", kSha256Mechanism);
  ASSERT_TRUE(plain && mapped);
  EXPECT_EQ(plain->StoredKey, mapped->StoredKey);
  EXPECT_EQ(plain->ServerKey, mapped->ServerKey);
}

TEST(ScramCredentials, Failures) {
  // A 16-byte salt fits SHA-1; passed to SHA-256 it trips the 28-byte rule.
  const std::string sha1_salt = ToBase64(std::string(16, 'A'));
  struct Failure {
    const char* name;
    Result<corvmgr::ScramShaCreds> got;
    std::string message;
  };
  const std::vector<Failure> failures = {
      {"unknown label", NewScramShaCreds(sha1_salt, "u", "p", "PLAIN"), "unrecognized SCRAM-SHA format PLAIN"},
      {"salt of the other hash", NewScramShaCreds(sha1_salt, "u", "p", kSha256Mechanism),
       "error generating SCRAM-SHA keys: error generating secrets: error generating salted password: "
       "error running hmacIteration: salt should have a size of 28 bytes, but instead has a size of 16 bytes"},
      {"salt not base64", NewScramShaCreds("@@@@", "u", "p", kSha1Mechanism),
       "error generating SCRAM-SHA keys: error decoding salt: illegal base64 data"},
  };
  for (const Failure& f : failures) {
    ASSERT_FALSE(f.got) << f.name;
    EXPECT_EQ(f.got.error().Message(), f.message) << f.name;
  }
}

TEST(ScramCredentials, AFailureLeavesTheUserUnchanged) {
  corvmgr::TesseraUser user{.Username = "alice"};
  const std::string prefix =
      "error generating scramSha256 creds: error generating SCRAM-SHA keys: error generating secrets: "
      "error generating salted password: error SASLprep'ing password: ";
  // The bell character is a control character SaslPrep refuses, so the SHA-256 set fails after its
  // salt was drawn.
  auto refused = ConfigureScramCredentials(user, "bell\x07", FixedBytes);
  ASSERT_FALSE(refused);
  EXPECT_TRUE(refused.error().Message().starts_with(prefix)) << refused.error().Message();
  // The stringprep library's own reason follows the prefix; only its presence is checked.
  EXPECT_GT(refused.error().Message().size(), prefix.size());

  // A source that always fails makes the very first salt draw fail, before any derivation.
  const randgen::ByteSource broken = [](std::span<unsigned char>) -> Status { return Fail(Error("no entropy")); };
  auto no_salt = ConfigureScramCredentials(user, "fine", broken);
  ASSERT_FALSE(no_salt);
  EXPECT_EQ(no_salt.error().Message(), "error generating scramSha256 salt: no entropy");
  // Both sets stay empty after each failed call.
  EXPECT_FALSE(user.ScramSha256Creds);
  EXPECT_FALSE(user.ScramSha1Creds);
}

}  // namespace
}  // namespace tessocli::atmcfg::scram
