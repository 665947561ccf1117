/*
 * Builds the `iam teams` command group: an organisation's teams and, in a `users` subgroup, their
 * members. Every command has Scope::kOrg, and its lambda reads the organisation through
 * ConfigOrgID. The cli helpers pair an options object bound to flags with a lambda run against a
 * narrow store interface. Describe checks its --id/--name pair in a Check step before the call.
 * The member commands share a required --teamId through AddTeamIDFlag, and `users add` copies its
 * positional arguments into the options in a Prepare step.
 */
#include "internal/cli/iam/teams/teams.h"

#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/identity.h"

namespace tessocli::iam::teams {
namespace {

// Exactly one of --id and --name names the team.
struct TeamDescribeOpts : cli::DescribeCommandOpts {
  // Bound to --id; the inherited name is bound to --name. These are flags here, since describe
  // takes no positional argument.
  std::string id;

  // Runs as a Check step before the call. For example, "--id t1 --name Ops" fails with "cannot
  // supply both 'id' and 'name'" and sends nothing.
  Status Validate() const {
    if (id.empty() && name.empty()) return Fail(Errorf("must supply one of 'id' or 'name'"));
    if (!id.empty() && !name.empty()) return Fail(Errorf("cannot supply both 'id' and 'name'"));
    return Ok();
  }
};

struct TeamCreateOpts : cli::DescribeCommandOpts {
  // From --username, comma-separated or repeated, in order: "a@x,b@x" is sent as ["a@x","b@x"].
  std::vector<std::string> userNames;
};

// The team's members: --teamId names the team, always required.
struct TeamUsersOpts : cli::DescribeCommandOpts {
  // Set by the required --teamId flag.
  std::string teamID;
  // Filled only by TakeUsers, which only `users add` runs as its Prepare step.
  std::vector<std::string> users;

  // Every argument is a user, in the order given.
  Status TakeUsers(cmdline::Command&, const cmdline::ArgList& args) {
    users.assign(args.begin(), args.end());
    return Ok();
  }
};
// The inherited Entry holds the <UserID> argument; teamID adds the team that the user is removed
// from.
struct TeamUserDeleteOpts : cli::DeleteCommandOpts {
  std::string teamID;
};

// Works for any options type with a string teamID. Because the flag is required, a missing
// --teamId fails before any request.
template <class Opts>
void AddTeamIDFlag(cmdline::Command& cmd, Opts& opts) {
  cmd.Flags().StringVar(&opts.teamID, "teamId", "", cli::usage::TeamID);
  (void)cmd.MarkFlagRequired("teamId");
}

std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::ListCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "Get all teams in an organization.",
       .args = require::NoArgs(), .scope = cli::Scope::kOrg},
      "ID\tNAME{{range .}}\n{{.ID}}\t{{.Name}}{{end}}\n",
      [](store::TeamLister& store, cli::ListCommandOpts& opts) {
        // For example, "--page 2 --limit 5" reaches the service as itemsPerPage=5&pageNum=2.
        auto paging = opts.NewListOptions();
        return store.Teams(opts.ConfigOrgID(), &paging);
      });
}

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  auto opts = std::make_shared<TeamDescribeOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "describe", .aliases = {"get"}, .shortText = "Get a team in an organization.",
       .example = "  # Describe a team by its ID:\n"
                  "  tessocli iam teams describe --id 5e44445ef10fab20b49c0f31 --orgId 5e1234c10f123a48f5497de3\n\n"
                  "  # Describe a team by its name:\n"
                  "  tessocli iam teams describe --name myTeam --orgId 5e1234c10f123a48f5497de3",
       .args = require::NoArgs(), .scope = cli::Scope::kOrg},
      "ID\tNAME\n{{.ID}}\t{{.Name}}\n", {cli::Printing, cli::Check(&TeamDescribeOpts::Validate)},
      [](store::TeamDescriber& store, TeamDescribeOpts& opts) {
        // Validate has already ensured exactly one of the two is set, so the name test alone picks
        // the lookup.
        if (!opts.name.empty()) return store.TeamByName(opts.ConfigOrgID(), opts.name);
        return store.TeamByID(opts.ConfigOrgID(), opts.id);
      });
  cmd->Flags().StringVar(&opts->name, "name", "", "Name of the team.");
  cmd->Flags().StringVar(&opts->id, "id", "", cli::usage::TeamID);
  return cmd;
}

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<TeamCreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create <name>", .shortText = "Create a team in an organization.", .args = require::ExactArgs(1),
       .scope = cli::Scope::kOrg},
      "Team '{{.Name}}' created.\n",
      [](store::TeamCreator& store, TeamCreateOpts& opts) {
        // The team's name is the <name> argument, and the usernames are copied in flag order.
        tesseracirra::Team team{.Name = opts.name};
        team.Usernames.assign(opts.userNames.begin(), opts.userNames.end());
        return store.CreateTeam(opts.ConfigOrgID(), team);
      });
  cmd->Flags().StringSliceVar(&opts->userNames, "username", {}, "List of usernames to add to the new team.");
  (void)cmd->MarkFlagRequired("username");
  return cmd;
}

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <TeamID>", .aliases = {"rm"}, .shortText = "Delete a team from an organization.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kOrg},
      "Team '%s' deleted\n", "Team not deleted",
      [](store::TeamDeleter& store, cli::DeleteCommandOpts& opts) {
        // opts.Entry is the <TeamID> argument; it is sent only after confirmation or with --force.
        return store.DeleteTeam(opts.ConfigOrgID(), opts.Entry);
      });
}

