#pragma once
// The agents that report to a management-server project, the versions they
// run against those the server offers, and the API keys agents log in with.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::corvmgr {

// One agent of a project; its configuration and ping times are texts here.
TESSOCLI_WIRE_RECORD(Agent,
    (std::string, TypeName, Send)
    (std::string, Hostname, Send)
    (std::int64_t, ConfCount, Send)
    (std::string, LastConf, Send)
    (std::string, StateName, Send)
    (std::int64_t, PingCount, Send)
    (bool, IsManaged, Send)
    (std::string, LastPing, Send)
    (std::optional<std::string>, Tag, Send));

// The page of a project's agents, returned whole.
TESSOCLI_PAGE_RECORD_WITH(Agents, tesseracirra::NullableLinks, std::optional<Agent>, Send);

// One agent with its version; unlike Agent, its times are numbers.
TESSOCLI_WIRE_RECORD(AgentVersion,
    (std::string, Address, Send)
    (std::int64_t, ConfCount, Send)
    (std::string, Hostname, Send)
    (std::string, HostnameShort, Send)
    (bool, IsManaged, Send)
    (bool, IsModule, Send)
    (bool, IsPrimary, Send)
    (bool, IsVersionOld, Send)
    (bool, IsVersionDeprecated, Send)
    (std::int64_t, LastConf, Send)
    (std::int64_t, LastPing, Send)
    (std::int64_t, MsSinceLastConf, Send)
    (std::int64_t, NumProcess, Send)
    (std::int64_t, PingCount, Send)
    (std::string, PingState, Send)
    (std::string, TagName, Send)
    (std::string, Version, Send));

// The agents of a project with their versions and what the server requires.
TESSOCLI_WIRE_RECORD(AgentVersions,
    (std::int64_t, Count, Send)
    (wire::List<std::optional<AgentVersion>>, Entries, Send)
    (bool, IsAnyAgentNotManaged, Send)
    (bool, IsAnyAgentVersionDeprecated, Send)
    (bool, IsAnyAgentVersionOld, Send)
    (tesseracirra::NullableLinks, Links, Send)
    (std::string, MinimumAgentVersionDetected, Send)
    (std::string, MinimumVersion, Send));

// The agent and tool versions the server offers.
TESSOCLI_WIRE_RECORD(SoftwareVersions,
    (std::string, AutomationVersion, Send)
    (std::string, AutomationMinimumVersion, Send)
    (std::string, LenswayVersion, Send)
    (std::string, LenswayMinimumVersion, Send)
    (tesseracirra::NullableLinks, Links, Send)
    (std::string, TesseraToolsVersion, Send));

// The description of a new agent API key.
TESSOCLI_WIRE_RECORD(AgentAPIKeysRequest,
    (std::string, Desc, Send));

// One agent API key; the creating user and address may be null.
TESSOCLI_WIRE_RECORD(AgentAPIKey,
    (std::string, ID, Send, Key("_id"))
    (std::string, Key, Send)
    (std::string, Desc, Send)
    (std::int64_t, CreatedTime, Send)
    (std::optional<std::string>, CreatedUserID, Send, Key("createdUserId"))
    (std::optional<std::string>, CreatedIPAddr, Send, Key("createdIpAddr"))
    (std::string, CreatedBy, Send));

// The keys of a project: a bare array, no envelope.
using AgentAPIKeys = wire::List<std::optional<AgentAPIKey>>;

}  // namespace tessocli::corvmgr
