#pragma once
// The management server's project records.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::corvmgr {

// The numbers of a project's hosts by kind.
TESSOCLI_WIRE_RECORD(HostCount,
    (std::int64_t, Arbiter, Send)
    (std::int64_t, Config, Send)
    (std::int64_t, Master, Send)
    (std::int64_t, Tessos, Send)
    (std::int64_t, Primary, Send)
    (std::int64_t, Secondary, Send)
    (std::int64_t, Slave, Send));

// One project role and the LDAP groups whose members hold it.
TESSOCLI_WIRE_RECORD(LDAPGroupMapping,
    (std::string, RoleName, Send)
    (wire::List<std::string>, LDAPGroups, Send, Key("ldapGroups")));

// One project of the management server.
TESSOCLI_WIRE_RECORD(Project,
    (std::int64_t, ActiveAgentCount)
    (std::string, AgentAPIKey, Key("agentApiKey"))
    (std::optional<HostCount>, HostCounts)
    (std::string, ID, Key("id"))
    (std::string, LastActiveAgent)
    (wire::List<std::optional<LDAPGroupMapping>>, LDAPGroupMappings, Key("ldapGroupMappings"))
    (tesseracirra::NullableLinks, Links)
    (std::string, Name)
    (std::string, OrgID, Key("orgId"))
    (bool, PublicAPIEnabled, Key("publicApiEnabled"))
    (std::int64_t, ReplicaSetCount)
    (std::int64_t, ShardCount)
    (wire::List<std::optional<std::string>>, Tags));

// The page answered by Projects.List and Organizations.Projects.
TESSOCLI_PAGE_RECORD_WITH(Projects, tesseracirra::NullableLinks, std::optional<Project>, Send);

// One role of a user, in an organisation or a project.
TESSOCLI_WIRE_RECORD(UserRole,
    (std::string, RoleName, Send)
    (std::string, GroupID, Key("groupId"))
    (std::string, OrgID, Key("orgId")));

// One user of the management server; only the user name is always written.
TESSOCLI_WIRE_RECORD(User,
    (std::string, ID, Key("id"))
    (std::string, EmailAddress)
    (std::string, FirstName)
    (std::string, LastName)
    (tesseracirra::NullableLinks, Links)
    (std::string, MobileNumber)
    (std::string, Password)
    (wire::List<std::string>, TeamIds)
    (wire::List<std::optional<UserRole>>, Roles)
    (std::string, Username, Send)
    (std::string, Country));

// A page of users.
TESSOCLI_PAGE_RECORD_WITH(UsersResponse, tesseracirra::NullableLinks, std::optional<User>, Send);

}  // namespace tessocli::corvmgr
