// The cirra dataLakes commands run as the built program against a fake service
// that demands digest authentication.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"

namespace tessocli::clitest {
namespace datalake_e2e {

// Checks the cirra dataLakes commands end to end against a fake that answers fixed routes. Each
// case lists the arguments, the fake's answers, the requests it must receive and the expected
// output. The first test covers every subcommand and the two ways --role is sent. The second shows
// that a cloudgov service in the config stops list and a forced delete with exit code 1 and no
// request.
const std::string kLakes = std::string("/api/cirra/v1.0/groups/") + kProject + "/dataLakes";
// A stored lake with nested provider, region and storage records; list and describe print only its
// name and state.
const std::string kLake = R"({"name":"lake1","state":"ACTIVE","groupId":"5e2211c17a3e5a48f5497de3",)"
                          R"("cloudProviderConfig":{"aws":{"roleId":"r1"}},"dataProcessRegion":{},)"
                          R"("storage":{"stores":[{"name":"s3","provider":"s3","includeTags":false}]}})";

// Prepends dataLakes and hands the rest to Under, which adds the cirra prefix.
std::vector<std::string> Lakes(std::vector<std::string> args) {
  args.insert(args.begin(), "dataLakes");
  return Under("cirra", args);
}

TEST(CirraDataLakes, CommandsSendTheirRequestAndPrintTheirText) {
  const Route patch{"PATCH", kLakes + "/lake1", {200, kLake}};
  // The describe-as-json case answers only a name, yet the output keeps cloudProviderConfig with
  // an empty aws, along with dataProcessRegion and storage. So the printed record carries these
  // nested records even when the service leaves them out. Create sends --role as roleId and update
  // sends it as iamAssumedRoleARN. A missing --testBucket and an update with no flag both fail
  // with exit 1 and send nothing. The json-path case picks $[1].name, the second lake.
  const std::vector<Case> cases = {
      {"list", Lakes({"list"}), {{"GET", kLakes, {200, "[" + kLake + R"(,{"name":"lake2","state":"UNVERIFIED"}])"}}},
       {{"GET", kLakes, ""}},
       "NAME    STATE\n"
       "lake1   ACTIVE\n"
       "lake2   UNVERIFIED\n"},
      {"list as json-path", Lakes({"ls", "-o", "json-path=$[1].name"}),
       {{"GET", kLakes, {200, "[" + kLake + R"(,{"name":"lake2"}])"}}}, {{"GET", kLakes, ""}}, "lake2\n"},
      {"describe as json keeps the nested records", Lakes({"describe", "lake1", "-o", "json"}),
       {{"GET", kLakes + "/lake1", {200, R"({"name":"lake1"})"}}}, {{"GET", kLakes + "/lake1", ""}},
       "{\n  \"cloudProviderConfig\": {\n    \"aws\": {}\n  },\n  \"dataProcessRegion\": {},\n"
       "  \"name\": \"lake1\",\n  \"storage\": {}\n}\n"},
      {"describe", Lakes({"describe", "lake1"}), {{"GET", kLakes + "/lake1", {200, kLake}}},
       {{"GET", kLakes + "/lake1", ""}}, "NAME    STATE\nlake1   ACTIVE\n"},
      {"create sends the role as roleId", Lakes({"create", "lake1", "--role", "r1", "--testBucket", "b1"}),
       {{"POST", kLakes, {200, kLake}}},
       {{"POST", kLakes, R"({"name":"lake1","cloudProviderConfig":{"aws":{"roleId":"r1","testS3Bucket":"b1"}}})" "\n"}},
       "Data lake 'lake1' created.\n"},
      {"create needs a test bucket", Lakes({"create", "lake1", "--role", "r1"}), {}, {}, "", 1,
       "Error: required flag(s) \"testBucket\" not set\n"},
      {"update region only", Lakes({"update", "lake1", "--region", "VIRGINIA_USA"}), {patch},
       {{"PATCH", kLakes + "/lake1", R"({"dataProcessRegion":{"cloudProvider":"AWS","region":"VIRGINIA_USA"}})" "\n"}},
       "Data lake 'lake1' updated.\n"},
      {"update sends the role as the assumed role", Lakes({"update", "lake1", "--role", "arn"}), {patch},
       {{"PATCH", kLakes + "/lake1", R"({"cloudProviderConfig":{"aws":{"iamAssumedRoleARN":"arn"}}})" "\n"}},
       "Data lake 'lake1' updated.\n"},
      {"update of nothing", Lakes({"update", "lake1", "--projectId", "bad"}), {}, {}, "", 1,
       "Error: nothing to update\n"},
      {"delete with force", Lakes({"rm", "lake1", "--force"}), {{"DELETE", kLakes + "/lake1", {204, ""}}},
       {{"DELETE", kLakes + "/lake1", ""}}, "Data Lake 'lake1' deleted\n"},
      {"delete answered no", Lakes({"delete", "lake1"}), {}, {},
       "? Are you sure you want to delete: lake1 (y/N) \nData Lake not deleted\n", 0, "", "n\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

TEST(CirraDataLakes, TheGovernmentServiceIsRefusedWithoutARequest) {
  for (const auto& args : {Lakes({"list"}), Lakes({"rm", "lake1", "--force"})}) {
    RunCase({"cloudgov", args, {}, {}, "", 1, "Error: unsupported service: cloudgov\n"}, kProject, {},
            "  service = \"cloudgov\"\n");
  }
}

}  // namespace datalake_e2e
}  // namespace tessocli::clitest
