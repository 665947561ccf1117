#include "internal/cli/cirra/customdbroles/customdbroles.h"

#include <map>

#include "internal/cli/new_command.h"

namespace tessocli::cirra::customdbroles {

std::vector<tesseracirra::Action> joinActions(const std::vector<tesseracirra::Action>& actions) {
  std::vector<tesseracirra::Action> joined;
  std::map<std::string, std::size_t, std::less<>> at;
  for (const auto& action : actions) {
    auto [it, fresh] = at.try_emplace(action.Action, joined.size());
    if (fresh) {
      joined.push_back(action);
      continue;
    }
    auto& resources = joined[it->second].Resources;
    resources.insert(resources.begin(), action.Resources.begin(), action.Resources.end());
  }
  return joined;
}

std::vector<tesseracirra::Action> appendActions(const std::vector<tesseracirra::Action>& stored,
                                                const std::vector<tesseracirra::Action>& added) {
  // The last stored action of a name is the one kept; the rest keep their order.
  std::map<std::string, std::size_t, std::less<>> index;
  for (std::size_t i = 0; i < stored.size(); ++i) index[stored[i].Action] = i;
  std::vector<tesseracirra::Action> merged;
  for (auto action : added) {
    if (auto it = index.find(action.Action); it != index.end()) {
      const auto& old = stored[it->second].Resources;
      action.Resources.insert(action.Resources.end(), old.begin(), old.end());
      index.erase(it);
    }
    merged.push_back(std::move(action));
  }
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (auto it = index.find(stored[i].Action); it != index.end() && it->second == i) merged.push_back(stored[i]);
  }
  return merged;
}

Status RoleFlags::Validate() const {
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
  const std::string role =
      "{{- $roleName := .RoleName }} {{range .Actions}} \n{{- $actionName := .Action }} {{- range .Resources}}\n"
      "{{ $roleName }}\t{{ $actionName }}{{if .DB }}\t{{ .DB }}{{else}}\tN/A{{end}}"
      "{{if .Collection }}\t{{ .Collection }}{{else if .Cluster}}\tN/A{{else}}\tALL COLLECTIONS{{end}}"
      "{{if .Cluster}}\t{{ .Cluster }}{{else}}\tN/A\t{{end}}{{end}}{{end}}";
  const std::string head = "NAME\tACTION\tDB\tCOLLECTION\tCLUSTER ";
  return head + (many ? "{{range .}}" + role + "{{end}}" : role) + "\n";
}

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("customDbRoles", "Manage custom database roles for your project.", {"customDBRoles"});
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(UpdateBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::customdbroles
