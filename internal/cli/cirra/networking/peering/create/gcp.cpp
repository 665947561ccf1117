/*
 * Defines `peering create gcp`. Its fits predicate accepts every container, so any GCP container
 * the project already has is reused whatever its regions. Only when the lookup returns none is a
 * container created, with the given CIDR block and regions. The connection then carries the GCP
 * project ID and network name. Only cirraCidrBlock is required, so those two may go out empty.
 */
#include "internal/cli/cirra/networking/peering/create/create.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/peering.h"

namespace tessocli::cirra::networking::peering::create {

struct GCPOpts : cli::DescribeCommandOpts {
  std::string cirraCIDRBlock;
  std::string gcpProjectID;
  std::string network;
  // Filled from repeated or comma-separated --region values, e.g. "A,B" then "C" give A, B, C. It
  // is used only when a new container is created.
  std::vector<std::string> regions;

  // A project has one GCP container: any the project has is used as it is,
  // whatever regions it covers.
  Result<tesseracirra::Peer> Run(store::GCPPeeringConnectionCreator& store) {
    const std::string project = ConfigProjectID();
    // The regions of an existing container are not compared with --region, so they may differ from
    // what was asked.
    auto container = FindOrCreateContainer(
        store, project, store.GCPContainers(project), [](const tesseracirra::Container&) { return true; },
        {.CirraCIDRBlock = cirraCIDRBlock, .ProviderName = "GCP", .Regions = regions});
    return ConnectTo(store, project, container,
                     {.ProviderName = "GCP", .GCPProjectID = gcpProjectID, .NetworkName = network});
  }
};

std::unique_ptr<cmdline::Command> GCPBuilder() {
  auto opts = std::make_shared<GCPOpts>();
  auto cmd = cli::DescribeCommand(
      opts, {.use = "gcp", .shortText = "Create a connection with GCP.", .args = require::NoArgs()},
      "Network peering connection '{{.ID}}' created.\n",
      [](store::GCPPeeringConnectionCreator& store, GCPOpts& opts) { return opts.Run(store); });
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->gcpProjectID, "gcpProjectId", "", "Unique identifier of the GCP project in which the network peer resides.");
  flags.StringVar(&opts->network, "network", "", "Name of the peer network.");
  flags.StringVar(&opts->cirraCIDRBlock, "cirraCidrBlock", "", cli::usage::CirraCIDRBlock);
  flags.StringSliceVar(&opts->regions, "region", {}, "List of Cirra regions where the container resides.");
  (void)cmd->MarkFlagRequired("cirraCidrBlock");
  return cmd;
}

}  // namespace tessocli::cirra::networking::peering::create
