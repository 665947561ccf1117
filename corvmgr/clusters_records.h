#pragma once
// The clusters a management server sees: in one project, and across every
// project visible to the caller.

#include <cstdint>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::corvmgr {

// One cluster as the management server sees it (not the cloud client's record).
TESSOCLI_WIRE_RECORD(Cluster,
    (std::string, ClusterName)
    (std::string, GroupID, Key("groupId"))
    (std::string, ID, Key("id"))
    (std::string, LastHeartbeat)
    (wire::List<tesseracirra::Link>, Links)
    (std::string, ReplicaSetName)
    (std::string, ShardName)
    (std::string, TypeName));

// The page of a project's clusters, returned whole.
TESSOCLI_PAGE_RECORD(Clusters, Cluster, Send);

// One cluster in the cross-project list; every key is always written.
TESSOCLI_WIRE_RECORD(AllClustersCluster,
    (std::string, ClusterID, Send, Key("clusterId"))
    (std::string, Name, Send)
    (std::string, Type, Send)
    (std::string, Availability, Send)
    (wire::List<std::string>, Versions, Send)
    (bool, BackupEnabled, Send)
    (bool, AuthEnabled, Send)
    (bool, SSLEnabled, Send, Key("sslEnabled"))
    (std::int64_t, AlertCount, Send)
    (std::int64_t, DataSizeBytes, Send)
    (std::int64_t, NodeCount, Send));

// One project with its clusters.
TESSOCLI_WIRE_RECORD(AllClustersProject,
    (std::string, GroupName, Send)
    (std::string, OrgName, Send)
    (std::string, PlanType)
    (std::string, GroupID, Send, Key("groupId"))
    (std::string, OrgID, Send, Key("orgId"))
    (wire::List<std::string>, Tags, Send)
    (wire::List<AllClustersCluster>, Clusters, Send));

// Every project visible to the caller with its clusters, returned whole.
TESSOCLI_PAGE_RECORD(AllClustersProjects, AllClustersProject, Send);

}  // namespace tessocli::corvmgr
