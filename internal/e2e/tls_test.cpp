// Whom the program trusts over TLS, with a certificate authority made for the
// test: the CA file of the profile, verification skipped only for exactly
// "yes", and no credentials for a redirect from https to plain http.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "internal/clitest/run_cli.h"
#include "internal/clitest/fake_service.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::e2e::tls {
namespace {

namespace fs = std::filesystem;

using clitest::kProject;
// kClusters ends in "/" so that appending a cluster name gives its path; the same string names the
// redirect route and is checked against recorded request paths.
const std::string kClusters = std::string("/api/cirra/v1.5/groups/") + kProject + "/clusters/";

// These deleters let Key and Cert release their OpenSSL objects through the matching free calls
// when a unique_ptr goes out of scope.
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
  void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

// Issued keeps a certificate together with its private key, because an issuer's key must sign the
// certificates made under it.
struct Issued {
  Key key;
  Cert cert;
};

// A certificate for a new key, signed by issuer (itself when null) and
// carrying the extensions given as OpenSSL configuration values.
Issued Issue(const std::string& name, const Issued* issuer,
             const std::vector<std::pair<int, const char*>>& extensions) {
  Issued made{Key(EVP_EC_gen("P-256")), Cert(X509_new())};
  X509* cert = made.cert.get();
  // Version value 2 means X.509 v3, the version that can carry the extensions added below.
  X509_set_version(cert, 2);
  // The serial is a hash of the name masked to 31 bits, so it stays positive and fits in a long;
  // for example, the two authorities get different serials because their names differ.
  ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(std::hash<std::string>{}(name) & 0x7fffffff));
  // The certificate is valid from a minute ago until an hour ahead, so a small clock difference
  // does not reject it.
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, made.key.get());
  X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
  // With no issuer the certificate is self-signed: its issuer name is its own subject, and its own
  // key signs it.
  X509* issuer_cert = issuer != nullptr ? issuer->cert.get() : cert;
  X509_set_issuer_name(cert, X509_get_subject_name(issuer_cert));
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The context names the issuer before any extension is built, so "keyid" in NewServer can copy
  // the authority's subject key identifier, which NewAuthority adds as "hash".
  X509V3_set_ctx(&ctx, issuer_cert, cert, nullptr, nullptr, 0);
  for (auto [nid, value] : extensions) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  X509_sign(cert, issuer != nullptr ? issuer->key.get() : made.key.get(), EVP_sha256());
  return made;
}

Issued NewAuthority(const std::string& name) {
  return Issue(name, nullptr, {{NID_basic_constraints, "critical,CA:TRUE"},
                               {NID_key_usage, "critical,keyCertSign,cRLSign"},
                               {NID_subject_key_identifier, "hash"}});
}

Issued NewServer(const Issued& authority) {
  return Issue("127.0.0.1", &authority, {{NID_basic_constraints, "critical,CA:FALSE"},
                                         {NID_subject_alt_name, "IP:127.0.0.1"},
                                         {NID_key_usage, "critical,digitalSignature"},
                                         {NID_ext_key_usage, "serverAuth"},
                                         {NID_authority_key_identifier, "keyid"}});
}

void WriteCert(const fs::path& path, const Issued& issued) {
  FILE* file = std::fopen(path.c_str(), "w");
  PEM_write_X509(file, issued.cert.get());
  std::fclose(file);
}

