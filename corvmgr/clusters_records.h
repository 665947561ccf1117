#pragma once
// The clusters a management server sees: in one project, and across every
// project visible to the caller.

#include <cstdint>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/type.h"
#include "tesseracirra/records_core.h"

namespace tessocli::corvmgr {

// One cluster as the management server sees it (not the cloud client's record).
struct Cluster {
  std::string ClusterName;
  std::string GroupID;
  std::string ID;
  std::string LastHeartbeat;
  wire::List<tesseracirra::Link> Links;
  std::string ReplicaSetName;
  std::string ShardName;
  std::string TypeName;
  bool operator==(const Cluster&) const = default;
};
TESSOCLI_WIRE_DECLARE(Cluster);

// The page of a project's clusters, returned whole.
struct Clusters {
  wire::List<tesseracirra::Link> Links;
  wire::List<Cluster> Results;
  std::int64_t TotalCount = 0;
  bool operator==(const Clusters&) const = default;
};
TESSOCLI_WIRE_DECLARE(Clusters);

// One cluster in the cross-project list; every key is always written.
struct AllClustersCluster {
  std::string ClusterID;
  std::string Name;
  std::string Type;
  std::string Availability;
  wire::List<std::string> Versions;
  bool BackupEnabled = false;
  bool AuthEnabled = false;
  bool SSLEnabled = false;
  std::int64_t AlertCount = 0;
  std::int64_t DataSizeBytes = 0;
  std::int64_t NodeCount = 0;
  bool operator==(const AllClustersCluster&) const = default;
};
TESSOCLI_WIRE_DECLARE(AllClustersCluster);

// One project with its clusters.
struct AllClustersProject {
  std::string GroupName;
  std::string OrgName;
  std::string PlanType;
  std::string GroupID;
  std::string OrgID;
  wire::List<std::string> Tags;
  wire::List<AllClustersCluster> Clusters;
  bool operator==(const AllClustersProject&) const = default;
};
TESSOCLI_WIRE_DECLARE(AllClustersProject);

// Every project visible to the caller with its clusters, returned whole.
struct AllClustersProjects {
  wire::List<tesseracirra::Link> Links;
  wire::List<AllClustersProject> Results;
  std::int64_t TotalCount = 0;
  bool operator==(const AllClustersProjects&) const = default;
};
TESSOCLI_WIRE_DECLARE(AllClustersProjects);

}  // namespace tessocli::corvmgr
