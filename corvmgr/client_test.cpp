/*
 * Checks the manager client's defaults and option order. Also checks that list pages keep their
 * links in the page, while the Response gets them only where the list copies them.
 */
#include "corvmgr/client.h"

#include <gtest/gtest.h>

#include "corvmgr/organizations_service.h"
#include "internal/clitest/fake_service.h"
#include "tesseracirra/client.h"

namespace tessocli::corvmgr {
namespace {

TEST(ManagerClient, UserAgentAndBaseURLDefaults) {
  auto bare = NewClient(nullptr);
  EXPECT_EQ(bare->UserAgent, "corvmgr");
  EXPECT_EQ(bare->BaseURLText(), tesseracirra::NewClient(nullptr)->BaseURLText());

  // Each option prepends, so the later one comes first.
  auto twice = New(nullptr, {SetUserAgent("tessocli/1.0 (linux;amd64)"), SetUserAgent("newer/2")}).value();
  EXPECT_EQ(twice->UserAgent, "newer/2 tessocli/1.0 (linux;amd64) corvmgr");

  // An unclosed IPv6 bracket makes SetBaseURL fail, and New fails with it.
  auto bad = New(nullptr, {SetBaseURL("http://[::1")});
  EXPECT_FALSE(bad);
}

TEST(ManagerClient, PagesCopyTheirLinksOnlyWhereTheListSaysSo) {
  clitest::FakeService fake(clitest::kNoAuth);
  fake.Answer({200, R"({"links":[{"rel":"next","href":"n"}],"results":[],"totalCount":0})"});
  auto client = New(nullptr, {SetBaseURL(fake.BaseURL())}).value();
  Context ctx = Context::Background();

  Response listed;
  // This list copies the next link into the Response, so it is not the last page.
  ASSERT_TRUE(client->Projects->List(ctx, nullptr, &listed));
  EXPECT_FALSE(listed.IsLastPage());

  Response org_page;
  // This list keeps the next link in its page but leaves the Response's Links absent, while still
  // recording the raw status.
  auto page = client->Organizations->Projects(ctx, "5e2211c17a3e5a48f5497de3", nullptr, &org_page);
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->Links.Present());
  EXPECT_FALSE(org_page.Links.Present());
  EXPECT_EQ(org_page.Response->status_code, 200);

  EXPECT_EQ(client->Organizations->Projects(ctx, "", nullptr).error().Message(), "orgID is invalid because must be set");
}

}  // namespace
}  // namespace tessocli::corvmgr
