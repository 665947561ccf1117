#pragma once
// The store's routed operations and the narrow interfaces commands keep.
//
// Every operation is one row of operations.inc. From each row come a
// one-operation interface (<Noun><Verb>er) and the operation's declaration in
// Operations, which Store derives from; forwarding rows also get their
// definition (operations.cpp), so adding an API call is adding a row.
// Interfaces that group several operations are listed below the rows. All
// interfaces are inherited virtually, so a Store converts to any of them and
// a group shares the one-operation interfaces it is made of.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "internal/errors/error.h"
#include "internal/wire/containers.h"
#include "internal/wire/type.h"
#include "corvmgr/clusters_records.h"
#include "tesseracirra/clusters_records.h"
#include "tesseracirra/logs_service.h"

namespace tessocli::store {

class Store;

// The page of ProjectClusters, whose record depends on the service: the cloud
// client's AdvancedClustersResponse for "cloud" and "cloudgov", the manager
// client's Clusters for "corvane" and "ambrel".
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

using ProcessList = wire::List<tesseracirra::Process>;

// The three uses below need only each row's signature: every kind of row
// maps onto TESSOCLI_STORE_SIGNATURE, which each use defines for itself.
#define TESSOCLI_STORE_FORWARD(Interface, R, Operation, Parameters, Services, Call) \
  TESSOCLI_STORE_SIGNATURE(Interface, R, Operation, Parameters)
#define TESSOCLI_STORE_MANAGER(Interface, R, Operation, Parameters, Services, Call) \
  TESSOCLI_STORE_SIGNATURE(Interface, R, Operation, Parameters)
#define TESSOCLI_STORE_OWN(Interface, R, Operation, Parameters) \
  TESSOCLI_STORE_SIGNATURE(Interface, R, Operation, Parameters)

// ---- one interface per operation ------------------------------------------
#define TESSOCLI_STORE_SIGNATURE(Interface, R, Operation, Parameters) \
  class Interface {                                                  \
   public:                                                           \
    virtual ~Interface() = default;                                  \
    virtual Result<R> Operation Parameters = 0;                      \
  };
#include "internal/store/operations.inc"
#undef TESSOCLI_STORE_SIGNATURE

// ---- interfaces of several operations -------------------------------------
class CirraClusterGetterUpdater : public virtual CirraClusterDescriber,
                                  public virtual ClusterUpdater {};

// ---- the operations, implemented once for Store ---------------------------
#define TESSOCLI_STORE_SIGNATURE(Interface, R, Operation, Parameters) public virtual Interface,
class Operations :
#include "internal/store/operations.inc"
    public CirraClusterGetterUpdater {
#undef TESSOCLI_STORE_SIGNATURE
 public:
  ~Operations() override = default;

#define TESSOCLI_STORE_SIGNATURE(Interface, R, Operation, Parameters) \
  Result<R> Operation Parameters override;
#include "internal/store/operations.inc"
#undef TESSOCLI_STORE_SIGNATURE

 private:
  const Store& self() const;
};

#undef TESSOCLI_STORE_FORWARD
#undef TESSOCLI_STORE_MANAGER
#undef TESSOCLI_STORE_OWN

}  // namespace tessocli::store
