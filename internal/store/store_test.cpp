/*
 * Tests store building and routing against local HTTP services that answer canned replies and
 * record each request. Each test builds stores from a FakeProfile through the presets. It then
 * checks which API client was made, the user agent and paths of the requests sent, and which build
 * step's error wins. The TLS suite makes self-signed certificates with OpenSSL once and serves one
 * of them. It checks that trust comes only from the CA file or an exact "yes", and that one
 * store's choice never changes another's.
 */
#include "internal/store/store.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "corvmgr/client.h"
#include "internal/clitest/fake_service.h"
#include "internal/config/profile.h"
#include "internal/storetest/whole_store_keys.h"
#include "internal/testsupport/temp_dir.h"
#include "internal/version/version.h"
#include "tesseracirra/client.h"
#include "corvmgr/projects_records.h"
#include "tesseracirra/clusters_records.h"
#include "tesseracirra/organizations_records.h"
#include "tesseracirra/response.h"

namespace tessocli::store {
namespace {

// Each getter returns a plain field, so a case sets only what it needs; an unset field is the
// empty string, which the presets treat as absent.
struct FakeProfile : config::AuthenticatedConfig, config::ManifestGetter {
  std::string service, publicKey, privateKey, url, ca, skip, manifest;
  std::string Service() const override { return service; }
  std::string PublicAPIKey() const override { return publicKey; }
  std::string PrivateAPIKey() const override { return privateKey; }
  std::string CorvaneURL() const override { return url; }
  std::string CorvaneCACertificate() const override { return ca; }
  std::string CorvaneSkipVerify() const override { return skip; }
  std::string CorvaneVersionManifestURL() const override { return manifest; }
};

const WholeStoreKey kKey = storetest::WholeStoreKeys::Key();

// The prefix that every request's agent starts with; each client adds its own token after a space.
std::string ProgramAgent() {
  return fmt::format("tessocli/{} ({};{})", version::Version(), version::OS(), version::Arch());
}

TEST(StoreNew, EachServiceReachesItsRootWithTheProgramsUserAgent) {
  clitest::FakeService server(clitest::kNoAuth);
  // Both lookups read this one reply: its header gives the service version and its body the IP
  // answer.
  server.Answer({200, R"({"currentIpv4Address":"203.0.113.7"})", "application/json",
                 {{"X-Tessera-Service-Version", "gitHash=abc; versionString=v1"}}});
  // A base with a path shows that requests are joined under it: the version lookup goes to
  // /root/api/private/unauth/version.
  std::string base = server.BaseURL() + "root/";

  struct Case {
    std::string service;
    std::string token;
    bool cloud;
  };
  // Cloud clients add the library's default agent token, and manager clients add "corvmgr".
  for (const Case& c : {Case{"cloud", tesseracirra::DefaultUserAgent(), true},
                        Case{"cloudgov", tesseracirra::DefaultUserAgent(), true}, Case{"corvane", "corvmgr", false},
                        Case{"ambrel", "corvmgr", false}}) {
    // The server keeps every request across cases, so only those sent after this count belong to
    // the case.
    const size_t before = server.Requests().size();
    FakeProfile profile;
    profile.service = c.service;
    profile.url = base;
    auto store = New(kKey, {AuthenticatedPreset(profile), WithContext(Context::Background())});
    ASSERT_TRUE(store) << store.error().Message();
    EXPECT_EQ((*store)->cloud() != nullptr, c.cloud);
    EXPECT_EQ((*store)->manager() != nullptr, !c.cloud);

    auto version = (*store)->ServiceVersion();
    ASSERT_TRUE(version) << version.error().Message();
    // Parsed from the versionString part of the header, for both client kinds.
    EXPECT_EQ((*version)->Version, "v1");
    auto ip = (*store)->IPInfo();
    if (c.cloud) {
      ASSERT_TRUE(ip);
      EXPECT_EQ(ip->CurrentIPv4Address, "203.0.113.7");
    } else {
      ASSERT_FALSE(ip);
      // The manager store's refusal is the shared unsupported-service error, wrapped with the
      // service value.
      EXPECT_TRUE(ip.error().Is(errUnsupportedService()));
      EXPECT_EQ(ip.error().Message(), "unsupported service: " + c.service);
    }
    auto sent = server.Requests();
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_FALSE(sent.empty());
    for (const auto& request : sent) EXPECT_EQ(request.user_agent, ProgramAgent() + " " + c.token);
    EXPECT_EQ(sent.front().path, "/root/api/private/unauth/version");
  }
}

TEST(StoreRouting, OrganizationsAndProjectsUseTheServicesRoot) {
  clitest::FakeService fake(clitest::kNoAuth);
  auto page = [](std::string name) -> clitest::CannedReply {
    return {200, R"({"links":[{"rel":"self","href":"x"}],"results":[{"id":"5e2211c17a3e5a48f5497de3","name":")" +
                     name + R"("}],"totalCount":1})"};
  };
  // Each route answers a different name, so the name returned shows which root and path served the
  // call.
  fake.On("GET", "/api/cirra/v1.0/orgs", page("cloud org"));
  fake.On("GET", "/api/cirra/v1.0/groups", page("cloud project"));
  fake.On("GET", "/api/public/v1.0/orgs", page("manager org"));
  fake.On("GET", "/api/public/v1.0/groups", page("manager project"));
  // The org id "o/1" is escaped as one path segment.
  fake.On("GET", "/api/public/v1.0/orgs/o%2F1/groups", page("org project"));
  std::string base = fake.BaseURL();

  struct Case {
    std::string service;
    std::string org, project;
    std::vector<std::string> targets;
  };
  // Cloud cases list two targets because GetOrgProjects is refused for them before sending. The
  // query shows Name "a b" as a+b and PageNum as pageNum=2, while Projects with no options sends
  // no query.
  const Case cases[] = {
      {"cloud", "cloud org", "cloud project", {"/api/cirra/v1.0/orgs?name=a+b&pageNum=2", "/api/cirra/v1.0/groups"}},
      {"cloudgov", "cloud org", "cloud project", {"/api/cirra/v1.0/orgs?name=a+b&pageNum=2", "/api/cirra/v1.0/groups"}},
      {"corvane", "manager org", "manager project",
       {"/api/public/v1.0/orgs?name=a+b&pageNum=2", "/api/public/v1.0/groups", "/api/public/v1.0/orgs/o%2F1/groups"}},
      {"ambrel", "manager org", "manager project",
       {"/api/public/v1.0/orgs?name=a+b&pageNum=2", "/api/public/v1.0/groups", "/api/public/v1.0/orgs/o%2F1/groups"}},
  };
  for (const Case& c : cases) {
    const size_t before = fake.Requests().size();
    FakeProfile profile;
    profile.service = c.service;
    profile.url = base;
    auto store = New(kKey, {AuthenticatedPreset(profile)}).value();
    tesseracirra::OrganizationsListOptions options{.Name = "a b", .ListOptions = {.PageNum = 2}};
    auto orgs = store->Organizations(&options);
    ASSERT_TRUE(orgs) << orgs.error().Message();
    EXPECT_EQ(orgs->Results.at(0)->Name, c.org);
    auto projects = store->Projects(nullptr);
    ASSERT_TRUE(projects) << projects.error().Message();
    // Projects answers a variant of cloud or manager pages; visit reads the first name from
    // either.
    std::string name = std::visit([](const auto& p) { return p.Results.at(0)->Name; }, *projects);
    EXPECT_EQ(name, c.project);
    EXPECT_EQ(std::holds_alternative<corvmgr::Projects>(*projects), c.service == "corvane" || c.service == "ambrel");
    auto org_projects = store->GetOrgProjects("o/1", nullptr);
    // Three targets mark a manager case, the only kind that answers org projects.
    if (c.targets.size() == 3) {
      ASSERT_TRUE(org_projects) << org_projects.error().Message();
      EXPECT_EQ(std::get<corvmgr::Projects>(*org_projects).Results.at(0)->Name, "org project");
    } else {
      EXPECT_EQ(org_projects.error().Message(), "unsupported service: " + c.service);
    }
    std::vector<std::string> targets;
    for (const auto& request : fake.Requests()) targets.push_back(request.target);
    targets.erase(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(targets, c.targets) << c.service;
  }
}

