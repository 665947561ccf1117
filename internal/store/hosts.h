#pragma once
// Store interfaces of a project's monitored hosts (hosts.inc), and the
// composites of the management-server cluster commands.

#include "internal/store/automation.h"
#include "internal/store/clusters.h"
#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct ListOptions;
struct ProcessDatabasesResponse;
struct ProcessDisksResponse;
}  // namespace tessocli::tesseracirra
namespace tessocli::corvmgr {
struct Host;
struct Hosts;
struct HostListOptions;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/hosts.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#define TESSOCLI_STORE_GROUP TESSOCLI_STORE_GROUP_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
