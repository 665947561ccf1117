#include "corvmgr/clusters_records.h"

#include "internal/wire/record.h"

namespace tessocli::corvmgr {

TESSOCLI_RECORD(Cluster,
    TESSOCLI_FIELD(ClusterName, "clusterName", Omit),
    TESSOCLI_FIELD(GroupID, "groupId", Omit),
    TESSOCLI_FIELD(ID, "id", Omit),
    TESSOCLI_FIELD(LastHeartbeat, "lastHeartbeat", Omit),
    TESSOCLI_FIELD(Links, "links", Omit),
    TESSOCLI_FIELD(ReplicaSetName, "replicaSetName", Omit),
    TESSOCLI_FIELD(ShardName, "shardName", Omit),
    TESSOCLI_FIELD(TypeName, "typeName", Omit));

TESSOCLI_RECORD(Clusters,
    TESSOCLI_FIELD(Links, "links", Send),
    TESSOCLI_FIELD(Results, "results", Send),
    TESSOCLI_FIELD(TotalCount, "totalCount", Send));

TESSOCLI_RECORD(AllClustersCluster,
    TESSOCLI_FIELD(ClusterID, "clusterId", Send),
    TESSOCLI_FIELD(Name, "name", Send),
    TESSOCLI_FIELD(Type, "type", Send),
    TESSOCLI_FIELD(Availability, "availability", Send),
    TESSOCLI_FIELD(Versions, "versions", Send),
    TESSOCLI_FIELD(BackupEnabled, "backupEnabled", Send),
    TESSOCLI_FIELD(AuthEnabled, "authEnabled", Send),
    TESSOCLI_FIELD(SSLEnabled, "sslEnabled", Send),
    TESSOCLI_FIELD(AlertCount, "alertCount", Send),
    TESSOCLI_FIELD(DataSizeBytes, "dataSizeBytes", Send),
    TESSOCLI_FIELD(NodeCount, "nodeCount", Send));

TESSOCLI_RECORD(AllClustersProject,
    TESSOCLI_FIELD(GroupName, "groupName", Send),
    TESSOCLI_FIELD(OrgName, "orgName", Send),
    TESSOCLI_FIELD(PlanType, "planType", Omit),
    TESSOCLI_FIELD(GroupID, "groupId", Send),
    TESSOCLI_FIELD(OrgID, "orgId", Send),
    TESSOCLI_FIELD(Tags, "tags", Send),
    TESSOCLI_FIELD(Clusters, "clusters", Send));

TESSOCLI_RECORD(AllClustersProjects,
    TESSOCLI_FIELD(Links, "links", Send),
    TESSOCLI_FIELD(Results, "results", Send),
    TESSOCLI_FIELD(TotalCount, "totalCount", Send));

}  // namespace tessocli::corvmgr
