#pragma once
// Store interfaces of a cloud project's access settings (security.inc).

#include <cstdint>
#include <vector>

#include "internal/store/interface_rows.h"
#include "internal/wire/containers.h"

namespace tessocli::tesseracirra {
struct CustomDBRole;
struct CustomerX509;
struct DatabaseUser;
struct LDAP;
struct LDAPConfiguration;
struct ListOptions;
struct ProjectIPAccessList;
struct ProjectIPAccessLists;
struct UserCertificate;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

// The lists the operations below answer or take, as the client names them.
using CustomDBRoleList = wire::List<tesseracirra::CustomDBRole>;
using DatabaseUserList = wire::List<tesseracirra::DatabaseUser>;
using UserCertificateList = wire::List<tesseracirra::UserCertificate>;
using AccessListEntries = std::vector<tesseracirra::ProjectIPAccessList>;

#define TESSOCLI_STORE_TABLE "internal/store/security.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#define TESSOCLI_STORE_GROUP TESSOCLI_STORE_GROUP_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
