// The container lookups of the peering create commands.

#include "internal/store/operations.h"
#include "internal/store/store.h"
#include "tesseracirra/client.h"
#include "tesseracirra/peering_service.h"

namespace tessocli::store {

namespace {

// Only the first page of 100 is asked for: the commands take the first
// container that fits and do not page further.
constexpr std::int64_t kContainerLookupPage = 100;

Result<tesseracirra::ContainerList> ProviderContainers(const Store& store, Services services,
                                                       const std::string& project, std::string provider) {
  if (auto supported = store.Supports(services); !supported) return Fail(supported.error());
  tesseracirra::ContainersListOptions options{.ProviderName = std::move(provider),
                                              .ListOptions = {.ItemsPerPage = kContainerLookupPage}};
  return store.cloud()->Containers->List(store.ctx(), project, &options);
}

}  // namespace

// The service's own spelling of each provider in this query: "Azure", while
// created containers and connections name it "AZURE".
Result<tesseracirra::ContainerList> Operations::AWSContainers(const std::string& project) {
  return ProviderContainers(self(), Services::kCloudAndGov, project, "AWS");
}

Result<tesseracirra::ContainerList> Operations::AzureContainers(const std::string& project) {
  return ProviderContainers(self(), Services::kCloudAndGov, project, "Azure");
}

// GCP containers are looked up on "cloud" alone, not on "cloudgov".
Result<tesseracirra::ContainerList> Operations::GCPContainers(const std::string& project) {
  return ProviderContainers(self(), Services::kCloud, project, "GCP");
}

}  // namespace tessocli::store
