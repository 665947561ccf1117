#pragma once
// Organisations and projects of the cloud service, under "api/cirra/v1.0/".

#include "internal/context/context.h"
#include "internal/errors/error.h"
#include "tesseracirra/doer.h"
#include "tesseracirra/organizations_records.h"
#include "tesseracirra/path.h"

namespace tessocli::tesseracirra {

class OrganizationsService {
 public:
  virtual ~OrganizationsService() = default;
  // The whole page; its links go into *response.
  virtual Result<Organizations> List(const Context& ctx, const OrganizationsListOptions* options,
                                     Response* response = nullptr) = 0;
};

class OrganizationsServiceOp : public OrganizationsService {
 public:
  explicit OrganizationsServiceOp(RequestDoer* client) : Client(client) {}
  Result<Organizations> List(const Context& ctx, const OrganizationsListOptions* options,
                             Response* response = nullptr) override;

  RequestDoer* Client;
};

class ProjectsService {
 public:
  virtual ~ProjectsService() = default;
  // The whole page; its links go into *response.
  virtual Result<Projects> GetAllProjects(const Context& ctx, const ListOptions* options,
                                          Response* response = nullptr) = 0;
};

class ProjectsServiceOp : public ProjectsService {
 public:
  explicit ProjectsServiceOp(RequestDoer* client) : Client(client) {}
  Result<Projects> GetAllProjects(const Context& ctx, const ListOptions* options,
                                  Response* response = nullptr) override;

  RequestDoer* Client;
};

// GET path with the options' query, decoding one page; with copy_links its
// links go into *response when the page carried them.
template <class Page, class Options>
Result<Page> ListPage(RequestDoer& client, const Context& ctx, std::string_view path, const Options* options,
                      Response* response, bool copy_links = true) {
  auto query = setListOptions(path, wire::RefOf(options));
  if (!query) return Fail(query.error());
  auto request = client.NewRequest(ctx, "GET", *query);
  if (!request) return Fail(request.error());
  auto page = DoInto<Page>(client, ctx, *request, response);
  if (page && copy_links && response != nullptr && page->Links.Present()) response->Links = page->Links;
  return page;
}

}  // namespace tessocli::tesseracirra
