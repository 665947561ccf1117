/*
 * Builds dataLakes update <name>. Its options collect --region, --role and --testBucket, a check
 * step rejects a run that sets none of them, and the run lambda sends only the sections that were
 * set.
 */
#include "internal/cli/cirra/datalake/datalake.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/datalakes.h"
#include "tesseracirra/datalake_records.h"

namespace tessocli::cirra::datalake {

// The same --role fills iamAssumedRoleARN here (roleId on create); sections
// without a flag are left out of the body.
struct UpdateOpts : cli::DescribeCommandOpts {
  std::string region;
  std::string role;
  std::string testBucket;

  // An empty string counts as not given, so --region "" is the same as leaving the flag out.
  bool NothingToUpdate() const { return region.empty() && role.empty() && testBucket.empty(); }

  // The test's update with --projectId bad still fails with nothing to update, so this check comes
  // before the project id is examined.
  Status CheckSomethingToUpdate() const {
    if (NothingToUpdate()) return Fail(Error("nothing to update"));
    return Ok();
  }

  tesseracirra::DataLakeUpdateRequest NewRequest() const {
    tesseracirra::DataLakeUpdateRequest request;
    // The provider is always AWS: --region VIRGINIA_USA gives a dataProcessRegion of cloudProvider
    // AWS and region VIRGINIA_USA.
    if (!region.empty()) request.DataProcessRegion = tesseracirra::DataProcessRegion{"AWS", region};
    // Either flag alone builds the config; with only --role arn the body holds just
    // iamAssumedRoleARN arn, and the empty bucket is left out.
    if (!role.empty() || !testBucket.empty()) {
      request.CloudProviderConfig =
          tesseracirra::CloudProviderConfig{.AWSConfig = {.IAMAssumedRoleARN = role, .TestS3Bucket = testBucket}};
    }
    return request;
  }
};

std::unique_ptr<cmdline::Command> UpdateBuilder() {
  auto opts = std::make_shared<UpdateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "update <name>",
       .shortText = "Update a data lake for your project.",
       .args = require::ExactArgs(1),
       .argName = "name",
       .argDescription = "Name of the Cirra Data Lake to update."},
      "Data lake '{{.Name}}' updated.\n", {cli::Check(&UpdateOpts::CheckSomethingToUpdate), cli::Printing},
      [](store::DataLakeUpdater& store, UpdateOpts& opts) {
        return store.UpdateDataLake(opts.ConfigProjectID(), opts.name, opts.NewRequest());
      });
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->region, "region", "",
                  "Name of the region to which Data Lake routes client connections for data processing.");
  flags.StringVar(&opts->role, "role", "", kRoleUsage);
  flags.StringVar(&opts->testBucket, "testBucket", "", kTestBucketUsage);
  return cmd;
}

}  // namespace tessocli::cirra::datalake
