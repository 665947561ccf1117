#pragma once
// The server's backup storage and daemons: one family of services that read,
// list, create, replace (PUT) and delete the configurations of one kind each
// (backup_admin_service.inc). Identifiers go into the paths as they are; a
// list answers its whole page and copies no links.

#include "corvmgr/backup_admin_records.h"
#include "tesseracirra/service_method.h"

// The member rows of one kind; Create is the optional CREATE argument.
#define TESSOCLI_BACKUP_ADMIN_SERVICE(Service, Collection, Record, Page, id, CREATE)                     \
  TESSOCLI_SERVICE(Service, RequestDoer)                                                                 \
  CREATE(Service, Collection, Record)                                                                    \
  TESSOCLI_SERVICE_METHOD(Service, Delete, "DELETE", "api/public/v1.0/admin/backup/" Collection "/{}",   \
                          (Set(id)), Nothing)                                                            \
  TESSOCLI_SERVICE_METHOD(Service, Get, "GET", "api/public/v1.0/admin/backup/" Collection "/{}",         \
                          (Set(id)), Decoded<Record>)                                                    \
  TESSOCLI_SERVICE_METHOD(Service, List, "GET", "api/public/v1.0/admin/backup/" Collection,              \
                          (Query(tesseracirra::ListOptions, options)), Decoded<Page>)                    \
  TESSOCLI_SERVICE_METHOD(Service, Update, "PUT", "api/public/v1.0/admin/backup/" Collection "/{}",      \
                          (Set(id), Body(Record, config)), Decoded<Record>)                              \
  TESSOCLI_SERVICE_END(Service)
#define TESSOCLI_BACKUP_ADMIN_CREATE(Service, Collection, Record)                                        \
  TESSOCLI_SERVICE_METHOD(Service, Create, "POST", "api/public/v1.0/admin/backup/" Collection,           \
                          (Body(Record, config)), Decoded<Record>)
#define TESSOCLI_BACKUP_ADMIN_NO_CREATE(Service, Collection, Record)

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "corvmgr/backup_admin_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
