#pragma once
// Store interfaces of clusters, their sample data and indexes (clusters.inc).

#include "internal/store/interface_rows.h"
#include "internal/store/security.h"

namespace tessocli::tesseracirra {
struct AdvancedCluster;
struct CloudProviders;
struct IndexConfiguration;
struct ListOptions;
struct SampleDatasetJob;
}  // namespace tessocli::tesseracirra
namespace tessocli::corvmgr {
struct AllClustersProjects;
struct Cluster;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

class ClustersPage;  // clusters_page.h

#define TESSOCLI_STORE_TABLE "internal/store/clusters.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

// ---- interfaces of several operations -------------------------------------
class CirraClusterGetterUpdater : public virtual CirraClusterDescriber,
                                  public virtual ClusterUpdater {};
// Quick start: the cluster with its sample data, and the project's first
// database user and access-list entries.
class CirraClusterQuickStarter : public virtual SampleDataAdder,
                                 public virtual CirraClusterDescriber,
                                 public virtual CloudProviderRegionsLister,
                                 public virtual ClusterCreator,
                                 public virtual DatabaseUserCreator,
                                 public virtual ProjectIPAccessListCreator,
                                 public virtual DatabaseUserDescriber,
                                 public virtual ClusterLister,
                                 public virtual SampleDataStatusDescriber {};

}  // namespace tessocli::store
