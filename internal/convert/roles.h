#pragma once
// Role, privilege, inherited-role and scope texts of the user and custom-role
// commands ("readWrite@sales.orders", "find@sales", "name:DATA_LAKE") turned
// into the records the services take. Nothing is checked here: the service
// judges the names.
//
// The records are wire records with the keys the services use: the cloud
// service's role, privilege (action and resource), inherited role and scope,
// and the automation document's role. They belong with the clients' database
// user and custom-role records and move there once those exist.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/wire/type.h"

namespace tessocli::convert {

struct CirraRole {
  std::string RoleName;
  std::string DatabaseName;
  std::string CollectionName;
  friend bool operator==(const CirraRole&, const CirraRole&) = default;
};
TESSOCLI_WIRE_DECLARE(CirraRole);

struct Resource {
  std::optional<std::string> Collection;
  std::optional<std::string> DB;
  std::optional<bool> Cluster;
  friend bool operator==(const Resource&, const Resource&) = default;
};
TESSOCLI_WIRE_DECLARE(Resource);

struct Action {
  std::string Action;
  std::vector<Resource> Resources;
  friend bool operator==(const struct Action&, const struct Action&) = default;
};
TESSOCLI_WIRE_DECLARE(Action);

struct InheritedRole {
  std::string Db;
  std::string Role;
  friend bool operator==(const InheritedRole&, const InheritedRole&) = default;
};
TESSOCLI_WIRE_DECLARE(InheritedRole);

struct Scope {
  std::string Name;
  std::string Type;
  friend bool operator==(const Scope&, const Scope&) = default;
};
TESSOCLI_WIRE_DECLARE(Scope);

// A management-server user's role in the automation document.
struct CVRole {
  std::string Role;
  std::string Database;
  friend bool operator==(const CVRole&, const CVRole&) = default;
};
TESSOCLI_WIRE_DECLARE(CVRole);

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
