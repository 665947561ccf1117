/*
 * Defines `peering create azure`. Flags fill an AzureOpts record. On run, the region and resource
 * group are case-normalised, an Azure container whose Region equals the region is found or
 * created, and a connection naming the directory, subscription, resource group and VNet is
 * requested on it. Unlike AWS, no accepter region is derived, and the provider name is set on the
 * connection as well as on the container.
 */
#include "internal/cli/cirra/networking/peering/create/create.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/peering.h"
#include "internal/utf8/case.h"

namespace tessocli::cirra::networking::peering::create {

struct AzureOpts : cli::DescribeCommandOpts {
  std::string region;
  std::string cirraCIDRBlock;
  std::string directoryID;
  std::string subscriptionID;
  std::string resourceGroup;
  std::string vNetName;

  // Azure regions keep their dashes; only the letter case is made the service's.
  Result<tesseracirra::Peer> Run(store::AzurePeeringConnectionCreator& store) {
    // Only the case changes: "eastus2" becomes "EASTUS2" and "west-us" becomes "WEST-US". That
    // same string is compared with each container's Region and used for a new container.
    region = utf8::ToUpper(region);
    // The resource group is sent lower-cased, e.g. "MyGroup" goes out as "mygroup".
    resourceGroup = utf8::ToLower(resourceGroup);
    const std::string project = ConfigProjectID();
    // Azure containers are matched on Region, where the AWS command uses RegionName.
    auto container = FindOrCreateContainer(
        store, project, store.AzureContainers(project),
        [this](const tesseracirra::Container& c) { return c.Region == region; },
        {.CirraCIDRBlock = cirraCIDRBlock, .ProviderName = "AZURE", .Region = region});
    return ConnectTo(store, project, container,
                     {.ProviderName = "AZURE",
                      .AzureDirectoryID = directoryID,
                      .AzureSubscriptionID = subscriptionID,
                      .ResourceGroupName = resourceGroup,
                      .VNetName = vNetName});
  }
};

std::unique_ptr<cmdline::Command> AzureBuilder() {
  auto opts = std::make_shared<AzureOpts>();
  auto cmd = cli::DescribeCommand(
      opts, {.use = "azure", .shortText = "Create a connection with Azure.", .args = require::NoArgs()},
      "Network peering connection '{{.ID}}' created.\n",
      [](store::AzurePeeringConnectionCreator& store, AzureOpts& opts) { return opts.Run(store); });
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->directoryID, "directoryId", "", "Unique identifier for an Azure AD directory.");
  flags.StringVar(&opts->subscriptionID, "subscriptionId", "",
                  "Unique identifier of the Azure subscription in which the VNet resides.");
  flags.StringVar(&opts->resourceGroup, "resourceGroup", "",
                  "Name of your Azure resource group.");
  flags.StringVar(&opts->vNetName, "vnet", "", "Name of your Azure VNet.");
  flags.StringVar(&opts->region, "region", "", cli::usage::ContainerRegion);
  flags.StringVar(&opts->cirraCIDRBlock, "cirraCidrBlock", "", cli::usage::CirraCIDRBlock);
  // cirraCidrBlock is left optional; it only reaches the service inside a newly created container.
  for (const char* required : {"directoryId", "subscriptionId", "resourceGroup", "vnet", "region"}) {
    (void)cmd->MarkFlagRequired(required);
  }
  return cmd;
}

}  // namespace tessocli::cirra::networking::peering::create
