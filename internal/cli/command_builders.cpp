/*
 * Provides the pieces that the command shapes share but that need no templates: binding the scope,
 * output, paging and --force flags to the option records, and checking the scope's identifier. A
 * scope picks one of --projectId or --orgId, or nothing for kNone, and ValidateScope follows the
 * same choice, so a kNone command neither binds nor checks an identifier.
 */
#include "internal/cli/command_builders.h"

#include "internal/cli/flag_names.h"

namespace tessocli::cli {

void AddProjectIDFlag(cmdline::Command& cmd, GlobalOpts& opts) {
  cmd.Flags().StringVar(&opts.ProjectID, flag::ProjectID, "", usage::ProjectID);
}

void AddOrgIDFlag(cmdline::Command& cmd, GlobalOpts& opts) {
  cmd.Flags().StringVar(&opts.OrgID, flag::OrgID, "", usage::OrgID);
}

void AddScopeFlag(cmdline::Command& cmd, GlobalOpts& opts, Scope scope) {
  switch (scope) {
    case Scope::kProject:
      return AddProjectIDFlag(cmd, opts);
    case Scope::kOrg:
      return AddOrgIDFlag(cmd, opts);
    case Scope::kNone:
      return;
  }
}

// The flags are the ones OutputOpts adds itself; this only gives that call the same form as the
// other Add helpers.
void AddOutputFlag(cmdline::Command& cmd, OutputOpts& opts) { opts.AddOutputOptFlags(cmd); }

void AddListFlags(cmdline::Command& cmd, ListOpts& opts) {
  cmd.Flags().Int64Var(&opts.PageNum, flag::Page, 0, usage::Page);
  cmd.Flags().Int64Var(&opts.ItemsPerPage, flag::Limit, 0, usage::Limit);
}

void AddForceFlag(cmdline::Command& cmd, DeleteOpts& opts) {
  cmd.Flags().BoolVar(&opts.Confirm, flag::Force, false, usage::Force);
}

Status ValidateScope(Scope scope, GlobalOpts& opts) {
  switch (scope) {
    case Scope::kProject:
      return opts.ValidateProjectID();
    case Scope::kOrg:
      return opts.ValidateOrgID();
    case Scope::kNone:
      break;
  }
  return Ok();
}

}  // namespace tessocli::cli