std::unique_ptr<cmdline::Command> UsersListBuilder() {
  auto opts = std::make_shared<TeamUsersOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "list", .aliases = {"ls"}, .shortText = "List users of a team.", .args = require::NoArgs(),
       .scope = cli::Scope::kOrg},
      "ID\tFIRST NAME\tLAST NAME\tUSERNAME\tEMAIL{{range .}}\n"
      "{{.ID}}\t{{.FirstName}}\t{{.LastName}}\t{{.Username}}\t{{.EmailAddress}}{{end}}\n",
      [](store::TeamUserLister& store, TeamUsersOpts& opts) {
        // Only teamID is read here; users stays empty because this command has no Prepare step.
        return store.TeamUsers(opts.ConfigOrgID(), opts.teamID);
      });
  AddTeamIDFlag(*cmd, *opts);
  return cmd;
}

std::unique_ptr<cmdline::Command> UsersAddBuilder() {
  auto opts = std::make_shared<TeamUsersOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "add <userId> [userId]...", .shortText = "Add a user to a team.",
       .args = require::MinimumNObjectIDArgs(1), .scope = cli::Scope::kOrg},
      "User(s) added to the team.\n", {cli::Prepare(&TeamUsersOpts::TakeUsers), cli::Printing},
      [](store::TeamAdder& store, TeamUsersOpts& opts) {
        // The users are sent in argument order: two IDs produce [{"id":first},{"id":second}].
        // MinimumNObjectIDArgs refuses a malformed ID such as "abc".
        return store.AddUsersToTeam(opts.ConfigOrgID(), opts.teamID, opts.users);
      });
  AddTeamIDFlag(*cmd, *opts);
  return cmd;
}

std::unique_ptr<cmdline::Command> UsersDeleteBuilder() {
  auto opts = std::make_shared<TeamUserDeleteOpts>();
  auto cmd = cli::DeleteCommand(
      opts,
      {.use = "delete <UserID>", .aliases = {"rm"}, .shortText = "Delete user from a team.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kOrg},
      "User '%s' deleted from the team\n", "User not deleted",
      [](store::TeamUserRemover& store, TeamUserDeleteOpts& opts) {
        // Removes opts.Entry from the team named by --teamId, after confirmation or with --force.
        return store.RemoveUserFromTeam(opts.ConfigOrgID(), opts.teamID, opts.Entry);
      });
  AddTeamIDFlag(*cmd, *opts);
  return cmd;
}

// Member commands nest one level down, as `iam teams users ...`.
std::unique_ptr<cmdline::Command> UsersBuilder() {
  auto cmd = cli::NewGroup("users", "Users operations.");
  cmd->Long = "Create, list and manage your users.";
  cmd->AddCommand(UsersListBuilder());
  cmd->AddCommand(UsersAddBuilder());
  cmd->AddCommand(UsersDeleteBuilder());
  return cmd;
}

}  // namespace

// Only Builder is exported; the subcommand builders stay in the anonymous namespace.
std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("teams", "Teams operations.");
  cmd->Long = "Create, list and manage your Cirra, Ambrel or Corvane teams.";
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(UsersBuilder());
  cmd->AddCommand(DeleteBuilder());
  return cmd;
}

}  // namespace tessocli::iam::teams
