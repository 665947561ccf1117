// The manager `dbusers` commands run as the built program against a fake
// management server that demands digest authentication: each reads the
// project's automation configuration, create and delete write it back whole
// with exactly their change, and the created user's SCRAM credentials verify
// against a recomputation from the sent salt and the password.
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <nlohmann/json.hpp>

#include "internal/clitest/automation_doc.h"
#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

// Both the GET and the PUT of the automation configuration use this one path. The notice printed
// after a successful write carries a mark in place of the server address.
const std::string kConfigPath = AutomationConfigPath(kProject);
const std::string kChanged = ChangesNotice(kProject);

// A stored user as JSON text, with one read role on its own database and only SCRAM-SHA-1. The
// JSON list case parses it into ordered_json, which keeps these keys in the written order.
std::string User(const std::string& name, const std::string& db) {
  return R"({"authenticationRestrictions":[],"db":")" + db + R"(","mechanisms":["SCRAM-SHA-1"],)"
         R"("roles":[{"role":"read","db":")" + db + R"("}],"user":")" + name + R"("})";
}
const std::string kAliceAdmin = User("alice", "admin");
const std::string kAliceReporting = User("alice", "reporting");
const std::string kBob = User("bob", "admin");

// The whole automation document whose usersWanted holds the given comma-joined users; an empty
// string gives no users.
std::string Doc(const std::string& users) { return AutomationDoc{.users = users}.Text(); }

std::vector<std::string> Corvane(std::vector<std::string> args) { return Under("corvane", std::move(args)); }
std::vector<std::string> Ambrel(std::vector<std::string> args) { return Under("ambrel", std::move(args)); }

// A Route is what the fake answers, and a Sent is what a case expects it to receive: a read of the
// document, or a write whose body holds exactly the given users.
Route ReadDoc(const std::string& users) { return ReadsAutomation(kProject, {.users = users}); }
const Route kWrite = WritesAutomation(kProject);
const Sent kRead = AutomationRead(kProject);
Sent Wrote(const std::string& users) { return AutomationWritten(kProject, {.users = users}); }

