/*
 * Builds the `iam projects` command group: list, create, delete and describe here, plus the API
 * keys, users, teams and invitations subgroups built in other files. Each leaf command comes from
 * a cli helper that takes an options object, the command texts, an output template and a lambda
 * run against a narrow store interface. The options object is shared by the flag bindings and the
 * lambda, so flag values reach the call. Create runs its steps in a fixed order: scope check,
 * organisation check, store, output template. Only inside the call does it check the owner against
 * the service version, because that check needs the store.
 */
#include "internal/cli/iam/projects/projects.h"

#include "internal/cli/command_builders.h"
#include "internal/cli/iam/projects/apikeys/apikeys.h"
#include "internal/cli/iam/invitations/invitations.h"
#include "internal/cli/require/require.h"
#include "internal/cli/service_version.h"
#include "internal/config/profile.h"
#include "internal/semver/semver.h"
#include "internal/store/identity.h"
#include "tesseracirra/service_version.h"

namespace tessocli::iam::projects {
namespace {

// Sent as the region-usage argument of CreateProject when --govCloudRegionsOnly is set; otherwise
// an empty string goes in its place.
constexpr std::string_view kGovRegionsOnly = "GOV_REGIONS_ONLY";

// Reads the configured service on every call rather than once, so a change made by
// config::SetService is seen at once; the owner test depends on this.
bool IsCorvane() { return config::Service() == config::CorvaneService; }

// The inherited name holds the <name> argument. The two fields are bound to --ownerId and
// --govCloudRegionsOnly in CreateBuilder.
struct ProjectCreateOpts : cli::DescribeCommandOpts {
  std::string projectOwnerID;
  bool regionUsageRestrictions = false;

  // Only the presence of the organisation is checked, before a store is
  // built; its form is the service's to judge.
  Status RequireOrg() {
    if (ConfigOrgID().empty()) return Fail(cli::ErrMissingOrgID());
    return Ok();
  }

  // The management servers also print the agent key.
  std::string CreatedTemplate() const {
    // For example, on a cloud service the output is only "Project 'p1' created." On any other
    // service a second line prints the AgentAPIKey field of the same record.
    std::string tmpl = "Project '{{.ID}}' created.\n";
    if (!config::IsCloud()) tmpl += "Agent API Key: '{{.AgentAPIKey}}'\n";
    return tmpl;
  }

