/*
 * Shared pieces of the customDbRoles commands: merging actions by name, the role flags and their
 * check, the output table template, and the group holding the five subcommands. gatherByName is
 * the core of both merges. joinActions uses it so a repeated --privilege name puts its resources
 * first. appendActions uses it to fold a stored role's repeated names into one entry each, then
 * attaches those to the new actions of the same name.
 */
#include "internal/cli/cirra/customdbroles/customdbroles.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "internal/cli/new_command.h"

namespace tessocli::cirra::customdbroles {

namespace {

// Which end of the gathered resources a repeated entry's resources join.
enum class Repeated { kFirst, kLast };

// One action per name, in the order each name first came, holding the
// resources of every entry of that name; a repeated entry's resources go
// before or after those already gathered.
std::vector<tesseracirra::Action> gatherByName(const std::vector<tesseracirra::Action>& actions, Repeated place) {
  std::vector<tesseracirra::Action> gathered;
  // Name to index into gathered; try_emplace leaves an existing entry alone, so the index of the
  // first occurrence wins.
  std::map<std::string, std::size_t, std::less<>> at;
  for (const auto& action : actions) {
    auto [it, fresh] = at.try_emplace(action.Action, gathered.size());
    if (fresh) {
      gathered.push_back(action);
      continue;
    }
    auto& resources = gathered[it->second].Resources;
    // With kFirst each repeat prepends its whole block: entries on a, b, c give c, b, a, while
    // resources within one entry keep their order.
    resources.insert(place == Repeated::kFirst ? resources.begin() : resources.end(), action.Resources.begin(),
                     action.Resources.end());
  }
  return gathered;
}

}  // namespace

std::vector<tesseracirra::Action> joinActions(const std::vector<tesseracirra::Action>& actions) {
  return gatherByName(actions, Repeated::kFirst);
}

std::vector<tesseracirra::Action> appendActions(const std::vector<tesseracirra::Action>& stored,
                                                const std::vector<tesseracirra::Action>& added) {
  // A stored role may hold one action several times, each on its own
  // resources: all of them are kept, or an append would take rights away.
  std::vector<tesseracirra::Action> unmatched = gatherByName(stored, Repeated::kLast);
  std::vector<tesseracirra::Action> merged;
  for (auto action : added) {
    // unmatched holds one entry per name, so at most one matches. Erasing it stops a later added
    // action of the same name from taking those resources again and keeps the stored entry out of
    // the tail. Added duplicates are not joined here. For stored INSERT db2, FIND db3 and added
    // INSERT db1, the result is INSERT db1 db2, then FIND db3.
    if (auto it = std::ranges::find(unmatched, action.Action, &tesseracirra::Action::Action); it != unmatched.end()) {
      action.Resources.insert(action.Resources.end(), it->Resources.begin(), it->Resources.end());
      unmatched.erase(it);
    }
    merged.push_back(std::move(action));
  }
  // Stored actions no added one named follow, in their first-seen order.
  merged.insert(merged.end(), std::make_move_iterator(unmatched.begin()), std::make_move_iterator(unmatched.end()));
  return merged;
}

Status RoleFlags::Validate() const {
  // Either list alone is enough; only both empty fails.
  if (privileges.empty() && inheritedRoles.empty()) {
    return Fail(Error("you must provide either actions or inherited roles"));
  }
  return Ok();
}

void AddRoleFlags(cmdline::Command& cmd, RoleFlags& flags) {
  cmd.Flags().StringSliceVar(
      &flags.privileges, "privilege", {},
      "List of actions per database and collection, if no database or collections is provided then cluster is assumed");
  cmd.Flags().StringSliceVar(&flags.inheritedRoles, "inheritedRole", {},
                             "List of inherited roles and the database on which the role is granted.");
}

std::string RoleTable(bool many) {
  // $roleName and $actionName are captured because range rebinds dot. Each resource gives one
  // tab-separated line. A resource with DB a, no collection and no cluster prints N/A for the
  // cluster and ALL COLLECTIONS for the collection.
  const std::string role =
      "{{- $roleName := .RoleName }} {{range .Actions}} \n{{- $actionName := .Action }} {{- range .Resources}}\n"
      "{{ $roleName }}\t{{ $actionName }}{{if .DB }}\t{{ .DB }}{{else}}\tN/A{{end}}"
      "{{if .Collection }}\t{{ .Collection }}{{else if .Cluster}}\tN/A{{else}}\tALL COLLECTIONS{{end}}"
      "{{if .Cluster}}\t{{ .Cluster }}{{else}}\tN/A\t{{end}}{{end}}{{end}}";
  const std::string head = "NAME\tACTION\tDB\tCOLLECTION\tCLUSTER ";
  // With many the role template runs once per element of a list of roles; otherwise dot is a
  // single role.
  return head + (many ? "{{range .}}" + role + "{{end}}" : role) + "\n";
}

std::unique_ptr<cmdline::Command> Builder() {
  // customDBRoles is accepted as an alias of the group name.
  auto cmd = cli::NewGroup("customDbRoles", "Manage custom database roles for your project.", {"customDBRoles"});
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(UpdateBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::customdbroles
