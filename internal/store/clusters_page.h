#pragma once
// The page of ProjectClusters, whose record depends on the service: the cloud
// client's AdvancedClustersResponse for "cloud" and "cloudgov", the manager
// client's Clusters for "corvane" and "ambrel".

#include <variant>

#include "corvmgr/clusters_records.h"
#include "internal/wire/type.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::store {

class ClustersPage {
 public:
  explicit ClustersPage(tesseracirra::AdvancedClustersResponse cloud) : page_(std::move(cloud)) {}
  explicit ClustersPage(corvmgr::Clusters manager) : page_(std::move(manager)) {}
  // The record of each kind, or nullptr when the page is of the other kind.
  const tesseracirra::AdvancedClustersResponse* Cloud() const {
    return std::get_if<tesseracirra::AdvancedClustersResponse>(&page_);
  }
  const corvmgr::Clusters* Manager() const { return std::get_if<corvmgr::Clusters>(&page_); }
  // The record, whatever its type, for printing.
  wire::Ref Ref() const;

 private:
  std::variant<tesseracirra::AdvancedClustersResponse, corvmgr::Clusters> page_;
};

}  // namespace tessocli::store
