// Cluster operations that do more than forward one call.

#include "internal/store/operations.h"
#include "internal/store/store.h"
#include "tesseracirra/client.h"
#include "tesseracirra/clusters_service.h"

namespace tessocli::store {
namespace {

// The cluster is otherwise default-built, so the update carries only the pause state.
tesseracirra::AdvancedCluster OnlyPaused(bool paused) {
  tesseracirra::AdvancedCluster cluster;
  // Set explicitly, so that starting sends paused false rather than leaving it out.
  cluster.Paused = paused;
  return cluster;
}

}  // namespace

Result<tesseracirra::AdvancedCluster> Operations::PauseCluster(const std::string& project,
                                                               const std::string& name) {
  // Pause and start differ only in the flag; both go through UpdateCluster and share its routing
  // and errors.
  return UpdateCluster(project, name, OnlyPaused(true));
}

Result<tesseracirra::AdvancedCluster> Operations::StartCluster(const std::string& project,
                                                               const std::string& name) {
  return UpdateCluster(project, name, OnlyPaused(false));
}

Result<tesseracirra::CloudProviders> Operations::CloudProviderRegions(
    const std::string& project, const std::string& tier,
    const std::vector<std::string>& providers) {
  // Only the cloud services list provider regions; any other service fails here with the support
  // check's error, before any request.
  if (auto supported = self().Supports(Services::kCloudAndGov); !supported) {
    return Fail(supported.error());
  }
  tesseracirra::CloudProviderRegionsOptions options;
  options.Providers.assign(providers.begin(), providers.end());
  options.Tier = tier;
  // The options are passed by address and stay alive until the call returns.
  return self().cloud()->Clusters->ListCloudProviderRegions(self().ctx(), project, &options);
}

}  // namespace tessocli::store
