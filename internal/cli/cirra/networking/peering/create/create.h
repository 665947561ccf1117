#pragma once
// The `create` group under `cirra networking peering`: one command per cloud
// provider, each finding or creating the container its connection needs.

#include <functional>
#include <memory>
#include <string>

#include "internal/cmdline/command.h"
#include "internal/errors/error.h"
#include "tesseracirra/peering_records.h"

namespace tessocli::store {
class ContainerCreator;
class PeeringConnectionCreator;
}  // namespace tessocli::store

namespace tessocli::cirra::networking::peering::create {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> AzureBuilder();
std::unique_ptr<cmdline::Command> AWSBuilder();
std::unique_ptr<cmdline::Command> GCPBuilder();

// The container of a new connection: the first of `found` that fits, else
// `wanted` created in the project. An error of the lookup or of the creation
// ends the command before any connection is asked for.
Result<tesseracirra::Container> FindOrCreateContainer(store::ContainerCreator& store, const std::string& project,
                                                      Result<tesseracirra::ContainerList> found,
                                                      const std::function<bool(const tesseracirra::Container&)>& fits,
                                                      const tesseracirra::Container& wanted);

// Asks for the connection `peer` on the found or created container.
Result<tesseracirra::Peer> ConnectTo(store::PeeringConnectionCreator& store, const std::string& project,
                                     const Result<tesseracirra::Container>& container, tesseracirra::Peer peer);

// Region spellings: "us-east-1" -> "US_EAST_1" (a container's region name)
// and back to "us-east-1" (the accepter region of an AWS connection).
std::string CirraRegion(std::string_view region);
std::string AccepterRegion(std::string_view cirraRegion);

}  // namespace tessocli::cirra::networking::peering::create
