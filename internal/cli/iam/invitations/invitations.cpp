/*
 * Builds the invitation commands for an organisation and for a project from one set of function
 * templates. Each template takes a scope struct, OrgScope or ProjectScope. The struct supplies the
 * help noun, how to read the target ID from the global options, which ID flag to add, and which
 * store interface and call each action uses. Invite and update turn their flag values into an
 * invitation record with InvitationOpts::Record. Update also passes an explicit list of steps, so
 * it can refuse a missing invitation before the store step.
 */
#include "internal/cli/iam/invitations/invitations.h"

#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/identity.h"

namespace tessocli::iam::invitations {
namespace {

constexpr const char* kRoleHelp = "User's roles  for the associated organization.";
// Header shared by list and describe. List adds a row for each element of the result itself, and
// describe prints one row.
constexpr const char* kTable = "ID\tUSERNAME\tCREATED AT\tEXPIRES AT";
constexpr const char* kRow = "{{.ID}}\t{{.Username}}\t{{.CreatedAt}}\t{{.ExpiresAt}}";

// What differs between the organisation's and the project's invitations: the
// scope, the texts and the store calls.
struct OrgScope {
  // Only Update uses kScope; the other four commands are built with Scope::kNone.
  static constexpr cli::Scope kScope = cli::Scope::kOrg;
  static constexpr const char* kNoun = "organization";
  static constexpr const char* kUpdateShort =
      "Updates one pending invitation by invitationId or email to the organization that you specify.";
  // Read when the command runs, after the flag added by AddFlag has been parsed.
  static std::string ID(cli::GlobalOpts& opts) { return opts.ConfigOrgID(); }
  static void AddFlag(cmdline::Command& cmd, cli::GlobalOpts& opts) { cli::AddOrgIDFlag(cmd, opts); }
  using Lister = store::OrganizationInvitationLister;
  using Describer = store::OrganizationInvitationDescriber;
  using Deleter = store::OrganizationInvitationDeleter;
  using Inviter = store::OrganizationInviter;
  using Updater = store::OrganizationInvitationUpdater;
  // Each wrapper forwards to the one store method for its action, so the templates call S::List
  // and the rest without naming either store.
  static auto List(Lister& s, const std::string& id, const tesseracirra::InvitationOptions* o) {
    return s.OrganizationInvitations(id, o);
  }
  static auto Describe(Describer& s, const std::string& id, const std::string& inv) {
    return s.OrganizationInvitation(id, inv);
  }
  static auto Delete(Deleter& s, const std::string& id, const std::string& inv) { return s.DeleteInvitation(id, inv); }
  static auto Invite(Inviter& s, const std::string& id, const tesseracirra::Invitation& i) {
    return s.InviteUser(id, i);
  }
  static auto Update(Updater& s, const std::string& id, const std::string& inv, const tesseracirra::Invitation& i) {
    return s.UpdateOrganizationInvitation(id, inv, i);
  }
};

struct ProjectScope {
  // Same shape as OrgScope; the templates require every member both structs declare.
  static constexpr cli::Scope kScope = cli::Scope::kProject;
  static constexpr const char* kNoun = "project";
  static constexpr const char* kUpdateShort =
      "Updates one pending invitation by invitationId or email to the project that you specify.";
  // The project counterpart of OrgScope::ID, read at run time.
  static std::string ID(cli::GlobalOpts& opts) { return opts.ConfigProjectID(); }
  static void AddFlag(cmdline::Command& cmd, cli::GlobalOpts& opts) { cli::AddProjectIDFlag(cmd, opts); }
  using Lister = store::ProjectInvitationLister;
  using Describer = store::ProjectInvitationDescriber;
  using Deleter = store::ProjectInvitationDeleter;
  using Inviter = store::ProjectInviter;
  using Updater = store::ProjectInvitationUpdater;
  static auto List(Lister& s, const std::string& id, const tesseracirra::InvitationOptions* o) {
    return s.ProjectInvitations(id, o);
  }
  static auto Describe(Describer& s, const std::string& id, const std::string& inv) {
    return s.ProjectInvitation(id, inv);
  }
  static auto Delete(Deleter& s, const std::string& id, const std::string& inv) {
    return s.DeleteProjectInvitation(id, inv);
  }
  static auto Invite(Inviter& s, const std::string& id, const tesseracirra::Invitation& i) {
    return s.InviteUserToProject(id, i);
  }
  static auto Update(Updater& s, const std::string& id, const std::string& inv, const tesseracirra::Invitation& i) {
    return s.UpdateProjectInvitation(id, inv, i);
  }
};

// The e-mail address and roles (and teams, on invite) of an invitation.
struct InvitationOpts : cli::DescribeCommandOpts {
  // username is the --email filter for list and update, and the invitee's address for invite.
  std::string username;
  std::vector<std::string> roles, teamIDs;

