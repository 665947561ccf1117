#pragma once
// Store interfaces of programmatic API keys and their access lists (apikeys.inc).

#include "internal/store/interface_rows.h"
#include "internal/store/service_facts.h"
#include "internal/wire/containers.h"
#include "tesseracirra/apikeys_records.h"

namespace tessocli::corvmgr {
struct GlobalWhitelistAPIKey;
struct GlobalWhitelistAPIKeys;
struct WhitelistAPIKeysReq;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

using APIKeyList = wire::List<tesseracirra::APIKey>;

#define TESSOCLI_STORE_TABLE "internal/store/apikeys.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

// ---- interfaces of several operations -------------------------------------
// The access-list commands choose the whitelist form on an older Corvane by the
// server's version, so each holds both forms and the version lookup.
class OrganizationAPIKeyAccessListWhitelistCreator : public virtual OrganizationAPIKeyAccessListCreator,
                                                     public virtual OrganizationAPIKeyWhitelistCreator,
                                                     public virtual ServiceVersionDescriber {};
class OrganizationAPIKeyAccessListWhitelistDeleter : public virtual OrganizationAPIKeyAccessListDeleter,
                                                     public virtual OrganizationAPIKeyWhitelistDeleter,
                                                     public virtual ServiceVersionDescriber {};
class OrganizationAPIKeyAccessListWhitelistLister : public virtual OrganizationAPIKeyAccessListLister,
                                                    public virtual OrganizationAPIKeyWhitelistLister,
                                                    public virtual ServiceVersionDescriber {};

}  // namespace tessocli::store
