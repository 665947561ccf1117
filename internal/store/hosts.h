#pragma once
// Store interfaces of a project's monitored hosts (hosts.inc), and the
// composites of the management-server cluster commands.

#include "internal/store/automation.h"
#include "internal/store/clusters.h"
#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct ListOptions;
struct ProcessDatabasesResponse;
struct ProcessDisksResponse;
}  // namespace tessocli::tesseracirra
namespace tessocli::corvmgr {
struct Host;
struct Hosts;
struct HostListOptions;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/hosts.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

// ---- interfaces of several operations -------------------------------------
// `clusters list`: the automation view, or the monitoring view of one project.
class AmbrelClustersLister : public virtual AutomationGetter,
                             public virtual ClusterLister,
                             public virtual AllProjectClustersLister {};
// `clusters describe`: the automation view, or the monitoring view.
class AmbrelClustersDescriber : public virtual AutomationGetter, public virtual CorvaneClusterDescriber {};
// `clusters delete`: edits and waits, then ends the monitoring of the hosts.
class AmbrelClustersDeleter : public virtual AutomationGetter,
                              public virtual AutomationUpdater,
                              public virtual AutomationStatusGetter,
                              public virtual HostByHostnameDescriber,
                              public virtual MonitoringStopper {};

}  // namespace tessocli::store
