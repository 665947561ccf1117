// `iam projects teams`: which organisation teams reach a project, with which
// roles; and `iam projects users`: who belongs to the project.

#include "internal/cli/command_builders.h"
#include "internal/cli/iam/projects/projects.h"
#include "internal/cli/require/require.h"
#include "internal/store/identity.h"

namespace tessocli::iam::projects {
namespace {

// add and update: the team argument and its --role values.
struct ProjectTeamRolesOpts : cli::DescribeCommandOpts {
  // Filled from --role, which may be repeated or comma-separated: "--role R1,R2" gives
  // ["R1","R2"], in that order.
  std::vector<std::string> roles;
};

// Shared by add and update. It builds a DescribeCommand over fresh ProjectTeamRolesOpts and makes
// --role required, so a call without it fails with `required flag(s) "role" not set` before any
// request.
template <class Call>
std::unique_ptr<cmdline::Command> TeamRolesCommand(const cli::Texts& texts, std::string tmpl, Call call) {
  // Shared ownership lets the --role binding below and the lambda that DescribeCommand runs see
  // the same object.
  auto opts = std::make_shared<ProjectTeamRolesOpts>();
  auto cmd = cli::DescribeCommand(opts, texts, std::move(tmpl), std::move(call));
  cmd->Flags().StringSliceVar(&opts->roles, "role", {}, "Project role you want to assign to the team.");
  (void)cmd->MarkFlagRequired("role");
  return cmd;
}

std::unique_ptr<cmdline::Command> TeamsListBuilder() {
  // Paging is kept for the flags' sake; the project's team list takes none.
  return cli::ListCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "Get all teams in a project.", .args = require::NoArgs()},
      "ID{{range .Results}}\n{{.TeamID}}{{end}}\n",
      [](store::ProjectTeamLister& store, cli::ListCommandOpts& opts) {
        // The project comes from ConfigProjectID. A reply listing team t1 prints through the
        // template as "ID\nt1\n".
        return store.ProjectTeams(opts.ConfigProjectID());
      });
}

std::unique_ptr<cmdline::Command> TeamsAddBuilder() {
  return TeamRolesCommand(
      {.use = "add <teamId>", .shortText = "Add team to a project.", .args = require::ExactArgs(1)},
      "Team added to the project.\n", [](store::ProjectTeamAdder& store, ProjectTeamRolesOpts& opts) {
        // The store takes a list of teams, but this command adds one: the <teamId> argument, which
        // lands in opts.name. For example, "add t1 --role R1,R2" posts
        // [{"teamId":"t1","roleNames":["R1","R2"]}].
        tesseracirra::ProjectTeams teams(1);
        teams.front().TeamID = opts.name;
        teams.front().RoleNames.assign(opts.roles.begin(), opts.roles.end());
        return store.AddTeamsToProject(opts.ConfigProjectID(), teams);
      });
}

std::unique_ptr<cmdline::Command> TeamsDeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <TeamID>", .aliases = {"rm"}, .shortText = "Delete team from a project.",
       .args = require::ExactArgs(1)},
      "Team '%s' deleted\n", "Team not deleted", [](store::ProjectTeamDeleter& store, cli::DeleteCommandOpts& opts) {
        // opts.Entry is the <TeamID> argument, and it is deleted only after confirmation or with
        // --force.
        return store.DeleteTeamFromProject(opts.ConfigProjectID(), opts.Entry);
      });
}

std::unique_ptr<cmdline::Command> TeamsUpdateBuilder() {
  return TeamRolesCommand(
      {.use = "update <teamId>", .aliases = {"updates"}, .shortText = "Update roles for a team in a project.",
       .args = require::ExactArgs(1)},
      "Team's roles updated.\n", [](store::TeamRolesUpdater& store, ProjectTeamRolesOpts& opts) {
        // Only the role names go in the body; the team is named by opts.name in the call, and the
        // end-to-end test shows the request going to .../teams/t1 as a PATCH.
        tesseracirra::TeamUpdateRoles roles;
        roles.RoleNames.assign(opts.roles.begin(), opts.roles.end());
        return store.UpdateProjectTeamRoles(opts.ConfigProjectID(), opts.name, roles);
      });
}

std::unique_ptr<cmdline::Command> UsersListBuilder() {
  return cli::ListCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List all users for a project.", .args = require::NoArgs()},
      "ID\tFIRST NAME\tLAST NAME\tUSERNAME{{range .}}\n{{.ID}}\t{{.FirstName}}\t{{.LastName}}\t{{.Username}}{{end}}\n",
      [](store::ProjectUsersLister& store, cli::ListCommandOpts& opts) {
        // Unlike the project's team list, this list passes the paging options to the store.
        auto paging = opts.NewListOptions();
        return store.ProjectUsers(opts.ConfigProjectID(), &paging);
      });
}

// The project is not checked here: an empty one is the client's to refuse,
// after the question.
std::unique_ptr<cmdline::Command> UsersDeleteBuilder() {
  // The scope is kNone, so AddProjectIDFlag binds the project flag to these opts itself, which
  // lets ConfigProjectID see its value.
  auto opts = std::make_shared<cli::DeleteCommandOpts>();
  auto cmd = cli::DeleteCommand(
      opts,
      {.use = "delete <ID>", .aliases = {"rm"}, .shortText = "Delete user from a project.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kNone},
      "User '%s' deleted from the project\n", "User not deleted",
      [](store::ProjectUserDeleter& store, cli::DeleteCommandOpts& opts) {
        return store.DeleteUserFromProject(opts.ConfigProjectID(), opts.Entry);
      });
  cli::AddProjectIDFlag(*cmd, *opts);
  return cmd;
}

}  // namespace

// Groups the four team commands under `teams`; projects.cpp adds this group to `iam projects`.
std::unique_ptr<cmdline::Command> TeamsBuilder() {
  auto cmd = cli::NewGroup("teams", "Teams operations.");
  cmd->AddCommand(TeamsListBuilder());
  cmd->AddCommand(TeamsAddBuilder());
  cmd->AddCommand(TeamsDeleteBuilder());
  cmd->AddCommand(TeamsUpdateBuilder());
  return cmd;
}

// Groups user list and delete under `users` beneath `iam projects`.
std::unique_ptr<cmdline::Command> UsersBuilder() {
  auto cmd = cli::NewGroup("users", "Manage users for a project.");
  cmd->AddCommand(UsersListBuilder());
  cmd->AddCommand(UsersDeleteBuilder());
  return cmd;
}

}  // namespace tessocli::iam::projects
