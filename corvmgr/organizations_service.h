#pragma once
// Organisations and projects of a management server, under "api/public/v1.0/".

#include <string_view>

#include "corvmgr/projects_records.h"
#include "internal/context/context.h"
#include "internal/errors/error.h"
#include "tesseracirra/doer.h"
#include "tesseracirra/organizations_records.h"

namespace tessocli::corvmgr {

using tesseracirra::ListOptions;
using tesseracirra::RequestDoer;
using tesseracirra::Response;

class OrganizationsService {
 public:
  virtual ~OrganizationsService() = default;
  // The whole page; its links go into *response.
  virtual Result<tesseracirra::Organizations> List(const Context& ctx,
                                                   const tesseracirra::OrganizationsListOptions* options,
                                                   Response* response = nullptr) = 0;
  // An organisation's projects: the whole page, links not copied.
  virtual Result<corvmgr::Projects> Projects(const Context& ctx, std::string_view orgID, const ListOptions* options,
                                             Response* response = nullptr) = 0;
};

class OrganizationsServiceOp : public OrganizationsService {
 public:
  explicit OrganizationsServiceOp(RequestDoer* client) : Client(client) {}
  Result<tesseracirra::Organizations> List(const Context& ctx, const tesseracirra::OrganizationsListOptions* options,
                                           Response* response = nullptr) override;
  Result<corvmgr::Projects> Projects(const Context& ctx, std::string_view orgID, const ListOptions* options,
                                     Response* response = nullptr) override;

  RequestDoer* Client;
};

class ProjectsService {
 public:
  virtual ~ProjectsService() = default;
  // The whole page; its links go into *response.
  virtual Result<corvmgr::Projects> List(const Context& ctx, const ListOptions* options,
                                         Response* response = nullptr) = 0;
};

class ProjectsServiceOp : public ProjectsService {
 public:
  explicit ProjectsServiceOp(RequestDoer* client) : Client(client) {}
  Result<corvmgr::Projects> List(const Context& ctx, const ListOptions* options, Response* response = nullptr) override;

  RequestDoer* Client;
};

}  // namespace tessocli::corvmgr
