/*
 * Tests the identifier rules of the organisation and project options against the profile's global
 * values, and the pre-run chain's early stop. Each identifier case runs twice, once for the
 * project and once for the organisation, with the profile set only for the one under test.
 */
#include "internal/cli/global_opts.h"

#include <gtest/gtest.h>

#include "internal/config/profile.h"

namespace tessocli::cli {
namespace {

constexpr const char* kID = "5e2211c17a3e5a48f5497de3";

class GlobalOptsTest : public testing::Test {
 protected:
  // The profile values are shared between tests, so each test leaves them empty.
  void TearDown() override {
    config::SetProjectID("");
    config::SetOrgID("");
  }
};

TEST_F(GlobalOptsTest, IdentifierChecks) {
  struct Case {
    const char* flag;
    const char* profile;
    const char* want_error;  // nullptr: passes
    const char* want_field;
  };
  // Neither value gives the missing error; either one alone passes; uppercase digits pass and the
  // flag wins over the profile; 23 digits fail, as does a profile value ending in g, which still
  // stays in the field.
  const Case cases[] = {
      {"", "", "required flag(s) \"%s\" not set", ""},
      {kID, "", nullptr, kID},
      {"", kID, nullptr, kID},
      {"5E2211C17A3E5A48F5497DE3", "ffffffffffffffffffffffff", nullptr, "5E2211C17A3E5A48F5497DE3"},
      {"5e2211c17a3e5a48f5497de", "", "the provided value '5e2211c17a3e5a48f5497de' is not a valid Id",
       "5e2211c17a3e5a48f5497de"},
      {"", "5e2211c17a3e5a48f5497deg", "the provided value '5e2211c17a3e5a48f5497deg' is not a valid Id",
       "5e2211c17a3e5a48f5497deg"},
  };
  for (const Case& c : cases) {
    for (bool project : {true, false}) {
      const char* name = project ? "projectId" : "orgId";
      config::SetProjectID(project ? c.profile : "");
      config::SetOrgID(project ? "" : c.profile);
      GlobalOpts opts;
      (project ? opts.ProjectID : opts.OrgID) = c.flag;
      Status st = project ? opts.ValidateProjectID() : opts.ValidateOrgID();
      SCOPED_TRACE(std::string(name) + " flag=" + c.flag + " profile=" + c.profile);
      if (c.want_error == nullptr) {
        EXPECT_TRUE(st.has_value()) << st.error().Message();
      } else {
        ASSERT_FALSE(st.has_value());
        std::string want = c.want_error;
        // %s becomes projectId or orgId, the flag named in the error.
        if (auto at = want.find("%s"); at != std::string::npos) want.replace(at, 2, name);
        EXPECT_EQ(st.error().Message(), want);
      }
      EXPECT_EQ(project ? opts.ProjectID : opts.OrgID, c.want_field);
    }
  }
}

TEST_F(GlobalOptsTest, MissingIdentifierIsOneErrorValue) {
  GlobalOpts opts;
  auto first = opts.ValidateProjectID();
  auto second = opts.ValidateProjectID();
  ASSERT_FALSE(first.has_value());
  // Is matches the single stored error, which both calls return, just as the organisation check
  // returns its own.
  EXPECT_TRUE(first.error().Is(ErrMissingProjectID()));
  EXPECT_TRUE(second.error().Is(ErrMissingProjectID()));
  EXPECT_TRUE(opts.ValidateOrgID().error().Is(ErrMissingOrgID()));
}

TEST_F(GlobalOptsTest, ConfigIdentifiersPreferTheFlag) {
  config::SetProjectID(kID);
  config::SetOrgID("org-from-profile");
  GlobalOpts opts;
  opts.ProjectID = "from-flag";
  // from-flag is not in identifier form, yet it comes back as given, because ConfigProjectID does
  // no check.
  EXPECT_EQ(opts.ConfigProjectID(), "from-flag");
  EXPECT_EQ(opts.ConfigOrgID(), "org-from-profile");
  EXPECT_EQ(opts.OrgID, "org-from-profile");
}

TEST_F(GlobalOptsTest, PreRunStopsAtTheFirstError) {
  GlobalOpts opts;
  std::string ran;
  const Error boom("boom");
  auto step = [&](char name, bool fail) -> cmdOpt {
    return [&ran, &boom, name, fail]() -> Status {
      ran += name;
      if (fail) return Fail(boom);
      return Ok();
    };
  };
  auto st = opts.PreRunE({step('a', false), step('b', true), step('c', false)});
  ASSERT_FALSE(st.has_value());
  EXPECT_TRUE(st.error().Is(boom));
  // Step c never runs: the chain stopped at b, whose error comes back as the same value.
  EXPECT_EQ(ran, "ab");
  EXPECT_TRUE(opts.PreRunE({}).has_value());
  EXPECT_TRUE(opts.PreRunE({step('x', false)}).has_value());
}

}  // namespace
}  // namespace tessocli::cli