// A delete without --force reads its answer from stdin before any request, so a declined question
// leaves both lists empty.
TEST(ManagerDbUsers, ListAndDeleteReadAndWriteTheDocument) {
  // This is alice on admin and alice on reporting. The default --authDB of admin removes only the
  // first; --authDB reporting removes only the second.
  const std::string two = kAliceAdmin + "," + kAliceReporting;
  const std::vector<Case> cases = {
      {"list", Corvane({"dbusers", "list"}), {ReadDoc(two + "," + kBob)}, {kRead},
       "USERNAME   DATABASE\nalice      admin\nalice      reporting\nbob        admin\n"},
      {"list without users prints the heading", Ambrel({"dbuser", "ls"}), {ReadDoc("")}, {kRead},
       "USERNAME   DATABASE\n"},
      {"list as JSON", Corvane({"dbusers", "list", "-o", "json"}), {ReadDoc(kBob)}, {kRead},
       nlohmann::ordered_json::parse("[" + kBob + "]").dump(2) + "\n"},
      {"delete removes only the user on the default database", Corvane({"dbusers", "rm", "alice", "--force"}),
       {ReadDoc(two), kWrite}, {kRead, Wrote(kAliceReporting)}, kChanged},
      {"delete on another database", Ambrel({"databaseUsers", "delete", "alice", "--authDB", "reporting", "--force"}),
       {ReadDoc(two + "," + kBob), kWrite}, {kRead, Wrote(kAliceAdmin + "," + kBob)}, kChanged},
      {"delete of a missing user writes nothing", Corvane({"dbusers", "delete", "carol", "--force"}),
       {ReadDoc(two)}, {kRead}, "", 1, "Error: user 'carol' not found for 'admin'\n"},
      {"declined delete sends nothing", Corvane({"dbusers", "delete", "alice"}), {}, {},
       "? Are you sure you want to delete: alice (y/N) \nDB user not deleted\n", 0, "", "n\n"},
      {"confirmed delete", Corvane({"dbusers", "delete", "bob"}), {ReadDoc(kBob), kWrite}, {kRead, Wrote("")},
       "? Are you sure you want to delete: bob (y/N) \n" + kChanged, 0, "", "y\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

// A 409 from the PUT fails the command after exactly two requests: exit 1, no change notice on
// stdout, and the status in stderr.
TEST(ManagerDbUsers, AFailedWritePrintsNoNotice) {
  FakeService fake;
  fake.On("GET", kConfigPath, {200, Doc(kBob)});
  fake.On("PUT", kConfigPath, {409, R"({"error":409,"detail":"conflict","reason":"Conflict"})"});
  CliSandbox sandbox(fake.BaseURL(), kProject);
  CliResult result = sandbox.Run(Corvane({"dbusers", "delete", "bob", "--force"}));
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("409"), std::string::npos) << result.err;
  EXPECT_EQ(fake.Requests().size(), 2u);
}

// ---- create: the credentials recomputed here, independently of the program ----

std::string Base64Decode(const std::string& text) {
  // EVP_DecodeBlock counts each '=' as a zero byte, so the padding count is taken off. For
  // example, 24 characters ending in '==' decode to 18 bytes, trimmed to 16.
  std::string out(text.size(), '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // The marker string fails the salt size check in ExpectCredentials.
  if (n < 0) return "<not base64>";
  out.resize(static_cast<std::size_t>(n) - (text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0));
  return out;
}

std::string Base64Encode(const std::string& bytes) {
  // The buffer has four characters per started three bytes, plus one for the NUL that
  // EVP_EncodeBlock writes. For 32 bytes that is 44 + 1, and the resize drops the NUL.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

// Returns the raw digest bytes; n receives their count, 20 for SHA-1 and 32 for SHA-256.
std::string Digest(const EVP_MD* md, const std::string& data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(data.data(), data.size(), out, &n, md, nullptr);
  return std::string(reinterpret_cast<char*>(out), n);
}

std::string Hmac(const EVP_MD* md, const std::string& key, const std::string& data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  HMAC(md, key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), out, &n);
  return std::string(reinterpret_cast<char*>(out), n);
}

// Lowercase hex, high nibble first, so the 16 MD5 bytes give 32 characters.
std::string Md5Hex(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char b : Digest(EVP_md5(), text)) {
    hex += kHex[b >> 4];
    hex += kHex[b & 15];
  }
  return hex;
}

// key labels failures, md is the mechanism's hash, iterations is the count the stored set must
// carry, and salt_bytes is the decoded salt length.
struct Expected {
  const char* key;
  const EVP_MD* md;
  int iterations;
  std::size_t salt_bytes;
};

// The stored set recomputed by RFC 5802 from the sent salt and count and the password fed to the hash.
void ExpectCredentials(const nlohmann::json& creds, const Expected& want, const std::string& fed_password) {
  SCOPED_TRACE(want.key);
  ASSERT_TRUE(creds.is_object()) << creds;
  EXPECT_EQ(creds["iterationCount"], want.iterations);
  const std::string salt = Base64Decode(creds["salt"]);
  // A wrong salt length stops this set's check before any key is recomputed.
  ASSERT_EQ(salt.size(), want.salt_bytes);
  // The salted password is as long as the digest: 32 bytes for SHA-256, 20 for SHA-1.
  std::string salted(static_cast<std::size_t>(EVP_MD_get_size(want.md)), '\0');
  PKCS5_PBKDF2_HMAC(fed_password.data(), static_cast<int>(fed_password.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), want.iterations,
                    want.md, static_cast<int>(salted.size()), reinterpret_cast<unsigned char*>(salted.data()));
  // storedKey is the hash of HMAC(salted, "Client Key") and serverKey is HMAC(salted, "Server
  // Key"); both are compared as base64 text.
  EXPECT_EQ(creds["storedKey"], Base64Encode(Digest(want.md, Hmac(want.md, salted, "Client Key"))));
  EXPECT_EQ(creds["serverKey"], Base64Encode(Hmac(want.md, salted, "Server Key")));
}

struct CreateRun {
  CliResult result;
  std::vector<RecordedRequest> requests;
  std::string base_url;
};

// Every create run reads a document holding only bob and gets a successful PUT. The expected write
// is therefore bob followed by the new user.
CreateRun RunCreate(const std::vector<std::string>& args, const std::string& input = "") {
  FakeService fake;
  fake.On("GET", kConfigPath, {200, Doc(kBob)});
  fake.On("PUT", kConfigPath, {200, "{}"});
  CliSandbox sandbox(fake.BaseURL(), kProject);
  CreateRun run{sandbox.Run(args, input), {}, fake.BaseURL()};
  run.requests = fake.Requests();
  return run;
}

// The written document is the read one with the new user appended, and that
// user carries exactly the expected fields and verifiable credentials.
void ExpectCreated(const CreateRun& run, const std::string& user, const std::string& password,
                   const nlohmann::json& roles, const nlohmann::json& mechanisms) {
  ASSERT_EQ(run.result.exit_status, 0) << run.result.err;
  std::string notice = kChanged;
  // The fake's address changes with every run, so the mark in the notice is replaced by this run's
  // base URL.
  notice.replace(notice.find(kBaseURLMark), std::string(kBaseURLMark).size(), run.base_url);
  EXPECT_EQ(run.result.out, notice);
  ASSERT_EQ(run.requests.size(), 2u);
  EXPECT_EQ(run.requests[0].method, "GET");
  EXPECT_EQ(run.requests[1].method, "PUT");
  EXPECT_EQ(run.requests[1].target, kConfigPath);
  // Nothing of the password reaches the document.
  EXPECT_EQ(run.requests[1].body.find(password), std::string::npos);

  // Taking the new user out of the written document must give back the document that was read.
  // This shows nothing else changed and the user went last.
  auto written = nlohmann::json::parse(run.requests[1].body);
  auto& users = written["auth"]["usersWanted"];
  ASSERT_EQ(users.size(), 2u);
  nlohmann::json created = users[1];
  users.erase(1);
  EXPECT_EQ(written, nlohmann::json::parse(Doc(kBob)));

  // Both credential sets are checked for every created user, even with --mechanisms SCRAM-SHA-256
  // alone. The SHA-256 set comes from the plain password, with 15000 rounds and a 28-byte salt.
  ExpectCredentials(created["scramSha256Creds"], {"SCRAM-SHA-256", EVP_sha256(), 15000, 28}, password);
  // The SHA-1 set comes from the lowercase MD5 hex of user:tesso:password, with 10000 rounds and a
  // 16-byte salt.
  ExpectCredentials(created["scramSha1Creds"], {"SCRAM-SHA-1", EVP_sha1(), 10000, 16},
                    Md5Hex(user + ":tesso:" + password));
  // These are the padded base64 lengths: 28 bytes give 40 characters and 16 bytes give 24.
  EXPECT_EQ(created["scramSha256Creds"]["salt"].get<std::string>().size(), 40u);
  EXPECT_EQ(created["scramSha1Creds"]["salt"].get<std::string>().size(), 24u);
  // Without its credentials the user must equal this exactly, so no extra field is sent. db is
  // admin, the default of --authDB.
  created.erase("scramSha256Creds");
  created.erase("scramSha1Creds");
  EXPECT_EQ(created, (nlohmann::json{{"authenticationRestrictions", nlohmann::json::array()},
                                     {"db", "admin"},
                                     {"mechanisms", mechanisms},
                                     {"roles", roles},
                                     {"user", user}}));
}

TEST(ManagerDbUsers, CreateAppendsAUserWithVerifiableCredentials) {
  // A role without @ is placed on admin and one with @reporting on reporting. Without --mechanisms
  // only SCRAM-SHA-1 is listed.
  auto flags = RunCreate(Corvane({"dbusers", "create", "-u", "alice", "-p", "pencil", "--role",
                                  "readWriteAnyDatabase,clusterMonitor@reporting"}));
  ExpectCreated(flags, "alice", "pencil",
                nlohmann::json::parse(R"([{"role":"readWriteAnyDatabase","db":"admin"},)"
                                      R"({"role":"clusterMonitor","db":"reporting"}])"),
                nlohmann::json::array({"SCRAM-SHA-1"}));

  // Without --password the password is one word from the piped input; no --role gives an empty list.
  auto piped = RunCreate(Ambrel({"dbusers", "create", "--username", "bob", "--mechanisms", "SCRAM-SHA-256"}),
                         "  w0rd!  \n");
  // The spaces and newline around the piped word are not part of the password.
  ExpectCreated(piped, "bob", "w0rd!", nlohmann::json::array(), nlohmann::json::array({"SCRAM-SHA-256"}));
}

// Every refusal sends no request at all, so the password is read, and the username checked, before
// the configuration is fetched.
TEST(ManagerDbUsers, CreateRefusals) {
  struct Refusal {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string err;
  };
  const std::vector<Refusal> refusals = {
      {"empty pipe", Corvane({"dbusers", "create", "-u", "alice"}), "", "Error: unexpected end of input\n"},
      {"two words", Corvane({"dbusers", "create", "-u", "alice"}), "two words\n", "Error: expected newline\n"},
      // The required flag is reported after the pre-run steps and before any password is read.
      {"no username", Corvane({"dbusers", "create"}), "", "Error: required flag(s) \"username\" not set\n"},
  };
  for (const Refusal& r : refusals) {
    auto run = RunCreate(r.args, r.input);
    EXPECT_EQ(run.result.exit_status, 1) << r.name;
    EXPECT_EQ(run.result.out, "") << r.name;
    EXPECT_EQ(run.result.err, r.err) << r.name;
    EXPECT_TRUE(run.requests.empty()) << r.name;
  }
}

}  // namespace
}  // namespace tessocli::clitest
