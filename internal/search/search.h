#pragma once
// Small lookups that several commands share.

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace tessocli::corvmgr {
struct AutomationConfig;
}

namespace tessocli::search {

// True when some element equals text exactly (case-sensitive).
bool StringInSlice(const std::vector<std::string>& list, std::string_view text);

// True when the document has a replica set whose _id, or a sharded cluster
// whose name, equals name exactly.
bool ClusterExists(const corvmgr::AutomationConfig& config, std::string_view name);

// Any region record with a boolean Default member (the cloud client's
// available-region record).
template <class Region>
concept DefaultMarked = requires(const Region& r) {
  { r.Default } -> std::convertible_to<bool>;
};

// The position of the first region marked as default, or -1.
template <DefaultMarked Region>
int DefaultRegion(const std::vector<Region>& regions) {
  for (std::size_t i = 0; i < regions.size(); ++i) {
    if (static_cast<bool>(regions[i].Default)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace tessocli::search
