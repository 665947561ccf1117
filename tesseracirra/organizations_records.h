#pragma once
// Records of organisations and projects; the manager client reuses the
// organisation records as they are.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/type.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// One organisation: answer of Organizations.Get, element of Organizations.
struct Organization {
  std::string ID;
  std::optional<bool> IsDeleted;
  wire::List<Link> Links;
  std::string Name;
  bool operator==(const Organization&) const = default;
};
TESSOCLI_WIRE_DECLARE(Organization);

// The page answered by Organizations.List.
struct Organizations {
  wire::List<Link> Links;
  wire::List<std::optional<Organization>> Results;
  std::int64_t TotalCount = 0;
  bool operator==(const Organizations&) const = default;
};
TESSOCLI_WIRE_DECLARE(Organizations);

// Query of Organizations.List: a name filter, deleted ones too, and paging.
struct OrganizationsListOptions {
  std::string Name;
  std::optional<bool> IncludeDeletedOrgs;
  tesseracirra::ListOptions ListOptions;
  bool operator==(const OrganizationsListOptions&) const = default;
};
TESSOCLI_WIRE_DECLARE(OrganizationsListOptions);

// One project (a group in every path).
struct Project {
  std::string ID;
  std::string OrgID;
  std::string Name;
  std::int64_t ClusterCount = 0;
  std::string Created;
  std::string RegionUsageRestrictions;
  wire::List<Link> Links;
  std::optional<bool> WithDefaultAlertsSettings;
  bool operator==(const Project&) const = default;
};
TESSOCLI_WIRE_DECLARE(Project);

// The page answered by Projects.GetAllProjects and Organizations.Projects.
struct Projects {
  wire::List<Link> Links;
  wire::List<std::optional<Project>> Results;
  std::int64_t TotalCount = 0;
  bool operator==(const Projects&) const = default;
};
TESSOCLI_WIRE_DECLARE(Projects);

}  // namespace tessocli::tesseracirra
