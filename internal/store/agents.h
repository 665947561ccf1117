#pragma once
// Store interfaces of a project's agents and agent API keys (agents.inc).

#include <optional>

#include "internal/store/interface_rows.h"
#include "internal/wire/containers.h"

namespace tessocli::corvmgr {
struct Agents;
struct AgentAPIKey;
struct AgentAPIKeysRequest;
struct AgentVersions;
struct SoftwareVersions;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/agents.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
