/*
 * Holds the `create` group and the helpers its three provider commands share.
 * FindOrCreateContainer yields a container or an error, and ConnectTo takes that result as it is.
 * As a result, a failed lookup or creation is passed straight through and no connection is
 * requested. The two region functions convert between the container spelling and the dashed
 * lower-case spelling.
 */
#include "internal/cli/cirra/networking/peering/create/create.h"

#include <algorithm>

#include "internal/store/peering.h"
#include "internal/utf8/case.h"

namespace tessocli::cirra::networking::peering::create {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("create");
  cmd->Short = "Create a connection with AWS, Azure and Google Cloud.";
  cmd->AddCommand(AzureBuilder());
  cmd->AddCommand(AWSBuilder());
  cmd->AddCommand(GCPBuilder());
  return cmd;
}

Result<tesseracirra::Container> FindOrCreateContainer(store::ContainerCreator& store, const std::string& project,
                                                      Result<tesseracirra::ContainerList> found,
                                                      const std::function<bool(const tesseracirra::Container&)>& fits,
                                                      const tesseracirra::Container& wanted) {
  // A failed lookup returns before fits or the creation is tried, so nothing is created when the
  // list cannot be read.
  if (!found) return Fail(found.error());
  // The first fitting container is used, in the order the store listed them.
  if (auto it = std::ranges::find_if(*found, fits); it != found->end()) return *it;
  return store.CreateContainer(project, wanted);
}

Result<tesseracirra::Peer> ConnectTo(store::PeeringConnectionCreator& store, const std::string& project,
                                     const Result<tesseracirra::Container>& container, tesseracirra::Peer peer) {
  if (!container) return Fail(container.error());
  // The provider commands build the peer without a container; its ContainerID is filled in here
  // from the found or created container.
  peer.ContainerID = container->ID;
  return store.CreatePeeringConnection(project, peer);
}

std::string CirraRegion(std::string_view region) {
  std::string name = utf8::ToUpper(region);
  // Only dashes are swapped, so "us-east-1" becomes "US_EAST_1" and any other character keeps its
  // upper-cased form.
  std::ranges::replace(name, '-', '_');
  return name;
}

std::string AccepterRegion(std::string_view cirraRegion) {
  std::string name = utf8::ToLower(cirraRegion);
  std::ranges::replace(name, '_', '-');
  return name;
}

}  // namespace tessocli::cirra::networking::peering::create