TEST(StoreNew, CredentialsOnlyWithBothKeys) {
  // This server asks for SHA-256 digest authentication without qop.
  clitest::FakeService server({.digest = clitest::DigestAuth{.algorithm = "SHA-256", .qop = false}});
  server.Answer({200, R"({"currentIpv4Address":"198.51.100.1"})"});
  std::string base = server.BaseURL();
  struct Case {
    std::string publicKey, privateKey;
    std::size_t sends;
    std::string address;
  };
  const std::string pub = clitest::FakeService::kPublicKey, priv = clitest::FakeService::kPrivateKey;
  // With both keys the first request is challenged and a second one succeeds. With either key
  // missing there is a single request without credentials, and IPAddress gives an empty string.
  for (const Case& c : {Case{pub, priv, 2, "198.51.100.1"}, Case{pub, "", 1, ""}, Case{"", priv, 1, ""}}) {
    const size_t before = server.AllRequests().size();
    FakeProfile profile;
    profile.service = "cloud";
    profile.url = base;
    profile.publicKey = c.publicKey;
    profile.privateKey = c.privateKey;
    EXPECT_EQ(IPAddress(profile), c.address) << c.publicKey << "/" << c.privateKey;
    auto sent = server.AllRequests();
    ASSERT_EQ(sent.size() - before, c.sends);
    // The first request of every case carries no Authorization header, even when keys are set.
    EXPECT_EQ(sent[before].authorization, "");
  }
}

