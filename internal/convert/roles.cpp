/*
 * Splits role, privilege, inherited-role and scope texts at '@', '.' and ':' and builds one record
 * per text, in input order. Each Build function runs its own parser over the list through
 * MapTexts; three of them share splitRoleAndDBName for the role@db form.
 */
#include "internal/convert/roles.h"

#include <algorithm>

#include "internal/utf8/case.h"
#include "internal/wire/record_table.h"

namespace tessocli::convert {
namespace {

// Cut at every separator: n separators give n+1 parts, "" gives one part.
std::vector<std::string> Split(std::string_view text, char sep) {
  // Example: "a@b@c" gives {"a", "b", "c"}, and "a@" gives {"a", ""}, so a trailing separator
  // leaves an empty last part.
  std::vector<std::string> parts;
  for (;;) {
    std::size_t at = text.find(sep);
    parts.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

template <class Out, class Fn>
std::vector<Out> MapTexts(const std::vector<std::string>& texts, Fn fn) {
  std::vector<Out> out;
  out.reserve(texts.size());
  // The output has the input's size and order.
  std::transform(texts.begin(), texts.end(), std::back_inserter(out), fn);
  return out;
}

}  // namespace

TESSOCLI_WIRE_DEFINE(CVRole);

std::pair<std::string, std::string> splitRoleAndDBName(std::string_view text) {
  auto parts = Split(text, '@');
  // "r@" gives database "" rather than "admin", since a second part exists even when it is empty.
  std::string db = parts.size() > 1 ? parts[1] : std::string(kDefaultDatabase);
  return {std::move(parts[0]), std::move(db)};
}

std::vector<CirraRole> BuildCirraRoles(const std::vector<std::string>& texts) {
  return MapTexts<CirraRole>(texts, [](const std::string& text) {
    auto [role, db_text] = splitRoleAndDBName(text);
    CirraRole out{std::move(role), {}, {}};
    std::size_t dot = db_text.find('.');
    out.DatabaseName = db_text.substr(0, dot);
    if (dot != std::string::npos) out.CollectionName = db_text.substr(dot + 1);
    return out;
  });
}

std::vector<Action> BuildCirraActions(const std::vector<std::string>& texts) {
  return MapTexts<Action>(texts, [](const std::string& text) {
    auto parts = Split(text, '@');
    Resource resource;
    if (parts.size() == 1) {
      resource.Cluster = true;
    } else {
      auto db_parts = Split(parts[1], '.');
      resource.DB = db_parts[0];
      if (db_parts.size() > 1) resource.Collection = db_parts[1];
    }
    return Action{std::move(parts[0]), {std::move(resource)}};
  });
}

std::vector<InheritedRole> BuildCirraInheritedRoles(const std::vector<std::string>& texts) {
  return MapTexts<InheritedRole>(texts, [](const std::string& text) {
    auto [role, db] = splitRoleAndDBName(text);
    // The record takes the database first, then the role.
    return InheritedRole{std::move(db), std::move(role)};
  });
}

std::vector<Scope> BuildCirraScopes(const std::vector<std::string>& texts) {
  return MapTexts<Scope>(texts, [](const std::string& text) {
    auto parts = Split(text, ':');
    // Parts after a second colon are dropped; with no colon the type is "CLUSTER".
    std::string type = parts.size() > 1 ? parts[1] : std::string(kDefaultScopeType);
    return Scope{std::move(parts[0]), utf8::ToUpper(type)};
  });
}

std::vector<CVRole> BuildCVRoles(const std::vector<std::string>& texts) {
  return MapTexts<CVRole>(texts, [](const std::string& text) {
    auto [role, db] = splitRoleAndDBName(text);
    return CVRole{std::move(role), std::move(db)};
  });
}

}  // namespace tessocli::convert
