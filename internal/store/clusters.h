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
struct Cluster;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

class ClustersPage;  // clusters_page.h

#define TESSOCLI_STORE_TABLE "internal/store/clusters.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#define TESSOCLI_STORE_GROUP TESSOCLI_STORE_GROUP_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
