#pragma once
// The store's operations, implemented once for Store.
//
// Every operation is one row of a family's table (operations.inc lists the
// tables). From each row come a one-operation interface (<Noun><Verb>er, in
// the family's header) and the operation's declaration in Operations, which
// Store derives from; forwarding and routed rows also get their definition
// (operations.cpp), so adding an API call is adding a row. All interfaces are
// inherited virtually, so a Store converts to any of them and a group
// interface shares the one-operation interfaces it is made of. A group is a
// row of its family's table too: its declaration, its place among the bases
// below and its narrowing (narrow.cpp) all come from that row. At three
// hundred rows that costs the store's unit about two seconds and the store
// object a pointer per interface, no more than plain bases would.

#include "internal/store/access_logs.h"
#include "internal/store/agents.h"
#include "internal/store/alerts.h"
#include "internal/store/apikeys.h"
#include "internal/store/automation.h"
#include "internal/store/backup_admin.h"
#include "internal/store/backups.h"
#include "internal/store/cloud_backup.h"
#include "internal/store/clusters.h"
#include "internal/store/datalakes.h"
#include "internal/store/events.h"
#include "internal/store/feature_policies.h"
#include "internal/store/host_measurements.h"
#include "internal/store/hosts.h"
#include "internal/store/identity.h"
#include "internal/store/live_migrations.h"
#include "internal/store/log_jobs.h"
#include "internal/store/logs.h"
#include "internal/store/maintenance.h"
#include "internal/store/maintenance_windows.h"
#include "internal/store/networking.h"
#include "internal/store/online_archives.h"
#include "internal/store/owner.h"
#include "internal/store/peering.h"
#include "internal/store/performance_advisor.h"
#include "internal/store/private_endpoints.h"
#include "internal/store/process_measurements.h"
#include "internal/store/processes.h"
#include "internal/store/search_indexes.h"
#include "internal/store/security.h"
#include "internal/store/server_usage.h"
#include "internal/store/service_facts.h"
#include "internal/store/version_manifest.h"

namespace tessocli::store {

class Store;

// Ends the base list below, whose every entry ends with a comma.
class EndOfInterfaces {};

#define TESSOCLI_STORE_TABLE "internal/store/operations.inc"
#define TESSOCLI_STORE_SIGNATURE(Interface, R, Operation, Parameters) public virtual Interface,
#define TESSOCLI_STORE_GROUP(Interface, ...) public Interface,
class Operations :
#include "internal/store/signatures.inc"
    private EndOfInterfaces {
 public:
  ~Operations() override = default;

#define TESSOCLI_STORE_TABLE "internal/store/operations.inc"
#define TESSOCLI_STORE_SIGNATURE(Interface, R, Operation, Parameters) \
  Result<R> Operation Parameters override;
#include "internal/store/signatures.inc"

 private:
  const Store& self() const;
};

}  // namespace tessocli::store
