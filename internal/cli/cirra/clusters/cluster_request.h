#pragma once
// What create and update do to a cluster record before sending it.

#include <string_view>

#include "internal/wire/containers.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters {

// The label that marks clusters made or changed with this tool.
inline constexpr std::string_view kToolLabelKey = "Infrastructure Tool";
inline constexpr std::string_view kToolLabelValue = "tessoCLI";

// Shared (tenant) tiers run on another provider's hardware: "M0", "M2", "M5".
bool IsTenantTier(std::string_view tier);

// True when one label has exactly that key and exactly that value.
bool LabelExists(const wire::List<tesseracirra::Label>& labels, std::string_view key,
                 std::string_view value);

// Appends the tool label unless it is there already.
void AddToolLabel(tesseracirra::AdvancedCluster& cluster);

// Clears what the service sets and refuses to take back: id, createDate,
// stateName, tesseraVersion, connectionStrings and every replication spec's id.
void RemoveReadOnlyAttributes(tesseracirra::AdvancedCluster& cluster);

}  // namespace tessocli::cirra::clusters
