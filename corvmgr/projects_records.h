#pragma once
// The management server's project records.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "internal/wire/type.h"
#include "tesseracirra/records_core.h"

namespace tessocli::corvmgr {

// The numbers of a project's hosts by kind.
struct HostCount {
  std::int64_t Arbiter = 0;
  std::int64_t Config = 0;
  std::int64_t Master = 0;
  std::int64_t Tessos = 0;
  std::int64_t Primary = 0;
  std::int64_t Secondary = 0;
  std::int64_t Slave = 0;
  bool operator==(const HostCount&) const = default;
};
TESSOCLI_WIRE_DECLARE(HostCount);

// One project role and the LDAP groups whose members hold it.
struct LDAPGroupMapping {
  std::string RoleName;
  wire::List<std::string> LDAPGroups;
  bool operator==(const LDAPGroupMapping&) const = default;
};
TESSOCLI_WIRE_DECLARE(LDAPGroupMapping);

// One project of the management server.
struct Project {
  std::int64_t ActiveAgentCount = 0;
  std::string AgentAPIKey;
  std::optional<HostCount> HostCounts;
  std::string ID;
  std::string LastActiveAgent;
  wire::List<std::optional<LDAPGroupMapping>> LDAPGroupMappings;
  wire::List<tesseracirra::Link> Links;
  std::string Name;
  std::string OrgID;
  bool PublicAPIEnabled = false;
  std::int64_t ReplicaSetCount = 0;
  std::int64_t ShardCount = 0;
  wire::List<std::optional<std::string>> Tags;
  bool operator==(const Project&) const = default;
};
TESSOCLI_WIRE_DECLARE(Project);

// The page answered by Projects.List and Organizations.Projects.
struct Projects {
  wire::List<tesseracirra::Link> Links;
  wire::List<std::optional<Project>> Results;
  std::int64_t TotalCount = 0;
  bool operator==(const Projects&) const = default;
};
TESSOCLI_WIRE_DECLARE(Projects);

}  // namespace tessocli::corvmgr
