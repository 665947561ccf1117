#include "corvmgr/client.h"

#include <gtest/gtest.h>

#include "tesseracirra/client.h"

namespace tessocli::corvmgr {
namespace {

TEST(ManagerClient, UserAgentAndBaseURLDefaults) {
  auto bare = NewClient(nullptr);
  EXPECT_EQ(bare->UserAgent, "corvmgr");
  EXPECT_EQ(bare->BaseURLText(), tesseracirra::NewClient(nullptr)->BaseURLText());

  auto twice = New(nullptr, {SetUserAgent("tessocli/1.0 (linux;amd64)"), SetUserAgent("newer/2")}).value();
  EXPECT_EQ(twice->UserAgent, "newer/2 tessocli/1.0 (linux;amd64) corvmgr");

  auto bad = New(nullptr, {SetBaseURL("http://[::1")});
  EXPECT_FALSE(bad);
}

}  // namespace
}  // namespace tessocli::corvmgr
