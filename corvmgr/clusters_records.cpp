/*
 * Emits the wire definitions of the five cluster records and pages declared in clusters_records.h.
 */
#include "corvmgr/clusters_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::corvmgr {

TESSOCLI_WIRE_DEFINE(Cluster);
TESSOCLI_WIRE_DEFINE(Clusters);
TESSOCLI_WIRE_DEFINE(AllClustersCluster);
TESSOCLI_WIRE_DEFINE(AllClustersProject);
TESSOCLI_WIRE_DEFINE(AllClustersProjects);

}  // namespace tessocli::corvmgr
