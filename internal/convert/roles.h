#pragma once
// Role, privilege, inherited-role and scope texts of the user and custom-role
// commands ("readWrite@sales.orders", "find@sales", "name:DATA_LAKE") turned
// into the records the services take. Nothing is checked here: the service
// judges the names.
//
// The cloud service's role, privilege (action and resource), inherited role
// and scope are the cloud client's records; the automation document's role is
// declared here.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/wire/record.h"
#include "tesseracirra/security_records.h"

namespace tessocli::convert {

using CirraRole = tesseracirra::Role;
using Resource = tesseracirra::Resource;
using Action = tesseracirra::Action;
using InheritedRole = tesseracirra::InheritedRole;
using Scope = tesseracirra::Scope;

// A management-server user's role in the automation document.
TESSOCLI_WIRE_RECORD(CVRole,
    (std::string, Role, Send)
    (std::string, Database, Send, Key("db")));

inline constexpr std::string_view kDefaultDatabase = "admin";
inline constexpr std::string_view kDefaultScopeType = "CLUSTER";

// "role@db@ignored" -> {role, db}; no "@" -> {role, "admin"}.
std::pair<std::string, std::string> splitRoleAndDBName(std::string_view text);

// role[@db[.collection]]; the collection keeps any further dots.
std::vector<CirraRole> BuildCirraRoles(const std::vector<std::string>& texts);
// ACTION[@db[.collection]]; no "@" means the whole cluster.
std::vector<Action> BuildCirraActions(const std::vector<std::string>& texts);
// role[@db]; the database is taken whole.
std::vector<InheritedRole> BuildCirraInheritedRoles(const std::vector<std::string>& texts);
// name[:type]; the type is upper-cased.
std::vector<Scope> BuildCirraScopes(const std::vector<std::string>& texts);
// role[@db]; the database is taken whole.
std::vector<CVRole> BuildCVRoles(const std::vector<std::string>& texts);

}  // namespace tessocli::convert
