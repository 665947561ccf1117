// The container, peering and private IP mode rows against a fake service: the
// identifiers they check and escape, the list queries and the bodies of a
// present false and of an absent mode.
#include <gtest/gtest.h>

#include <functional>

#include "internal/clitest/client_fake.h"
#include "internal/clitest/row_requests.h"
#include "tesseracirra/client.h"
#include "tesseracirra/peering_service.h"

namespace tessocli::tesseracirra {
namespace {

using PeeringFake = clitest::ClientFake<New, SetBaseURL>;

// Every call in this file shares one background context.
const Context kPeeringCtx = Context::Background();
// The path prefix of project p1, which every row except the empty-project one begins with.
const std::string kPeeringGroup = "/api/cirra/v1.0/groups/p1";

TEST(PeeringServices, SendTheRequestOfEachRow) {
  // The fake is built around a page that holds one container with id c1.
  PeeringFake fake(R"({"results":[{"id":"c1"}]})");
  Client& c = fake.client();
  // Provider and page size both become query keys, written in sorted order, so the target ends
  // with itemsPerPage=100&providerName=AWS.
  const ContainersListOptions aws{.ProviderName = "AWS", .ListOptions = {.ItemsPerPage = 100}};
  // Zero options add no query at all, not even an empty one.
  const ContainersListOptions none{};
  // Only the two fields that are set appear in the create body, which is written in the record's
  // order.
  const Peer gcp{.ProviderName = "GCP", .NetworkName = "n"};
  // A mode whose enabled flag is present and false is still written, as {"enabled":false}.
  const PrivateIPMode off{.Enabled = false};
  // No value at all, which encodes as {} rather than as a false.
  const PrivateIPMode absent{};
  // Each row pairs a name and a call with the method, target and body that the call should send.
  const std::vector<clitest::RowRequest> cases = {
      {"one container, its identifier escaped", [&] { return bool(c.Containers->Get(kPeeringCtx, "p1", "a/b")); },
       "GET", kPeeringGroup + "/containers/a%2Fb", ""},
      {"delete of a peer escapes it too", [&] { return bool(c.Peers->Delete(kPeeringCtx, "p1", "a b")); }, "DELETE",
       kPeeringGroup + "/peers/a%20b", ""},
      {"a provider's page: sorted query keys", [&] { return bool(c.Containers->List(kPeeringCtx, "p1", &aws)); },
       "GET", kPeeringGroup + "/containers?itemsPerPage=100&providerName=AWS", ""},
      {"no provider and no paging send no query", [&] { return bool(c.Peers->List(kPeeringCtx, "p1", &none)); },
       "GET", kPeeringGroup + "/peers", ""},
      {"all providers without options", [&] { return bool(c.Containers->ListAll(kPeeringCtx, "p1", nullptr)); },
       "GET", kPeeringGroup + "/containers/all", ""},
      {"an empty project leaves its segment empty", [&] { return bool(c.Peers->Create(kPeeringCtx, "", &gcp)); },
       "POST", "/api/cirra/v1.0/groups//peers", "{\"providerName\":\"GCP\",\"networkName\":\"n\"}\n"},
      {"a present false is written", [&] { return bool(c.PrivateIPMode->Update(kPeeringCtx, "p1", &off)); }, "PATCH",
       kPeeringGroup + "/privateIpMode", "{\"enabled\":false}\n"},
      {"an absent mode is an empty object", [&] { return bool(c.PrivateIPMode->Update(kPeeringCtx, "p1", &absent)); },
       "PATCH", kPeeringGroup + "/privateIpMode", "{}\n"},
  };
  // Each row's call is checked against the request it produced.
  clitest::ExpectRowRequests(fake, cases);
}

// Empty identifiers and null bodies are refused before any request, and a list call with a
// Response keeps the page's links.
TEST(PeeringServices, RefuseBeforeSendingAndKeepTheListsLinks) {
  // This fake is built with no answer of its own, since the refusals never reach it.
  PeeringFake fake;
  Client& c = fake.client();
  // A success maps to the empty string and a refusal to its message, so a wrongly sent call fails
  // the comparison.
  auto refusal = [](const auto& result) { return result ? std::string() : result.error().Message(); };
  EXPECT_EQ(refusal(c.Containers->Get(kPeeringCtx, "p1", "")), "containerID is invalid because must be set");
  EXPECT_EQ(refusal(c.Containers->Delete(kPeeringCtx, "p1", "")), "containerID is invalid because must be set");
  EXPECT_EQ(refusal(c.Peers->Get(kPeeringCtx, "p1", "")), "perrID is invalid because must be set");
  EXPECT_EQ(refusal(c.Peers->Delete(kPeeringCtx, "p1", "")), "peerID is invalid because must be set");
  // A null create body is refused with a message different from an empty identifier's.
  EXPECT_EQ(refusal(c.Peers->Create(kPeeringCtx, "p1", nullptr)), "createRequest is invalid because cannot be nil");
  EXPECT_EQ(refusal(c.Containers->Update(kPeeringCtx, "p1", "c1", nullptr)),
            "updateRequest is invalid because cannot be nil");
  // None of the refused calls reached the fake.
  EXPECT_TRUE(fake.Requests().empty());

  // A page with a self link, one container holding two regions, and a total count.
  fake.Answer({200, R"({"links":[{"rel":"self","href":"h"}],"results":[{"id":"c1","regions":["A","B"]}],"totalCount":1})"});
  Response response;
  // The call returns only the results, while the page's links are written into the Response it is
  // given.
  auto listed = c.Containers->ListAll(kPeeringCtx, "p1", nullptr, &response);
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->size(), 1u);
  // Regions decode in the order they were answered.
  EXPECT_EQ((*listed)[0].Regions, (wire::List<std::string>{"A", "B"}));
  ASSERT_EQ(response.Links.size(), 1u);
  // The link is kept together with its href.
  EXPECT_EQ(response.Links[0]->Href, "h");
}

}  // namespace
}  // namespace tessocli::tesseracirra
