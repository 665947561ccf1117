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

// ---- one interface per operation ------------------------------------------
#define TESSOCLI_STORE_INTERFACE(Interface, R, Operation, Parameters) \
  class Interface {                                                  \
   public:                                                           \
    virtual ~Interface() = default;                                  \
    virtual Result<R> Operation Parameters = 0;                      \
  };
#define TESSOCLI_STORE_FORWARD(Interface, R, Operation, Parameters, Services, Call) \
  TESSOCLI_STORE_INTERFACE(Interface, R, Operation, Parameters)
#define TESSOCLI_STORE_MANAGER(Interface, R, Operation, Parameters, Services, Call) \
  TESSOCLI_STORE_INTERFACE(Interface, R, Operation, Parameters)
#define TESSOCLI_STORE_OWN(Interface, R, Operation, Parameters) \
  TESSOCLI_STORE_INTERFACE(Interface, R, Operation, Parameters)
#include "internal/store/operations.inc"
#undef TESSOCLI_STORE_FORWARD
#undef TESSOCLI_STORE_MANAGER
#undef TESSOCLI_STORE_OWN
#undef TESSOCLI_STORE_INTERFACE

// ---- interfaces of several operations -------------------------------------
class CirraClusterGetterUpdater : public virtual CirraClusterDescriber,
                                  public virtual ClusterUpdater {};

// ---- the operations, implemented once for Store ---------------------------
#define TESSOCLI_STORE_BASE(Interface, R, Operation, Parameters) public virtual Interface,
#define TESSOCLI_STORE_FORWARD(Interface, R, Operation, Parameters, Services, Call) \
  TESSOCLI_STORE_BASE(Interface, R, Operation, Parameters)
#define TESSOCLI_STORE_MANAGER(Interface, R, Operation, Parameters, Services, Call) \
  TESSOCLI_STORE_BASE(Interface, R, Operation, Parameters)
#define TESSOCLI_STORE_OWN(Interface, R, Operation, Parameters) \
  TESSOCLI_STORE_BASE(Interface, R, Operation, Parameters)
class Operations :
#include "internal/store/operations.inc"
    public CirraClusterGetterUpdater {
#undef TESSOCLI_STORE_FORWARD
#undef TESSOCLI_STORE_MANAGER
#undef TESSOCLI_STORE_OWN
#undef TESSOCLI_STORE_BASE
 public:
  ~Operations() override = default;

#define TESSOCLI_STORE_DECLARE(Interface, R, Operation, Parameters) \
  Result<R> Operation Parameters override;
#define TESSOCLI_STORE_FORWARD(Interface, R, Operation, Parameters, Services, Call) \
  TESSOCLI_STORE_DECLARE(Interface, R, Operation, Parameters)
#define TESSOCLI_STORE_MANAGER(Interface, R, Operation, Parameters, Services, Call) \
  TESSOCLI_STORE_DECLARE(Interface, R, Operation, Parameters)
#define TESSOCLI_STORE_OWN(Interface, R, Operation, Parameters) \
  TESSOCLI_STORE_DECLARE(Interface, R, Operation, Parameters)
#include "internal/store/operations.inc"
#undef TESSOCLI_STORE_FORWARD
#undef TESSOCLI_STORE_MANAGER
#undef TESSOCLI_STORE_OWN
#undef TESSOCLI_STORE_DECLARE

 private:
  const Store& self() const;
};

}  // namespace tessocli::store
