#include "corvmgr/clusters_records.h"

#include "internal/wire/record.h"

namespace tessocli::corvmgr {

TESSOCLI_WIRE_DEFINE(Cluster, Clusters, AllClustersCluster, AllClustersProject,
    AllClustersProjects);

}  // namespace tessocli::corvmgr
