/*
 * Checks that service versions keep only major and minor, that unparsable ones fail with the
 * semver error, and how deployment status links are built.
 */
#include "internal/cli/service_version.h"

#include <gtest/gtest.h>

#include "internal/cli/deployment_status.h"

namespace tessocli::cli {
namespace {

TEST(ParseServiceVersionTest, KeepsMajorAndMinor) {
  struct Case {
    const char* version;
    const char* want;
  };
  for (const Case& c : {Case{"5.0.4.100", "5.0.0"}, Case{"4", "4.0.0"}, Case{"4.4", "4.4.0"},
                        Case{"20210301.0.0.1614", "20210301.0.0"}}) {
    auto v = ParseServiceVersion(c.version);
    ASSERT_TRUE(v.has_value()) << c.version;
    EXPECT_EQ(v->String(), c.want) << c.version;
  }
  // "5.x.1" is cut to "5.x", which still fails.
  for (const char* bad : {"", "master", "5.x.1"}) {
    auto v = ParseServiceVersion(bad);
    ASSERT_FALSE(v.has_value()) << bad;
    EXPECT_TRUE(v.error().Is(semver::ErrInvalidSemVer()));
  }
  struct Record {
    std::string Version;
  };
  // The record overload reads only the Version field.
  EXPECT_EQ(ParseServiceVersion(Record{"6.1.2.3"})->String(), "6.1.0");
}

TEST(DeploymentStatusTest, PointsAtTheProjectTopology) {
  EXPECT_EQ(DeploymentStatus("http://cv:8080/", "5e2211c17a3e5a48f5497de3"),
            "Changes are being applied, please check "
            "http://cv:8080/v2/5e2211c17a3e5a48f5497de3#deployment/topology for status\n");
  // A password in the address is never shown.
  EXPECT_EQ(DeploymentStatus("http://me:s3cret@cv/", "p1"),
            "Changes are being applied, please check http://me:***@cv/v2/p1#deployment/topology for status\n");
  // Without a scheme, the part before @ is still treated as credentials and masked.
  EXPECT_EQ(DeploymentStatus("me:s3/cret@cv/", "p1"),
            "Changes are being applied, please check me:***@cv/v2/p1#deployment/topology for status\n");
}

}  // namespace
}  // namespace tessocli::cli
