#pragma once
// The records that fuzzed documents are decoded into: real answer and
// description records, and one that also keeps the keys it does not model.

#include <cstdint>
#include <optional>
#include <string>

#include "corvmgr/clusters_records.h"
#include "corvmgr/projects_records.h"
#include "internal/wire/extras.h"
#include "internal/wire/record.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::fuzz {

// A cluster description read and written back whole.
TESSOCLI_WIRE_RECORD(KeptCluster,
    (tesseracirra::AdvancedCluster, Cluster, Embed)
    (std::optional<corvmgr::HostCount>, Hosts)
    (wire::Map<double>, Weights)
    (wire::Any, Free)
    (wire::Extras, Rest, Extras));

// Calls visit(record) with a fresh record of each fuzzed type.
template <class Visit>
void ForEachRecord(Visit&& visit) {
  {
    tesseracirra::AdvancedCluster record;
    visit(record);
  }
  {
    corvmgr::AllClustersProjects record;
    visit(record);
  }
  {
    corvmgr::Project record;
    visit(record);
  }
  {
    KeptCluster record;
    visit(record);
  }
}

}  // namespace tessocli::fuzz
