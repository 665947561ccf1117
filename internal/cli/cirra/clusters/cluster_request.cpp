/*
 * Helpers that create and update apply to a cluster record before sending it. They check for
 * shared tiers, add the tool label at most once, and clear fields the service owns.
 */
#include "internal/cli/cirra/clusters/cluster_request.h"

#include <algorithm>

namespace tessocli::cirra::clusters {

// Case-sensitive exact match, so "m0" or "M10" gives false.
bool IsTenantTier(std::string_view tier) { return tier == "M0" || tier == "M2" || tier == "M5"; }

bool LabelExists(const wire::List<tesseracirra::Label>& labels, std::string_view key,
                 std::string_view value) {
  return std::ranges::any_of(labels, [&](const tesseracirra::Label& label) {
    // A label with the tool's key but another value does not match. AddToolLabel then appends a
    // second label with the same key.
    return label.Key == key && label.Value == value;
  });
}

void AddToolLabel(tesseracirra::AdvancedCluster& cluster) {
  if (LabelExists(cluster.Labels, kToolLabelKey, kToolLabelValue)) return;
  cluster.Labels.push_back({.Key = std::string(kToolLabelKey), .Value = std::string(kToolLabelValue)});
}

void RemoveReadOnlyAttributes(tesseracirra::AdvancedCluster& cluster) {
  cluster.ID.clear();
  cluster.CreateDate.clear();
  cluster.StateName.clear();
  cluster.TesseraVersion.clear();
  cluster.ConnectionStrings.reset();
  // Only each spec's id is cleared. Its other fields are sent back unchanged.
  for (auto& spec : cluster.ReplicationSpecs) spec.ID.clear();
}

}  // namespace tessocli::cirra::clusters
