#pragma once
// Records of a project's network peering: the containers (the project's
// network in one cloud provider), the connections that join them to the
// customer's networks, and the project's private IP mode.

#include <optional>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// One network container. AWS containers name their region in RegionName,
// Azure ones in Region, GCP ones list theirs in Regions.
TESSOCLI_WIRE_RECORD(Container,
    (std::string, CirraCIDRBlock, Key("cirraCidrBlock"))
    (std::string, AzureSubscriptionID, Key("azureSubscriptionId"))
    (std::string, GCPProjectID, Key("gcpProjectId"))
    (std::string, ID, Key("id"))
    (std::string, NetworkName)
    (std::string, ProviderName)
    (std::optional<bool>, Provisioned)
    (std::string, Region)
    (wire::List<std::string>, Regions)
    (std::string, RegionName)
    (std::string, VNetName, Key("vnetName"))
    (std::string, VPCID, Key("vpcId")));

TESSOCLI_PAGE_RECORD_WITH(containersResponse, NullableLinks, Container, Omit);

// The query of the container and connection lists: the provider whose
// objects are wanted (left out when empty), then the paging keys.
TESSOCLI_WIRE_RECORD(ContainersListOptions,
    (std::string, ProviderName)
    (tesseracirra::ListOptions, ListOptions, Embed));

// One peering connection. The service reports an AWS connection's state in
// StatusName and an Azure or GCP connection's in Status.
TESSOCLI_WIRE_RECORD(Peer,
    (std::string, AccepterRegionName)
    (std::string, AWSAccountID, Key("awsAccountId"))
    (std::string, ConnectionID, Key("connectionId"))
    (std::string, ContainerID, Key("containerId"))
    (std::string, ErrorStateName)
    (std::string, ID, Key("id"))
    (std::string, ProviderName)
    (std::string, RouteTableCIDRBlock, Key("routeTableCidrBlock"))
    (std::string, StatusName)
    (std::string, VpcID, Key("vpcId"))
    (std::string, CirraCIDRBlock, Key("cirraCidrBlock"))
    (std::string, AzureDirectoryID, Key("azureDirectoryId"))
    (std::string, AzureSubscriptionID, Key("azureSubscriptionId"))
    (std::string, ResourceGroupName)
    (std::string, VNetName, Key("vnetName"))
    (std::string, ErrorState)
    (std::string, Status)
    (std::string, GCPProjectID, Key("gcpProjectId"))
    (std::string, NetworkName)
    (std::string, ErrorMessage));

TESSOCLI_PAGE_RECORD_WITH(peersResponse, NullableLinks, Peer, Omit);

// The project's private IP mode; a present false is written, an absent value
// leaves the key out.
TESSOCLI_WIRE_RECORD(PrivateIPMode,
    (std::optional<bool>, Enabled));

using ContainerList = wire::List<Container>;
using PeerList = wire::List<Peer>;

}  // namespace tessocli::tesseracirra
