// The interactive set-up run by a bare `tessocli config`: access settings,
// then the organisation and project chosen from what the keys reach, then the
// defaults; the profile is saved once at the end, so an interrupted set-up
// leaves the file as it was.

#include <ostream>
#include <string_view>
#include <tuple>

#include <fmt/core.h>

#include "corvmgr/projects_records.h"
#include "internal/cli/config/config.h"
#include "internal/cli/store_factory.h"
#include "internal/prompt/prompt.h"
#include "internal/store/identity.h"
#include "internal/store/options.h"
#include "internal/termsafe/termsafe.h"
#include "internal/tessosh/tessosh.h"
#include "internal/validate/validate.h"
#include "tesseracirra/organizations_records.h"

namespace tessocli::cli::config {
namespace {

namespace profile_keys = tessocli::config;
namespace keys = tessocli::config::keys;

constexpr std::string_view kCloudKeysDocs = "https://docs.tessera.example/cirra/configure-api-access/";
constexpr std::string_view kCorvaneKeysDocs = "https://docs.tessera.example/corvane/configure-api-access/";

constexpr std::string_view kProjectIDHelp =
    "ID of an existing project that your API keys have access to. If you don't enter an ID, you must use "
    "--projectId for every command that requires it.";
constexpr std::string_view kOrgIDHelp =
    "ID of an existing organization that your API keys have access to. If you don't enter an ID, you must use "
    "--orgId for every command that requires it.";

prompt::Input ProjectIDQuestion(const Profile& profile) {
  return {"Default Project ID:", profile.ProjectID(), std::string(kProjectIDHelp), validate::OptionalObjectID};
}

prompt::Input OrgIDQuestion(const Profile& profile) {
  return {"Default Org ID:", profile.OrgID(), std::string(kOrgIDHelp), validate::OptionalObjectID};
}

template <class Records>
LabeledIDs Labels(const Records& results) {
  LabeledIDs labels;
  for (const auto& record : results) {
    if (!record) continue;
    labels.emplace_back(fmt::format("{} ({})", record->Name, record->ID), record->ID);
  }
  return labels;
}

LabeledIDs cirraProjects(const tesseracirra::Projects& page) { return Labels(page.Results); }
LabeledIDs cvProjects(const corvmgr::Projects& page) { return Labels(page.Results); }

// A choice over the labels when there are any, else the plain input question.
Result<std::string> AskTenant(prompt::Prompter& prompter, const Result<LabeledIDs>& labeled,
                              std::string_view choice, const prompt::Input& fallback) {
  if (!labeled || labeled->empty()) return prompter.Ask(fallback);
  prompt::Select question{.Message = std::string(choice)};
  for (const auto& [label, id] : *labeled) question.Options.push_back(label);
  auto chosen = prompter.Ask(question);
  if (!chosen) return chosen;
  for (const auto& [label, id] : *labeled) {
    if (label == *chosen) return id;
  }
  return std::string();
}

}  // namespace

bool configOpts::IsCloud() const {
  return Service == profile_keys::CloudService || Service == profile_keys::CloudGovService;
}

bool configOpts::IsCorvane() const { return Service == profile_keys::CorvaneService; }

Status configOpts::SetUpAccess(prompt::Prompter& prompter) {
  const std::string keysHelp =
      fmt::format("Please provide your API keys. To create new keys, see the documentation: {}",
                  IsCorvane() ? kCorvaneKeysDocs : kCloudKeysDocs);
  if (IsCorvane()) {
    auto url = prompter.Ask(prompt::Input{"URL to Access Corvane:", profile->CorvaneURL(),
                                          "FQDN and port number of the Corvane Application.",
                                          validate::OptionalURL, true});
    if (!url) return Fail(url.error());
    CorvaneURL = *url;
  }
  auto publicKey = prompter.Ask(prompt::Input{"Public API Key:", profile->PublicAPIKey(), keysHelp, nullptr});
  if (!publicKey) return Fail(publicKey.error());
  PublicAPIKey = *publicKey;
  auto privateKey = prompter.Ask(prompt::Password{"Private API Key:", keysHelp, nullptr});
  if (!privateKey) return Fail(privateKey.error());
  PrivateAPIKey = *privateKey;

  profile->Set(keys::Service, Service);
  if (!PublicAPIKey.empty()) profile->Set(keys::PublicAPIKey, PublicAPIKey);
  if (!PrivateAPIKey.empty()) profile->Set(keys::PrivateAPIKey, PrivateAPIKey);
  if (!CorvaneURL.empty()) profile->Set(keys::CorvaneURL, CorvaneURL);
  return Ok();
}

Status configOpts::initStore(const Context& ctx) {
  auto made =
      cli::MakeStore<store::OrganizationLister, store::ProjectLister>(store::AuthenticatedPreset(*profile), ctx);
  if (!made) return Fail(made.error());
  std::tie(store.orgs, store.projects) = std::move(*made);
  return Ok();
}

Result<LabeledIDs> configOpts::orgs(std::ostream& out) {
  auto page = store.orgs->Organizations(nullptr);
  if (!page) {
    out << termsafe::EscapeControls(fmt::format("there was a problem fetching orgs: {}\n", page.error().Message()));
    return Fail(page.error());
  }
  return Labels(page->Results);
}

Result<LabeledIDs> configOpts::projects(std::ostream& out) {
  auto page = store.projects->Projects(nullptr);
  if (!page) {
    out << termsafe::EscapeControls(fmt::format("there was a problem fetching projects: {}\n", page.error().Message()));
    return Fail(page.error());
  }
  if (const auto* cloud = std::get_if<tesseracirra::Projects>(&*page)) return cirraProjects(*cloud);
  return cvProjects(std::get<corvmgr::Projects>(*page));
}

Status configOpts::SetUpOrg(prompt::Prompter& prompter, std::ostream& out) {
  auto chosen = AskTenant(prompter, orgs(out), "Choose a default organization:", OrgIDQuestion(*profile));
  if (!chosen) return Fail(chosen.error());
  OrgID = *chosen;
  return Ok();
}

Status configOpts::SetUpProject(prompt::Prompter& prompter, std::ostream& out) {
  auto chosen = AskTenant(prompter, projects(out), "Choose a default project:", ProjectIDQuestion(*profile));
  if (!chosen) return Fail(chosen.error());
  ProjectID = *chosen;
  return Ok();
}

Status configOpts::SetUpDefaults(prompt::Prompter& prompter) {
  // Accepting the current output keeps it, an unset one too (stored empty).
  auto output = prompter.Ask(prompt::Select{.Message = "Default Output Format:",
                                            .Options = {"plaintext", "json"},
                                            .Default = profile->Output(),
                                            .KeepDefault = true});
  if (!output) return Fail(output.error());
  Output = *output;
  if (IsCloud()) {
    std::string current = profile->TessoShellPath();
    auto path = prompter.Ask(prompt::Input{
        "Default Tessera Shell Path:", current.empty() ? tessosh::FindOnSearchPath(tessosh::kExecutable) : current,
        "Tessera CLI will use the Tessera shell version provided to allow you to access your deployments.",
        validate::OptionalPath});
    if (!path) return Fail(path.error());
    TessoShellPath = *path;
  }
  if (Output != "plaintext") profile->Set(keys::Output, Output);
  if (!TessoShellPath.empty()) profile->SetGlobal(keys::TessoShellPath, TessoShellPath);
  return Ok();
}

Status configOpts::Run(const Context& ctx, prompt::Prompter& prompter, std::ostream& out) {
  out << fmt::format(
      "You are configuring a profile for {}.\n\n"
      "All values are optional and you can use environment variables (TCLI_*) instead.\n\n"
      "Enter [?] on any option to get help.\n\n",
      profile_keys::ToolName);
  if (auto status = SetUpAccess(prompter); !status) return status;
  if (auto status = initStore(ctx); !status) return status;
  if (profile->IsAccessSet()) {
    if (auto status = SetUpOrg(prompter, out); !status) return status;
    if (auto status = SetUpProject(prompter, out); !status) return status;
  } else {
    // Without keys nothing can be listed: ask the identifiers, project first.
    auto project = prompter.Ask(ProjectIDQuestion(*profile));
    if (!project) return Fail(project.error());
    ProjectID = *project;
    auto org = prompter.Ask(OrgIDQuestion(*profile));
    if (!org) return Fail(org.error());
    OrgID = *org;
  }
  if (!ProjectID.empty()) profile->Set(keys::ProjectID, ProjectID);
  if (!OrgID.empty()) profile->Set(keys::OrgID, OrgID);
  if (auto status = SetUpDefaults(prompter); !status) return status;
  if (auto saved = profile->Save(); !saved) return saved;

  out << "\nYour profile is now configured.\n";
  if (profile->Name() != profile_keys::DefaultProfile) {
    out << fmt::format("To use this profile, you must set the flag [-{} {}] for every command.\n", "P",
                       profile->Name());
  }
  out << fmt::format("You can use [{} config set] to change these settings at a later time.\n",
                     profile_keys::ToolName);
  return Ok();
}

Status configOpts::Run(cmdline::Command& cmd) {
  auto prompter = prompt::New(cmd.InOrStdin(), cmd.OutOrStdout());
  return Run(cmd.Context(), prompter, cmd.OutOrStdout());
}

}  // namespace tessocli::cli::config
