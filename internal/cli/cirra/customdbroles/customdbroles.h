#pragma once
// `cirra customDbRoles`: custom database roles made of privileges and
// inherited roles.

#include <memory>
#include <string>
#include <vector>

#include "internal/cmdline/command.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::customdbroles {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();
std::unique_ptr<cmdline::Command> UpdateBuilder();

// One action per distinct name, in the order each name first came; a
// repeated name puts its resources before those already gathered.
std::vector<tesseracirra::Action> joinActions(const std::vector<tesseracirra::Action>& actions);
// The new actions, each followed by the resources of every stored entry of
// the same name (in their order), then the stored actions no new one named,
// each entry of a name gathered into one.
std::vector<tesseracirra::Action> appendActions(const std::vector<tesseracirra::Action>& stored,
                                                const std::vector<tesseracirra::Action>& added);

// --privilege and --inheritedRole of create and update.
struct RoleFlags {
  std::vector<std::string> privileges;
  std::vector<std::string> inheritedRoles;

  // "you must provide either actions or inherited roles" when both are empty.
  Status Validate() const;
};
void AddRoleFlags(cmdline::Command& cmd, RoleFlags& flags);

// The table of the describe and list commands: one line per resource.
std::string RoleTable(bool many);

}  // namespace tessocli::cirra::customdbroles
