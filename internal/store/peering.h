#pragma once
// Store interfaces of a cloud project's network containers and peering
// connections (peering.inc), and the groups of them that commands hold.

#include "internal/store/interface_rows.h"
#include "internal/wire/containers.h"

namespace tessocli::tesseracirra {
struct Container;
struct ContainersListOptions;
struct ListOptions;
struct Peer;
using ContainerList = wire::List<Container>;
using PeerList = wire::List<Peer>;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/peering.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

// The containers of one provider, or of all.
class ContainersLister : public virtual ContainersByProviderLister, public virtual AllContainersLister {};

// A peering create command: the provider's containers, a new container when
// none fits, then the connection.
class AWSPeeringConnectionCreator : public virtual AWSContainersLister,
                                    public virtual ContainerCreator,
                                    public virtual PeeringConnectionCreator {};
class AzurePeeringConnectionCreator : public virtual AzureContainersLister,
                                      public virtual ContainerCreator,
                                      public virtual PeeringConnectionCreator {};
class GCPPeeringConnectionCreator : public virtual GCPContainersLister,
                                    public virtual ContainerCreator,
                                    public virtual PeeringConnectionCreator {};

}  // namespace tessocli::store
