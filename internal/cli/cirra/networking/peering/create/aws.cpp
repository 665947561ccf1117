/*
 * Defines `peering create aws`. Flags fill an AWSOpts record. On run, the region is rewritten to
 * the container spelling, an AWS container in that region is found or created, and a connection is
 * requested on it. That request carries the region turned back into the lower-case, dashed
 * accepter spelling. Four flags are required; cirraCidrBlock is not, and it is only sent when a
 * new container is created.
 */
#include "internal/cli/cirra/networking/peering/create/create.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/peering.h"

namespace tessocli::cirra::networking::peering::create {

struct AWSOpts : cli::DescribeCommandOpts {
  std::string region;
  std::string routeTableCidrBlock;
  std::string accountID;
  std::string vpcID;
  std::string cirraCIDRBlock;

  // The container is the one in the region, whichever spelling the user gave.
  Result<tesseracirra::Peer> Run(store::AWSPeeringConnectionCreator& store) {
    // The region is normalised before the lookup so that "us-east-1" and "US_EAST_1" both become
    // "US_EAST_1" and match the same container's RegionName. The normalised field is also what a
    // new container gets.
    region = CirraRegion(region);
    const std::string project = ConfigProjectID();
    auto container = FindOrCreateContainer(
        store, project, store.AWSContainers(project),
        [this](const tesseracirra::Container& c) { return c.RegionName == region; },
        {.CirraCIDRBlock = cirraCIDRBlock, .ProviderName = "AWS", .RegionName = region});
    // The accepter region comes from the already normalised field, so "US_EAST_1" is sent as
    // "us-east-1" whichever spelling was typed.
    return ConnectTo(store, project, container,
                     {.AccepterRegionName = AccepterRegion(region),
                      .AWSAccountID = accountID,
                      .RouteTableCIDRBlock = routeTableCidrBlock,
                      .VpcID = vpcID});
  }
};

std::unique_ptr<cmdline::Command> AWSBuilder() {
  auto opts = std::make_shared<AWSOpts>();
  auto cmd = cli::DescribeCommand(
      opts, {.use = "aws", .shortText = "Create a connection with AWS.", .args = require::NoArgs()},
      "Network peering connection '{{.ID}}' created.\n",
      [](store::AWSPeeringConnectionCreator& store, AWSOpts& opts) { return opts.Run(store); });
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->accountID, "accountId", "", "Unique identifier of the AWS account that owns the peer VPC.");
  flags.StringVar(&opts->region, "region", "", cli::usage::ContainerRegion);
  flags.StringVar(&opts->routeTableCidrBlock, "routeTableCidrBlock", "",
                  "Peer VPC CIDR block or subnet.");
  flags.StringVar(&opts->vpcID, "vpcId", "", "Unique identifier of the peer VPC.");
  flags.StringVar(&opts->cirraCIDRBlock, "cirraCidrBlock", "", cli::usage::CirraCIDRBlock);
  // The result of MarkFlagRequired is discarded.
  for (const char* required : {"accountId", "region", "routeTableCidrBlock", "vpcId"}) {
    (void)cmd->MarkFlagRequired(required);
  }
  return cmd;
}

}  // namespace tessocli::cirra::networking::peering::create
