#pragma once
// Store interfaces of organisations and projects.

#include <string_view>
#include <variant>

#include "internal/errors/error.h"

namespace tessocli::tesseracirra {
struct ListOptions;
struct Organizations;
struct OrganizationsListOptions;
struct Projects;
}  // namespace tessocli::tesseracirra
namespace tessocli::corvmgr {
struct Projects;
}

namespace tessocli::store {

// A project page of either client; the caller knows the service it asked.
using ProjectsPage = std::variant<tesseracirra::Projects, corvmgr::Projects>;

class OrganizationLister {
 public:
  virtual ~OrganizationLister() = default;
  virtual Result<tesseracirra::Organizations> Organizations(const tesseracirra::OrganizationsListOptions* options) = 0;
};

class ProjectLister {
 public:
  virtual ~ProjectLister() = default;
  // "corvane" and "ambrel": an organisation's projects.
  virtual Result<ProjectsPage> GetOrgProjects(std::string_view orgID, const tesseracirra::ListOptions* options) = 0;
  virtual Result<ProjectsPage> Projects(const tesseracirra::ListOptions* options) = 0;
};

}  // namespace tessocli::store