  // Naming an owner needs Corvane 6.0 or later; the other services take it.
  Status validateOwnerID(store::ProjectCreator& store) const {
    // An empty owner, or any service other than Corvane, returns Ok without a request. The owner
    // test checks that ambrel and cloud never record a "version" call.
    if (projectOwnerID.empty() || !IsCorvane()) return Ok();
    // The result has two layers: the outer error means the request failed, and the inner optional
    // is empty when the service answered without a version.
    auto version = store.ServiceVersion();
    if (!version) return Fail(version.error());
    // Without a version the server's age is unknown: refuse rather than guess.
    if (!version->has_value()) return Fail(Errorf("the service did not report its version"));
    auto parsed = cli::ParseServiceVersion(**version);
    if (!parsed) return Fail(parsed.error());
    if (*parsed < semver::Version{6, 0, 0}) {
      return Fail(Errorf("{} is available only for Cirra, Ambrel and Corvane >= 6.0", "ownerId"));
    }
    return Ok();
  }
};

}  // namespace

std::unique_ptr<cmdline::Command> ListBuilder() {
  auto opts = std::make_shared<cli::ListCommandOpts>();
  auto cmd = cli::ListCommand(
      opts,
      {.use = "list", .aliases = {"ls"}, .shortText = "List projects.", .args = require::NoArgs(),
       .scope = cli::Scope::kNone},
      "ID\tNAME{{range .Results}}\n{{.ID}}\t{{.Name}}{{end}}\n",
      [](store::ProjectLister& store, cli::ListCommandOpts& opts) {
        // The paging options are built from the list flags; both store calls below take them.
        auto paging = opts.NewListOptions();
        // Only Corvane lists one organisation's projects; elsewhere the
        // organisation is not used.
        if (auto org = opts.ConfigOrgID(); !org.empty() && IsCorvane()) return store.GetOrgProjects(org, &paging);
        return store.Projects(&paging);
      });
  // Binds the organisation flag to the same opts that the lambda reads through ConfigOrgID.
  cli::AddOrgIDFlag(*cmd, *opts);
  return cmd;
}

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<ProjectCreateOpts>();
  // The steps run in the order listed. RequireOrg sits before Store, so a missing organisation
  // fails before any store exists; Output picks the template that CreatedTemplate returns.
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create <name>", .shortText = "Create a project.", .args = require::ExactArgs(1),
       .scope = cli::Scope::kNone},
      "",
      {cli::CheckScope, cli::Check(&ProjectCreateOpts::RequireOrg), cli::Store,
       cli::Output(&ProjectCreateOpts::CreatedTemplate)},
      [](store::ProjectCreator& store, ProjectCreateOpts& opts) -> Result<store::ProjectRecord> {
        // Runs inside the call, not as a Check step, because it needs the store's ServiceVersion.
        // A refusal therefore stops before CreateProject is sent.
        if (auto owner = opts.validateOwnerID(store); !owner) return Fail(owner.error());
        // The options are passed on every create; with no --ownerId the owner field is simply
        // empty.
        const tesseracirra::CreateProjectOptions options{.ProjectOwnerID = opts.projectOwnerID};
        return store.CreateProject(opts.name, opts.ConfigOrgID(),
                                   opts.regionUsageRestrictions ? std::string(kGovRegionsOnly) : std::string(),
                                   &options);
      });
  cli::AddOrgIDFlag(*cmd, *opts);
  cmd->Flags().StringVar(&opts->projectOwnerID, "ownerId", "",
                         "Unique 24-hexadecimal digit string that identifies the Cirra user account to be granted "
                         "the Project Owner role on the specified project.");
  cmd->Flags().BoolVar(&opts->regionUsageRestrictions, "govCloudRegionsOnly", false,
                       "Only for CirraGov organizations. If specified, designates that the project uses the AWS "
                       "GovCloud region only. If unspecified, the project uses the AWS Standard region only. You "
                       "can't deploy clusters across AWS GovCloud and AWS Standard regions in the same project.");
  return cmd;
}

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  // DeleteCommand asks for confirmation unless forced. It prints the first text with the ID in
  // place of %s, or the second text when the user declines; the ID reaches the lambda as
  // opts.Entry.
  return cli::DeleteCommand(
      {.use = "delete <ID>", .aliases = {"rm"}, .shortText = "Delete a project.", .args = require::ExactArgs(1),
       .scope = cli::Scope::kNone},
      "Project '%s' deleted\n", "Project not deleted",
      [](store::ProjectDeleter& store, cli::DeleteCommandOpts& opts) { return store.DeleteProject(opts.Entry); });
}

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  // The single <ID> argument arrives in the inherited name field, so opts.name holds an ID here,
  // not a project name.
  return cli::DescribeCommand(
      {.use = "describe <ID>", .aliases = {"show"}, .shortText = "Describe a project.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kNone},
      "ID\tNAME\n{{.ID}}\t{{.Name}}\n",
      [](store::ProjectDescriber& store, cli::DescribeCommandOpts& opts) { return store.Project(opts.name); });
}

// The first four subcommands come from this file; users and teams come from project_teams.cpp, and
// API keys and invitations from their own groups.
std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("projects", "Project operations.");
  cmd->Long = "Create, list and manage your Tessera projects.";
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(apikeys::Builder());
  cmd->AddCommand(UsersBuilder());
  cmd->AddCommand(TeamsBuilder());
  cmd->AddCommand(invitations::ProjectBuilder());
  return cmd;
}

}  // namespace tessocli::iam::projects
