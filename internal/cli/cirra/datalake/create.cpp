/*
 * Builds dataLakes create <name>, which turns the name and the two required flags into a create
 * request and sends it through the store. Leaving out either flag is reported before any request
 * is sent.
 */
#include "internal/cli/cirra/datalake/datalake.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/datalakes.h"
#include "tesseracirra/datalake_records.h"

namespace tessocli::cirra::datalake {

struct CreateOpts : cli::DescribeCommandOpts {
  std::string awsRoleID;
  std::string testBucket;

  // Both flags fill the AWS part of the request, with the role going into RoleID. With --role r1
  // --testBucket b1 the body carries aws roleId r1 and testS3Bucket b1.
  tesseracirra::DataLakeCreateRequest NewRequest() const {
    tesseracirra::CloudProviderConfig config{.AWSConfig = {.RoleID = awsRoleID, .TestS3Bucket = testBucket}};
    return {.Name = name, .CloudProviderConfig = config};
  }
};

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<CreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create <name>",
       .shortText = "Create a new data lake for your project.",
       .args = require::ExactArgs(1),
       .argName = "name",
       .argDescription = "Name of the Cirra Data Lake to create."},
      "Data lake '{{.Name}}' created.\n",
      [](store::DataLakeCreator& store, CreateOpts& opts) {
        return store.CreateDataLake(opts.ConfigProjectID(), opts.NewRequest());
      });
  // The flags write straight into the shared options object that the run lambda later reads.
  cmd->Flags().StringVar(&opts->awsRoleID, "role", "", kRoleUsage);
  cmd->Flags().StringVar(&opts->testBucket, "testBucket", "", kTestBucketUsage);
  (void)cmd->MarkFlagRequired("role");
  (void)cmd->MarkFlagRequired("testBucket");
  return cmd;
}

}  // namespace tessocli::cirra::datalake
