#include "internal/store/narrow.h"

#include "internal/store/store.h"

namespace tessocli::store {

template <class Interface>
Interface* InterfaceOf(Store* store) {
  return store;
}

#define TESSOCLI_STORE_TABLE "internal/store/operations.inc"
#define TESSOCLI_STORE_SIGNATURE(Interface, R, Operation, Parameters) \
  template Interface* InterfaceOf<Interface>(Store*);
#include "internal/store/signatures.inc"

template AutomationPatcher* InterfaceOf<AutomationPatcher>(Store*);
template AmbrelClustersLister* InterfaceOf<AmbrelClustersLister>(Store*);
template AmbrelClustersDescriber* InterfaceOf<AmbrelClustersDescriber>(Store*);
template AmbrelClustersDeleter* InterfaceOf<AmbrelClustersDeleter>(Store*);
template CirraClusterGetterUpdater* InterfaceOf<CirraClusterGetterUpdater>(Store*);
template EventLister* InterfaceOf<EventLister>(Store*);
template AccessLogsLister* InterfaceOf<AccessLogsLister>(Store*);
template DatabaseRoleGetterUpdater* InterfaceOf<DatabaseRoleGetterUpdater>(Store*);
template OrganizationLister* InterfaceOf<OrganizationLister>(Store*);
template ProjectLister* InterfaceOf<ProjectLister>(Store*);
template VersionManifestUpdaterServiceVersionDescriber* InterfaceOf<VersionManifestUpdaterServiceVersionDescriber>(
    Store*);
template TeamDescriber* InterfaceOf<TeamDescriber>(Store*);
template UserDescriber* InterfaceOf<UserDescriber>(Store*);
template ProjectCreator* InterfaceOf<ProjectCreator>(Store*);
template OrganizationAPIKeyAccessListWhitelistCreator* InterfaceOf<OrganizationAPIKeyAccessListWhitelistCreator>(Store*);
template OrganizationAPIKeyAccessListWhitelistDeleter* InterfaceOf<OrganizationAPIKeyAccessListWhitelistDeleter>(Store*);
template OrganizationAPIKeyAccessListWhitelistLister* InterfaceOf<OrganizationAPIKeyAccessListWhitelistLister>(Store*);
template ContainersLister* InterfaceOf<ContainersLister>(Store*);
template AWSPeeringConnectionCreator* InterfaceOf<AWSPeeringConnectionCreator>(Store*);
template AzurePeeringConnectionCreator* InterfaceOf<AzurePeeringConnectionCreator>(Store*);
template GCPPeeringConnectionCreator* InterfaceOf<GCPPeeringConnectionCreator>(Store*);
template CirraClusterQuickStarter* InterfaceOf<CirraClusterQuickStarter>(Store*);

}  // namespace tessocli::store
