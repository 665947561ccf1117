/*
 * Gives the store's operations their bodies by expanding operations.inc once with the macros
 * below. A forwarding row checks that the store's service is in the row's family and then runs its
 * call on the cloud client or the manager client. A routed row hands both calls to Store::Route,
 * which picks one. Own and group rows expand to nothing here. Every body reaches Supports, ctx,
 * cloud and manager through self(), and the many service headers are there so that any row's call
 * expression compiles.
 */
#include "internal/store/operations.h"

#include "corvmgr/agents_service.h"
#include "corvmgr/alerts_service.h"
#include "corvmgr/apikeys_service.h"
#include "corvmgr/automation_service.h"
#include "corvmgr/backup_admin_service.h"
#include "corvmgr/backup_service.h"
#include "corvmgr/client.h"
#include "corvmgr/clusters_service.h"
#include "corvmgr/hosts_service.h"
#include "corvmgr/measurements_service.h"
#include "corvmgr/operations_service.h"
#include "corvmgr/organizations_service.h"
#include "corvmgr/performance_advisor_service.h"
#include "corvmgr/usage_service.h"
#include "corvmgr/version_manifest_service.h"
#include "internal/store/clusters_page.h"
#include "internal/store/store.h"
#include "tesseracirra/access_tracking_service.h"
#include "tesseracirra/alerts_service.h"
#include "tesseracirra/apikeys_service.h"
#include "tesseracirra/client.h"
#include "tesseracirra/cloud_backup_service.h"
#include "tesseracirra/clusters_service.h"
#include "tesseracirra/continuous_backup_service.h"
#include "tesseracirra/datalake_service.h"
#include "tesseracirra/default_version_service.h"
#include "tesseracirra/indexes_service.h"
#include "tesseracirra/live_migration_service.h"
#include "tesseracirra/logs_service.h"
#include "tesseracirra/networking_service.h"
#include "tesseracirra/online_archive_service.h"
#include "tesseracirra/organizations_service.h"
#include "tesseracirra/peering_service.h"
#include "tesseracirra/performance_advisor_service.h"
#include "tesseracirra/private_endpoints_service.h"
#include "tesseracirra/process_measurements_service.h"
#include "tesseracirra/processes_service.h"
#include "tesseracirra/response.h"
#include "tesseracirra/search_service.h"
#include "tesseracirra/security_service.h"
#include "tesseracirra/service_version.h"

namespace tessocli::store {

// The downcast is only sound because every Operations object is the base of a Store. Each
// generated body depends on this to read the service, the context and the two clients.
const Store& Operations::self() const { return static_cast<const Store&>(*this); }

// Each forwarding row: refuse a service outside the family before anything is
// sent, then hand the arguments to the call on the cloud or manager client.
#define TESSOCLI_STORE_CALL(R, Operation, Parameters, Family, ClientType, which, Call) \
  Result<R> Operations::Operation Parameters {                                       \
    if (auto supported = self().Supports(Services::Family); !supported) {             \
      return Fail(supported.error());                                                \
    }                                                                                \
    [[maybe_unused]] const Context& ctx = self().ctx();                              \
    ClientType& client = *self().which();                                            \
    return Call;                                                                     \
  }
// Binds the row's call to the cloud client. The expression sees `client` as tesseracirra::Client&
// and `ctx` as the store's context. Interface is not used in a definition; it only matters where
// the row is declared.
#define TESSOCLI_STORE_FORWARD(Interface, R, Operation, Parameters, Family, Call) \
  TESSOCLI_STORE_CALL(R, Operation, Parameters, Family, tesseracirra::Client, cloud, Call)
// The same as a forwarding row, but `client` is the corvmgr::Client taken from manager(), so the
// family check comes before any use of that client.
#define TESSOCLI_STORE_MANAGER(Interface, R, Operation, Parameters, Family, Call) \
  TESSOCLI_STORE_CALL(R, Operation, Parameters, Family, corvmgr::Client, manager, Call)
// Each routed row: Store::Route picks the call; either answer becomes Result<R>
// by R's own constructor, so the two clients may answer different records.
#define TESSOCLI_STORE_ROUTE(Interface, R, Operation, Parameters, Family, CloudCall, ManagerCall) \
  Result<R> Operations::Operation Parameters {                                                   \
    [[maybe_unused]] const Context& ctx = self().ctx();                                          \
    return self().Route<R>(                                                                      \
        Services::Family, [&](tesseracirra::Client& client) { return Result<R>(CloudCall); },    \
        [&](corvmgr::Client& client) { return Result<R>(ManagerCall); });                        \
  }
// Own rows get no body from this expansion. Each one needs a hand-written Operations definition,
// or the declared override is left undefined at link time.
#define TESSOCLI_STORE_OWN(Interface, R, Operation, Parameters)
// A group only bundles other rows' interfaces, so it adds no operation to define.
#define TESSOCLI_STORE_GROUP(Interface, ...)
#include "internal/store/operations.inc"
#undef TESSOCLI_STORE_FORWARD
#undef TESSOCLI_STORE_MANAGER
#undef TESSOCLI_STORE_ROUTE
#undef TESSOCLI_STORE_OWN
#undef TESSOCLI_STORE_GROUP
#undef TESSOCLI_STORE_CALL

}  // namespace tessocli::store
