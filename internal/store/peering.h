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
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

// The lists the operations below answer or take, as the client names them.
using ContainerList = wire::List<tesseracirra::Container>;
using PeerList = wire::List<tesseracirra::Peer>;

#define TESSOCLI_STORE_TABLE "internal/store/peering.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#define TESSOCLI_STORE_GROUP TESSOCLI_STORE_GROUP_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
