// The manager's key rows: the organisation rows under the manager's root, and
// the server-wide keys and access list with their own checks and bodies.
#include <gtest/gtest.h>

#include <functional>

#include "corvmgr/apikeys_service.h"
#include "corvmgr/client.h"
#include "internal/clitest/client_fake.h"

namespace tessocli::corvmgr {
namespace apikeys_rows {

// The method, target and body that one request is expected to carry, compared field by field
// against what the fake recorded.
struct KeyExchange {
  std::string method, target, body;
};
using GlobalKeysServer = clitest::ClientFake<New, SetBaseURL>;

// Each accepted call must reach the fake in order, and each refused call must fail its check
// before anything is sent, which the request count at the end proves.
TEST(ManagerAPIKeyServices, SendTheirRequestsAndRefuseWhatTheirChecksName) {
  GlobalKeysServer server;
  Context ctx = Context::Background();
  Client& c = server.client();
  const WhitelistAPIKeysReq undescribed{.CidrBlock = "10.0.0.0/24"};
  // A default key input; the update expects it to encode as an empty object.
  const tesseracirra::APIKeyInput input;
  struct Row {
    const char* name;
    std::function<bool()> call;
    KeyExchange want;
  };
  const Row rows[] = {
      {"organisation keys under the manager's root", [&] { return bool(c.OrganizationAPIKeys->Get(ctx, "o1", "k1")); },
       {"GET", "/api/public/v1.0/orgs/o1/apiKeys/k1", ""}},
      {"global entry writes an empty description", [&] { return bool(c.GlobalAPIKeysWhitelist->Create(ctx, &undescribed)); },
       {"POST", "/api/public/v1.0/admin/whitelist", "{\"cidrBlock\":\"10.0.0.0/24\",\"description\":\"\"}\n"}},
      {"global update escapes the key", [&] { return bool(c.GlobalAPIKeys->Update(ctx, "a/b", &input)); },
       {"PATCH", "/api/public/v1.0/admin/apiKeys/a%2Fb", "{}\n"}},
  };
  for (const auto& row : rows) EXPECT_TRUE(row.call()) << row.name;

  struct Refused {
    std::function<Status()> call;
    std::string message;
  };
  // Turns a value-or-error result into a bare Status, so calls with different result types fit one
  // table.
  auto refusal = [](auto result) -> Status {
    if (result) return Ok();
    return Fail(result.error());
  };
  // Each entry gives the message of the first check its arguments fail; the Delete calls already
  // return a Status and need no wrapping.
  const Refused refused[] = {
      {[&] { return refusal(c.GlobalAPIKeys->Get(ctx, "")); }, "apiKeyID is invalid because must be set"},
      {[&] { return refusal(c.GlobalAPIKeys->Update(ctx, "", nullptr)); },
       "updateRequest is invalid because cannot be nil"},
      {[&] { return refusal(c.GlobalAPIKeysWhitelist->Create(ctx, nullptr)); },
       "createRequest is invalid because cannot be nil"},
      {[&] { return c.GlobalAPIKeysWhitelist->Delete(ctx, ""); }, "id is invalid because must be set"},
      {[&] { return c.WhitelistAPIKeys->Delete(ctx, "", "k1", "e"); }, "orgID is invalid because must be set"},
  };
  for (const auto& r : refused) {
    auto status = r.call();
    ASSERT_FALSE(status) << r.message;
    EXPECT_EQ(status.error().Message(), r.message);
  }

  // Only the three accepted rows may have sent anything, so positions in sent line up with
  // positions in rows; a refused call that still sent a request would fail the size check.
  auto sent = server.Requests();
  ASSERT_EQ(sent.size(), std::size(rows));
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].method, rows[i].want.method) << rows[i].name;
    EXPECT_EQ(sent[i].target, rows[i].want.target) << rows[i].name;
    EXPECT_EQ(sent[i].body, rows[i].want.body) << rows[i].name;
  }
}

}  // namespace apikeys_rows
}  // namespace tessocli::corvmgr