  // The username is always copied, while roles and team IDs are copied only when given. For
  // example, --role A,B with no --teamId fills Roles with A and B and leaves TeamIDs as the
  // record's default.
  tesseracirra::Invitation Record() const {
    tesseracirra::Invitation invitation{.Username = username};
    if (!roles.empty()) invitation.Roles.assign(roles.begin(), roles.end());
    if (!teamIDs.empty()) invitation.TeamIDs.assign(teamIDs.begin(), teamIDs.end());
    return invitation;
  }
};

// update: by the identifier argument or by --email.
struct InvitationUpdateOpts : InvitationOpts {
  // Either --email or the optional positional ID is enough. Only when both are empty does the
  // update fail.
  Status RequireInvitation() const {
    if (username.empty() && name.empty()) return Fail(Errorf("you must provide the email address or the invitationId"));
    return Ok();
  }
};

// For example, Noun("Deletes one pending invitation to the specified ", "project") gives "... the
// specified project.".
std::string Noun(const char* text, const char* noun) { return std::string(text) + noun + "."; }

void AddRoleFlag(cmdline::Command& cmd, InvitationOpts& opts) {
  // The flag is marked required, so invite and update both need at least one role.
  cmd.Flags().StringSliceVar(&opts.roles, "role", {}, kRoleHelp);
  (void)cmd.MarkFlagRequired("role");
}

template <class S>
std::unique_ptr<cmdline::Command> List() {
  // Shared between the --email binding and the lambda.
  auto opts = std::make_shared<InvitationOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "list", .aliases = {"ls"},
       .shortText = Noun("Retrieves all pending invitations to the specified ", S::kNoun),
       .args = require::NoArgs(), .scope = cli::Scope::kNone},
      std::string(kTable) + "{{range .}}\n" + kRow + "{{end}}\n",
      [](typename S::Lister& store, InvitationOpts& opts) {
        // The --email value becomes the username filter, and it is empty when the flag is not
        // given.
        const tesseracirra::InvitationOptions options{.Username = opts.username};
        return S::List(store, S::ID(opts), &options);
      });
  // Adds the organisation or project ID flag that S::ID reads at run time.
  S::AddFlag(*cmd, *opts);
  cmd->Flags().StringVar(&opts->username, "email", "", cli::usage::Email);
  return cmd;
}

template <class S>
std::unique_ptr<cmdline::Command> Describe() {
  // AddFlag and ID take cli::GlobalOpts, so these options must convert to it.
  auto opts = std::make_shared<cli::DescribeCommandOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "describe <ID>", .aliases = {"get"},
       .shortText = Noun("Retrieve details for one pending invitation to the specified ", S::kNoun),
       .args = require::ExactArgs(1), .scope = cli::Scope::kNone},
      std::string(kTable) + "\n" + kRow + "\n",
      [](typename S::Describer& store, cli::DescribeCommandOpts& opts) {
        // opts.name is the invitation ID from the one argument.
        return S::Describe(store, S::ID(opts), opts.name);
      });
  S::AddFlag(*cmd, *opts);
  return cmd;
}

