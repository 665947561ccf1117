// The API-key rows where they differ from the usual shape: which argument
// each check names, the entries escaped as one segment, and the bodies of an
// empty entry list and an absent assignment.
#include <gtest/gtest.h>

#include <functional>

#include "internal/clitest/client_fake.h"
#include "tesseracirra/apikeys_service.h"
#include "tesseracirra/client.h"
#include "tesseracirra/errors.h"

namespace tessocli::tesseracirra {
namespace apikeys_rows {

using KeysFake = clitest::ClientFake<New, SetBaseURL>;

const Context ctx = Context::Background();

// Reduces a Result to a Status that keeps its error. Calls that answer with a Result then share
// one Case type with Delete, Unassign and Assign, which return a Status already.
template <class R>
Status Refusal(R result) {
  if (result) return Ok();
  return Fail(result.error());
}

// Each call names the argument its first failing check tests. Get names an empty key "name", not
// apiKeyID. Update tests its record before both ids. AccessListAPIKeys Get with everything empty
// reports orgID first.
TEST(APIKeyServices, RefuseTheArgumentTheirChecksNameAndSendNothing) {
  KeysFake fake;
  Client& c = fake.client();
  const APIKeyInput input;
  struct Case {
    std::function<Status()> call;
    std::string message;
  };
  // Assign with an empty group fails on groupID even though its roles are null, so the group is
  // checked before the body is considered.
  const std::vector<Case> cases = {
      {[&] { return Refusal(c.APIKeys->Get(ctx, "o1", "")); }, "name is invalid because must be set"},
      {[&] { return c.APIKeys->Delete(ctx, "o1", ""); }, "apiKeyID is invalid because must be set"},
      {[&] { return Refusal(c.APIKeys->Update(ctx, "", "", nullptr)); },
       "updateRequest is invalid because cannot be nil"},
      {[&] { return c.ProjectAPIKeys->Unassign(ctx, "", ""); }, "groupID is invalid because must be set"},
      {[&] { return c.ProjectAPIKeys->Unassign(ctx, "p1", ""); }, "keyID is invalid because must be set"},
      {[&] { return c.ProjectAPIKeys->Assign(ctx, "", "k1", nullptr); }, "groupID is invalid because must be set"},
      {[&] { return Refusal(c.AccessListAPIKeys->Create(ctx, "o1", "k1", nullptr)); },
       "createRequest is invalid because cannot be nil"},
      {[&] { return Refusal(c.AccessListAPIKeys->Get(ctx, "", "", "")); },
       "orgID is invalid because must be set"},
      {[&] { return c.WhitelistAPIKeys->Delete(ctx, "o1", "k1", ""); }, "ipAddress is invalid because must be set"},
  };
  for (const auto& tc : cases) {
    auto status = tc.call();
    ASSERT_FALSE(status) << tc.message;
    EXPECT_EQ(status.error().Message(), tc.message);
  }
  // Every call was refused before sending, so the fake recorded nothing.
  EXPECT_TRUE(fake.Requests().empty());
}

TEST(APIKeyServices, EscapeEveryIdentifierAndEntryAsOneSegment) {
  KeysFake fake;
  Client& c = fake.client();
  const APIKeyInput input;
  // Empty() gives a present list with no entries, which encodes as "[]" rather than as null.
  const auto none = AccessListAPIKeysReqs::Empty();
  struct Case {
    std::string name;
    std::function<bool()> call;
    std::string method, target, body;
  };
  const std::string keys = "/api/cirra/v1.0/orgs/o1/apiKeys";
  // A "/" inside an entry or key is sent as %2F, so the value stays one path segment. Get does not
  // refuse an empty organisation, which leaves "orgs//apiKeys" in the target. A null assignment is
  // sent as the JSON null.
  const std::vector<Case> cases = {
      {"a CIDR entry stays one segment", [&] { return bool(c.AccessListAPIKeys->Delete(ctx, "o1", "k1", "10.0.0.0/24")); },
       "DELETE", keys + "/k1/accessList/10.0.0.0%2F24", ""},
      {"the whitelist entry too", [&] { return bool(c.WhitelistAPIKeys->Delete(ctx, "o1", "k1", "10.0.0.0/24")); },
       "DELETE", keys + "/k1/whitelist/10.0.0.0%2F24", ""},
      {"update escapes the key as well", [&] { return bool(c.APIKeys->Update(ctx, "o1", "a/b", &input)); }, "PATCH",
       keys + "/a%2Fb", "{}\n"},
      {"an empty organisation leaves its segment empty", [&] { return bool(c.APIKeys->Get(ctx, "", "k1")); }, "GET",
       "/api/cirra/v1.0/orgs//apiKeys/k1", ""},
      {"an empty entry list is an empty array", [&] { return bool(c.AccessListAPIKeys->Create(ctx, "o1", "k1", &none)); },
       "POST", keys + "/k1/accessList", "[]\n"},
      {"an absent assignment is null", [&] { return bool(c.ProjectAPIKeys->Assign(ctx, "p1", "k1", nullptr)); }, "PATCH",
       "/api/cirra/v1.0/groups/p1/apiKeys/k1", "null\n"},
  };
  // Every call must succeed. The recorded requests are then matched to the cases by position.
  for (const auto& tc : cases) EXPECT_TRUE(tc.call()) << tc.name;
  auto seen = fake.Requests();
  // One request per case: no call sent more than one request or none.
  ASSERT_EQ(seen.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(seen[i].method, cases[i].method) << cases[i].name;
    EXPECT_EQ(seen[i].target, cases[i].target) << cases[i].name;
    EXPECT_EQ(seen[i].body, cases[i].body) << cases[i].name;
  }
}

}  // namespace apikeys_rows
}  // namespace tessocli::tesseracirra
