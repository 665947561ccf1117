#include "corvmgr/projects_records.h"

#include "internal/wire/record.h"

namespace tessocli::corvmgr {

TESSOCLI_RECORD(HostCount,
    TESSOCLI_FIELD(Arbiter, "arbiter", Send),
    TESSOCLI_FIELD(Config, "config", Send),
    TESSOCLI_FIELD(Master, "master", Send),
    TESSOCLI_FIELD(Tessos, "tessos", Send),
    TESSOCLI_FIELD(Primary, "primary", Send),
    TESSOCLI_FIELD(Secondary, "secondary", Send),
    TESSOCLI_FIELD(Slave, "slave", Send));

TESSOCLI_RECORD(LDAPGroupMapping,
    TESSOCLI_FIELD(RoleName, "roleName", Send),
    TESSOCLI_FIELD(LDAPGroups, "ldapGroups", Send));

TESSOCLI_RECORD(Project,
    TESSOCLI_FIELD(ActiveAgentCount, "activeAgentCount", Omit),
    TESSOCLI_FIELD(AgentAPIKey, "agentApiKey", Omit),
    TESSOCLI_FIELD(HostCounts, "hostCounts", Omit),
    TESSOCLI_FIELD(ID, "id", Omit),
    TESSOCLI_FIELD(LastActiveAgent, "lastActiveAgent", Omit),
    TESSOCLI_FIELD(LDAPGroupMappings, "ldapGroupMappings", Omit),
    TESSOCLI_FIELD(Links, "links", Omit),
    TESSOCLI_FIELD(Name, "name", Omit),
    TESSOCLI_FIELD(OrgID, "orgId", Omit),
    TESSOCLI_FIELD(PublicAPIEnabled, "publicApiEnabled", Omit),
    TESSOCLI_FIELD(ReplicaSetCount, "replicaSetCount", Omit),
    TESSOCLI_FIELD(ShardCount, "shardCount", Omit),
    TESSOCLI_FIELD(Tags, "tags", Omit));

TESSOCLI_RECORD(Projects,
    TESSOCLI_FIELD(Links, "links", Send),
    TESSOCLI_FIELD(Results, "results", Send),
    TESSOCLI_FIELD(TotalCount, "totalCount", Send));

}  // namespace tessocli::corvmgr
