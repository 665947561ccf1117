#pragma once
// Records of organisations and projects; the manager client reuses the
// organisation records as they are.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// One organisation: answer of Organizations.Get, element of Organizations.
TESSOCLI_WIRE_RECORD(Organization,
    (std::string, ID, Key("id"))
    (std::optional<bool>, IsDeleted)
    (wire::List<Link>, Links)
    (std::string, Name));

// The page answered by Organizations.List.
TESSOCLI_PAGE_RECORD(Organizations, std::optional<Organization>, Send);

// Query of Organizations.List: a name filter, deleted ones too, and paging.
TESSOCLI_WIRE_RECORD(OrganizationsListOptions,
    (std::string, Name)
    (std::optional<bool>, IncludeDeletedOrgs)
    (tesseracirra::ListOptions, ListOptions, Embed));

// One project (a group in every path).
TESSOCLI_WIRE_RECORD(Project,
    (std::string, ID, Key("id"))
    (std::string, OrgID, Key("orgId"))
    (std::string, Name)
    (std::int64_t, ClusterCount)
    (std::string, Created)
    (std::string, RegionUsageRestrictions)
    (wire::List<Link>, Links)
    (std::optional<bool>, WithDefaultAlertsSettings));

// The page answered by Projects.GetAllProjects and Organizations.Projects.
TESSOCLI_PAGE_RECORD(Projects, std::optional<Project>, Send);

}  // namespace tessocli::tesseracirra