// A store is refused for its CA file, then for its service, then for a base
// whose authority cannot be taken apart; a base no request can use otherwise
// is kept as written, and each request on it refused.
TEST(StoreNew, ServiceValuesAndBaseURLs) {
  struct Case {
    std::string service, url;
    std::string error;  // empty: built
    std::string base;
    std::string refused_request = "";  // what a request on the built store fails with, when it must fail
    std::string ca = "";
  };
  const std::string missing_ca = "/nonexistent/ca.pem";
  // The first two service values fail on their name, since matching is exact. "bogus" and a bad
  // port, each with a missing CA file, both fail on the file, which is read first. An unclosed
  // bracket, a space in the password and a bad escape are refused while the client is made, with
  // the password masked as ***. The later bases are kept as written, and each request on them
  // fails with the parse error shown.
  const Case cases[] = {
      {"", "", "unsupported service: ", ""},
      {"Cloud", "", "unsupported service: Cloud", ""},
      {"bogus", "", "open " + missing_ca + ": No such file or directory", "", "", missing_ca},
      {"cloud", "http://h:99999/", "open " + missing_ca + ": No such file or directory", "", "", missing_ca},
      {"cloud", "", "", std::string(tesseracirra::kDefaultBaseURL)},
      {"cloudgov", "", "", std::string(kCloudGovServiceURL)},
      {"cloudgov", "https://own.example/", "", "https://own.example/"},
      {"corvane", "", "", std::string(tesseracirra::kDefaultBaseURL)},
      {"ambrel", "http://[::1", "parse", ""},
      {"corvane", "http://u:S3 cR3t@h/", R"(parse "http://u:***@h/": its user or password holds a character)", ""},
      {"cloud", "http://h%zz:99999/", R"(parse "http://h%zz:99999/": invalid URL escape "%zz")", ""},
      {"cloud", "http://h:99999/", "", "http://h:99999/",
       R"(parse "http://h:99999/": invalid port ":99999" after host)"},
      {"cloudgov", "http://h!x/", "", "http://h!x/", R"(parse "http://h!x/": invalid character "!" in host name)"},
      {"corvane", "http://u:S3cR3t@hö/", "", "http://u:S3cR3t@hö/",
       R"(parse "http://u:***@hö/": invalid character "ö" in host name: )"
       R"(write a name in another script in its ASCII form ("xn--..."))"},
      {"ambrel", "http://h/ x/", "", "http://h/ x/", R"(parse "http://h/ x/": invalid character " " in path)"},
      {"ambrel", "http://[::g]:99999/", "", "http://[::g]:99999/",
       R"(parse "http://[::g]:99999/": invalid IPv6 address "[::g]" in host)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service + " " + c.url);
    FakeProfile profile;
    profile.service = c.service;
    profile.url = c.url;
    profile.ca = c.ca;
    auto store = New(kKey, {UnauthenticatedPreset(profile)});
    if (!c.error.empty()) {
      ASSERT_FALSE(store) << c.service;
      EXPECT_TRUE(store.error().Message().starts_with(c.error)) << store.error().Message();
      // KnownService's error has the unsupported-service text but is not the shared error value,
      // so Is stays false for every build failure here.
      EXPECT_FALSE(store.error().Is(errUnsupportedService()));
      // No part of the password used in the cases appears in any build error.
      for (const char* part : {"S3c", "R3t"}) EXPECT_EQ(store.error().Message().find(part), std::string::npos);
      continue;
    }
    ASSERT_TRUE(store) << c.service << ": " << store.error().Message();
    // Both client kinds derive from ClientCore, which is how the test reads the base URL of
    // either.
    auto* core = (*store)->cloud() ? static_cast<tesseracirra::ClientCore*>((*store)->cloud())
                                   : static_cast<tesseracirra::ClientCore*>((*store)->manager());
    EXPECT_EQ(core->BaseURLText(), c.base) << c.service;
    if (c.refused_request.empty()) continue;
    // The version lookup is the request tried on a base that was kept but cannot be used.
    auto version = (*store)->ServiceVersion();
    ASSERT_FALSE(version);
    EXPECT_EQ(version.error().Message(), c.refused_request);
  }
}

TEST(StoreNew, VersionManifestStoreIsForCorvaneOnly) {
  FakeProfile profile;
  // Each non-corvane service, including an empty one, is refused with the shared error wrapped
  // around its value.
  for (std::string service : {"ambrel", "cloud", ""}) {
    profile.service = service;
    auto store = NewVersionManifest(kKey, Context::Background(), profile);
    ASSERT_FALSE(store);
    EXPECT_TRUE(store.error().Is(errUnsupportedService()));
    EXPECT_EQ(store.error().Message(), "unsupported service: " + service);
  }
  profile.service = "corvane";
  EXPECT_EQ(NewVersionManifest(kKey, Context::Background(), profile).value()->manager()->BaseURLText(),
            kVersionManifestURL);
  profile.manifest = "https://mirror.example/";
  EXPECT_EQ(NewVersionManifest(kKey, Context::Background(), profile).value()->manager()->BaseURLText(),
            "https://mirror.example/");
  // An address no request can use is refused by the lookup, not by the store.
  profile.manifest = "http://h:99999/";
  EXPECT_EQ(NewVersionManifest(kKey, Context::Background(), profile).value()->manager()->BaseURLText(),
            "http://h:99999/");
}

// A self-signed certificate for 127.0.0.1, made for the test.
struct Certificate {
  std::string cert_path, key_path;
};

Certificate MakeCertificate(const std::filesystem::path& dir, const std::string& name) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  X509_set_version(cert, 2);
  // The serial comes from the name's hash, masked to 31 bits so it stays positive.
  ASN1_INTEGER_set(X509_get_serialNumber(cert), std::hash<std::string>{}(name) & 0x7fffffff);
  // Valid from a minute before creation to an hour after.
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* subject = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.c_str()), -1,
                             -1, 0);
  X509_set_issuer_name(cert, subject);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // Issuer and subject are the same certificate, so extensions are built as for a self-signed one.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  X509_sign(cert, key, EVP_sha256());
  Certificate out{(dir / (name + ".pem")).string(), (dir / (name + ".key")).string()};
  FILE* f = std::fopen(out.cert_path.c_str(), "w");
  // An extra PEM block sits before the certificate: the CA file still loads with it, as the
  // "server" case below reaches the service.
  std::fputs("-----BEGIN NOTE-----\nbm90IGEgY2VydGlmaWNhdGU=\n-----END NOTE-----\n", f);  // skipped block
  PEM_write_X509(f, cert);
  std::fclose(f);
  f = std::fopen(out.key_path.c_str(), "w");
  PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(f);
  X509_free(cert);
  EVP_PKEY_free(key);
  return out;
}

class TLSStoreTest : public ::testing::Test {
 protected:
  // One server and two certificates serve the whole suite; the statics are freed in
  // TearDownTestSuite.
  static void SetUpTestSuite() {
    dir_ = new testsupport::TempDir("store-tls");
    server_cert_ = new Certificate(MakeCertificate(dir_->path(), "server"));
    other_cert_ = new Certificate(MakeCertificate(dir_->path(), "other"));
    // The server presents the server certificate and asks for no digest authentication.
    fake_ = new clitest::FakeService(
        {.digest = std::nullopt, .cert_file = server_cert_->cert_path, .key_file = server_cert_->key_path});
    fake_->On("GET", "/api/private/unauth/version",
              {200, "", "application/json", {{"X-Tessera-Service-Version", "gitHash=tls; versionString=v2"}}});
    base_ = new std::string(fake_->BaseURL());
  }
  static void TearDownTestSuite() {
    // The server is stopped before the directory holding its certificate files is removed.
    delete fake_;
    delete dir_;
    delete server_cert_;
    delete other_cert_;
    delete base_;
  }

  static Result<std::shared_ptr<Store>> StoreFor(const std::string& ca, const std::string& skip) {
    FakeProfile profile;
    profile.service = "corvane";
    profile.url = *base_;
    profile.ca = ca;
    profile.skip = skip;
    return New(kKey, {AuthenticatedPreset(profile)});
  }

  // True only when the version lookup succeeds, which needs the TLS handshake to pass.
  static bool Reaches(const std::shared_ptr<Store>& store) { return store->ServiceVersion().has_value(); }

  static inline testsupport::TempDir* dir_;
  static inline Certificate* server_cert_;
  static inline Certificate* other_cert_;
  static inline clitest::FakeService* fake_;
  static inline std::string* base_;
};

TEST_F(TLSStoreTest, TrustComesFromTheCAFileOrAnExactYes) {
  struct Case {
    std::string ca;  // "server", "other" or none
    std::string skip;
    bool reaches;
  };
  // Only an exact "yes" skips verification, and a CA file that did not sign the server's
  // certificate fails even with "yes".
  const Case cases[] = {
      {"", "", false},          {"", "Yes", false},      {"", "true", false},
      {"", "yes", true},        {"server", "", true},    {"other", "", false},
      {"other", "yes", false},  // a CA file wins over skip-verify
  };
  for (const Case& c : cases) {
    std::string ca = c.ca == "server" ? server_cert_->cert_path : c.ca == "other" ? other_cert_->cert_path : "";
    auto store = StoreFor(ca, c.skip);
    ASSERT_TRUE(store) << store.error().Message();
    EXPECT_EQ(Reaches(*store), c.reaches) << "ca=" << c.ca << " skip=" << c.skip;
  }
  // A missing CA file stops the build with the open error, and no store is made.
  auto missing = StoreFor(dir_->File("missing.pem").string(), "");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().Message(), "open " + dir_->File("missing.pem").string() + ": No such file or directory");
  // A link to a device that never ends is refused unread.
  const std::filesystem::path zero = dir_->File("zero.pem");
  // /dev/zero never ends; the store refuses the link as not a regular file without reading it.
  std::filesystem::create_symlink("/dev/zero", zero);
  auto endless = StoreFor(zero.string(), "");
  ASSERT_FALSE(endless);
  EXPECT_EQ(endless.error().Message(), "read " + zero.string() + ": not a regular file");
}

// The skipping store is built after the verifying one and still leaves it verifying, and the
// manifest store on the default client verifies too.
TEST_F(TLSStoreTest, ALaterKeylessStoreNeverTurnsVerificationOffForOthers) {
  auto verifying = StoreFor("", "").value();
  auto skipping = StoreFor("", "yes").value();
  EXPECT_TRUE(Reaches(skipping));
  EXPECT_FALSE(Reaches(verifying));

  FakeProfile profile;
  profile.service = "corvane";
  profile.manifest = *base_;
  auto manifest = NewVersionManifest(kKey, Context::Background(), profile).value();
  EXPECT_FALSE(Reaches(manifest));
}

}  // namespace
}  // namespace tessocli::store
