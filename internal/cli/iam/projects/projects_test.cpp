// Naming a project owner in process, with a fake store: Corvane must be 6.0
// or later, and only Corvane is asked its version.
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "internal/cli/iam/projects/projects.h"
#include "internal/cli/store_factory.h"
#include "internal/clitest/run_command.h"
#include "internal/config/profile.h"
#include "internal/store/store.h"
#include "tesseracirra/response.h"

namespace tessocli::iam::projects {
namespace {

// A well-formed organisation ID passed as --orgId, so the create command's organisation check
// passes and the run reaches the owner check.
constexpr const char* kOrg = "5e2211c17a3e5a48f5497de1";

// Overrides only the two store methods the create command reaches. calls records each one in
// order, which shows whether the version was asked and whether create followed.
class OwnerStore : public store::Store {
 public:
  // nullopt makes ServiceVersion succeed with an empty optional, the case validateOwnerID refuses
  // with "the service did not report its version".
  std::optional<std::string> version;
  std::vector<std::string> calls;

  Result<store::OptionalServiceVersion> ServiceVersion() override {
    calls.push_back("version");
    if (!version) return store::OptionalServiceVersion();
    return store::OptionalServiceVersion(tesseracirra::ServiceVersion{.Version = *version});
  }
  Result<store::ProjectRecord> CreateProject(const std::string& name, const std::string& orgID, const std::string&,
                                             const tesseracirra::CreateProjectOptions* options) override {
    // Records the name, organisation and owner, for example "create p <kOrg> u1"; a success
    // returns a record with ID "p1".
    calls.push_back("create " + name + " " + orgID + " " + options->ProjectOwnerID);
    return store::ProjectRecord(corvmgr::Project{.ID = "p1"});
  }
};

// Sets the global service, makes every store built during the run the given fake, runs create with
// owner u1, and then resets the service to "". The reset stops the next case or test from
// inheriting this one.
Status Create(const std::shared_ptr<OwnerStore>& fake, const std::string& service) {
  config::SetService(service);
  cli::ScopedStoreFactory factory([fake](const Context&) -> Result<std::shared_ptr<store::Store>> { return fake; });
  auto root = clitest::TestRoot();
  root->AddCommand(CreateBuilder());
  Status status = clitest::RunCommand(*root, {"create", "p", "--orgId", kOrg, "--ownerId", "u1"}).status;
  config::SetService("");
  return status;
}

TEST(ProjectOwner, OnlyCorvaneSixOrLaterTakesAnOwner) {
  const std::string created = std::string("create p ") + kOrg + " u1";
  struct Case {
    std::string name, service;
    std::optional<std::string> version;
    std::string error;
    std::vector<std::string> calls;
  } cases[] = {
      {"corvane 5.0 is refused", "corvane", "5.0.4.100", "ownerId is available only for Cirra, Ambrel and Corvane >= 6.0",
       {"version"}},
      {"corvane 6.0 creates", "corvane", "6.0.1", "", {"version", created}},
      {"a corvane without a version is refused", "corvane", std::nullopt,
       "the service did not report its version", {"version"}},
      {"ambrel is not asked", "ambrel", "5.0", "", {created}},
      {"the cloud is not asked", "cloud", "5.0", "", {created}},
  };
  // Each case gets a fresh fake, so neither the version nor the recorded calls carry over between
  // cases.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto fake = std::make_shared<OwnerStore>();
    fake->version = c.version;
    Status status = Create(fake, c.service);
    // An empty string stands for success, so cases that expect creation list "" as their error.
    EXPECT_EQ(status ? "" : status.error().Message(), c.error);
    EXPECT_EQ(fake->calls, c.calls);
  }
}

}  // namespace
}  // namespace tessocli::iam::projects