template <class S>
std::unique_ptr<cmdline::Command> Delete() {
  auto opts = std::make_shared<cli::DeleteCommandOpts>();
  auto cmd = cli::DeleteCommand(
      opts,
      {.use = "delete <invitationId>", .aliases = {"rm"},
       .shortText = Noun("Deletes one pending invitation to the specified ", S::kNoun),
       .args = require::ExactArgs(1), .scope = cli::Scope::kNone},
      "Invitation '%s' deleted\n", "Invitation not deleted",
      [](typename S::Deleter& store, cli::DeleteCommandOpts& opts) {
        // opts.Entry is the invitation ID, and S::ID supplies the organisation or project it
        // belongs to.
        return S::Delete(store, S::ID(opts), opts.Entry);
      });
  S::AddFlag(*cmd, *opts);
  return cmd;
}

template <class S>
std::unique_ptr<cmdline::Command> Invite() {
  // Invite binds no --email flag, so username is set only from the argument.
  auto opts = std::make_shared<InvitationOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "invite <email>", .aliases = {"create"},
       .shortText = std::string("Invites one user to the ") + S::kNoun + " that you specify.",
       .args = require::ExactArgs(1), .argName = "email",
       .argDescription = Noun("Email of the user being invited to the ", S::kNoun), .scope = cli::Scope::kNone},
      "User '{{.Username}}' invited.\n",
      [](typename S::Inviter& store, InvitationOpts& opts) {
        // The positional email becomes the username before Record is built, so the argument names
        // the invitee.
        opts.username = opts.name;
        return S::Invite(store, S::ID(opts), opts.Record());
      });
  S::AddFlag(*cmd, *opts);
  AddRoleFlag(*cmd, *opts);
  // Team IDs are bound only on invite. On update, teamIDs stays empty, so Record leaves TeamIDs
  // unset.
  cmd->Flags().StringSliceVar(&opts->teamIDs, "teamId", {}, cli::usage::TeamID);
  return cmd;
}

template <class S>
std::unique_ptr<cmdline::Command> Update() {
  auto opts = std::make_shared<InvitationUpdateOpts>();
  // No .args is given, so the ID argument is optional, and RequireInvitation stands in for the
  // count check.
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "update [invitationId]", .aliases = {"updates"}, .shortText = S::kUpdateShort,
       .argName = "invitationId",
       .argDescription = "Unique 24-hexadecimal digit string that identifies the invitation.", .scope = S::kScope},
      "Invitation {{.ID}} updated.\n",
      // Refused before a store is built.
      {cli::CheckScope, cli::Check(&InvitationUpdateOpts::RequireInvitation), cli::Store, cli::Output},
      [](typename S::Updater& store, InvitationUpdateOpts& opts) {
        // With only --email given, opts.name is empty and is passed as the invitation ID, with the
        // address carried in the record.
        return S::Update(store, S::ID(opts), opts.name, opts.Record());
      });
  AddRoleFlag(*cmd, *opts);
  cmd->Flags().StringVar(&opts->username, "email", "", cli::usage::Email);
  return cmd;
}

std::unique_ptr<cmdline::Command> Group(const char* longText) {
  // Both builders share the group name and short text and differ only in the long text.
  auto cmd = cli::NewGroup("invitations", "Invitation operations.");
  cmd->Long = longText;
  return cmd;
}

}  // namespace

std::unique_ptr<cmdline::Command> OrganizationBuilder() {
  auto cmd = Group("Create, list and manage your Tessera organization invites.");
  // Both groups add the same five commands, but update and invite come in opposite order.
  cmd->AddCommand(List<OrgScope>());
  cmd->AddCommand(Describe<OrgScope>());
  cmd->AddCommand(Delete<OrgScope>());
  cmd->AddCommand(Update<OrgScope>());
  cmd->AddCommand(Invite<OrgScope>());
  return cmd;
}

std::unique_ptr<cmdline::Command> ProjectBuilder() {
  auto cmd = Group("Create, list and manage your Tessera project invites.");
  cmd->AddCommand(List<ProjectScope>());
  cmd->AddCommand(Describe<ProjectScope>());
  cmd->AddCommand(Delete<ProjectScope>());
  cmd->AddCommand(Invite<ProjectScope>());
  cmd->AddCommand(Update<ProjectScope>());
  return cmd;
}

}  // namespace tessocli::iam::invitations