void WriteKey(const fs::path& path, const Issued& issued) {
  FILE* file = std::fopen(path.c_str(), "w");
  // The key is written with no cipher, so the TLS service can load it without a passphrase.
  PEM_write_PrivateKey(file, issued.key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(file);
}

class TLSProgram : public testing::Test {
 protected:
  // Set up once for the whole suite: one authority, a server certificate it signs, and an
  // unrelated authority for the mismatch cases.
  static void SetUpTestSuite() {
    dir_ = new testsupport::TempDir("tessocli-tls");
    Issued authority = NewAuthority("Test Root CA");
    Issued server = NewServer(authority);
    WriteCert(dir_->File("ca.pem"), authority);
    WriteCert(dir_->File("other-ca.pem"), NewAuthority("Unrelated CA"));
    WriteCert(dir_->File("server.pem"), server);
    WriteKey(dir_->File("server.key"), server);

    plain_ = new clitest::FakeService();
    plain_->Answer({200, R"({"name":"moved"})"});

    tls_ = new clitest::FakeService({.cert_file = dir_->File("server.pem"), .key_file = dir_->File("server.key")});
    std::string plain_origin = plain_->BaseURL();
    // BaseURL ends in "/" and kClusters starts with one, so the trailing slash is dropped to avoid
    // a double slash in the Location.
    plain_origin.pop_back();
    // Only the "moved" path redirects, with a 307 to the plain origin; every other path gets the
    // 200 from Answer.
    tls_->On("GET", kClusters + "moved", {307, "", "", {{"Location", plain_origin + kClusters + "moved"}}});
    tls_->Answer({200, R"({"name":"c1"})"});
  }

  static void TearDownTestSuite() {
    // The services are deleted before the directory that holds their certificate and key files.
    delete tls_;
    delete plain_;
    delete dir_;
  }

  // Runs "cirra clusters describe <name>" with the profile's network settings.
  static clitest::CliResult Describe(const std::string& name, const std::string& ca_file, const std::string& skip) {
    std::string lines;
    // Only the settings that are given become profile lines, so an empty argument leaves the
    // program on its default behaviour.
    if (!ca_file.empty()) lines += "  corvane_ca_certificate = \"" + dir_->File(ca_file).string() + "\"\n";
    if (!skip.empty()) lines += "  corvane_skip_verify = \"" + skip + "\"\n";
    clitest::CliSandbox sandbox(tls_->BaseURL(), kProject, lines);
    // The json-path output prints only the name, so a successful run prints exactly "c1\n".
    return sandbox.Run({"cirra", "clusters", "describe", name, "-o", "json-path=$.name"});
  }

  static inline testsupport::TempDir* dir_;
  static inline clitest::FakeService* plain_;
  static inline clitest::FakeService* tls_;
};

TEST_F(TLSProgram, TrustComesFromTheCAFileOrAnExactYes) {
  struct Case {
    std::string ca_file;
    std::string skip;
    bool reaches;
  };
  const Case cases[] = {
      {"", "", false},  // the system's roots do not know the test's authority
      {"ca.pem", "", true},
      {"other-ca.pem", "", false},
      {"", "yes", true},
      {"", "Yes", false},
      {"", "true", false},
      {"", "1", false},
      {"other-ca.pem", "yes", false},  // a CA file is never bypassed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ca=" + c.ca_file + " skip=" + c.skip);
    clitest::CliResult result = Describe("c1", c.ca_file, c.skip);
    if (c.reaches) {
      EXPECT_EQ(result.exit_status, 0) << result.err;
      EXPECT_EQ(result.out, "c1\n");
    } else {
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_EQ(result.out, "");
      // A refused connection must name the certificate in its error, which separates a TLS failure
      // from other failures.
      EXPECT_NE(result.err.find("certificate"), std::string::npos) << result.err;
    }
  }
}

TEST_F(TLSProgram, ARedirectToPlainHTTPCarriesNoCredentials) {
  clitest::CliResult result = Describe("moved", "ca.pem", "");
  EXPECT_EQ(result.exit_status, 1) << result.out;  // the plain server's challenge goes unanswered

  // The https leg answered its challenge, so credentials were in use there.
  bool authenticated_over_tls = false;
  // tls_ is shared with the other test, so any recorded request for the "moved" path that carries
  // authorization is enough; only this test asks for it.
  for (const clitest::RecordedRequest& seen : tls_->AllRequests()) {
    authenticated_over_tls |= seen.path == kClusters + "moved" && !seen.authorization.empty();
  }
  EXPECT_TRUE(authenticated_over_tls);
  auto plain = plain_->AllRequests();
  ASSERT_FALSE(plain.empty()) << "the redirect was not followed";
  // Every request that reaches the plain server must be for the redirected path and carry no
  // Authorization header.
  for (const clitest::RecordedRequest& seen : plain) {
    EXPECT_EQ(seen.path, kClusters + "moved");
    EXPECT_EQ(seen.authorization, "");
  }
}

}  // namespace
}  // namespace tessocli::e2e::tls
