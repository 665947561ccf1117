/*
 * Emits the definitions of the agent, agent-version, software-version and agent API key records
 * that agents_records.h declares.
 */
#include "corvmgr/agents_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::corvmgr {

TESSOCLI_WIRE_DEFINE(Agent);
TESSOCLI_WIRE_DEFINE(Agents);
TESSOCLI_WIRE_DEFINE(AgentVersion);
TESSOCLI_WIRE_DEFINE(AgentVersions);
TESSOCLI_WIRE_DEFINE(SoftwareVersions);
TESSOCLI_WIRE_DEFINE(AgentAPIKeysRequest);
TESSOCLI_WIRE_DEFINE(AgentAPIKey);

}  // namespace tessocli::corvmgr
