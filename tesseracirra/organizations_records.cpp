#include "tesseracirra/organizations_records.h"

#include "internal/wire/record.h"

namespace tessocli::tesseracirra {

TESSOCLI_RECORD(Organization,
    TESSOCLI_FIELD(ID, "id", Omit),
    TESSOCLI_FIELD(IsDeleted, "isDeleted", Omit),
    TESSOCLI_FIELD(Links, "links", Omit),
    TESSOCLI_FIELD(Name, "name", Omit));

TESSOCLI_RECORD(Organizations,
    TESSOCLI_FIELD(Links, "links", Send),
    TESSOCLI_FIELD(Results, "results", Send),
    TESSOCLI_FIELD(TotalCount, "totalCount", Send));

TESSOCLI_RECORD(OrganizationsListOptions,
    TESSOCLI_FIELD(Name, "name", Omit),
    TESSOCLI_FIELD(IncludeDeletedOrgs, "includeDeletedOrgs", Omit),
    TESSOCLI_EMBED(ListOptions));

TESSOCLI_RECORD(Project,
    TESSOCLI_FIELD(ID, "id", Omit),
    TESSOCLI_FIELD(OrgID, "orgId", Omit),
    TESSOCLI_FIELD(Name, "name", Omit),
    TESSOCLI_FIELD(ClusterCount, "clusterCount", Omit),
    TESSOCLI_FIELD(Created, "created", Omit),
    TESSOCLI_FIELD(RegionUsageRestrictions, "regionUsageRestrictions", Omit),
    TESSOCLI_FIELD(Links, "links", Omit),
    TESSOCLI_FIELD(WithDefaultAlertsSettings, "withDefaultAlertsSettings", Omit));

TESSOCLI_RECORD(Projects,
    TESSOCLI_FIELD(Links, "links", Send),
    TESSOCLI_FIELD(Results, "results", Send),
    TESSOCLI_FIELD(TotalCount, "totalCount", Send));

}  // namespace tessocli::tesseracirra
