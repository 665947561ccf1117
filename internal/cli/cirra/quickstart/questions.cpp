// The questions of quick start, each asked only when no flag answered it.
#include <fmt/core.h>

#include <ostream>

#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/cirra/quickstart/opts.h"
#include "internal/cli/cirra/quickstart/texts.h"
#include "internal/cli/flag_names.h"
#include "internal/config/profile.h"
#include "internal/termsafe/termsafe.h"
#include "internal/tessosh/tessosh.h"
#include "internal/randgen/randgen.h"
#include "internal/store/clusters.h"
#include "internal/validate/validate.h"
#include "tesseracirra/clusters_records.h"
#include "tesseracirra/errors.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::quickstart {
namespace {

constexpr size_t kGeneratedPasswordLength = 12;

// Refuses an answer whose text is empty; listed first in AllOf so the checks after it never see an
// empty value.
Status Required(const config::Value& answer) {
  if (config::ValueText(answer).empty()) return Fail("Value is required");
  return Ok();
}

// Every check in turn; the first refusal is the answer's.
prompt::Validator AllOf(std::vector<prompt::Validator> checks) {
  // Stops at the first failure, so a later check runs only when every earlier one has passed.
  return [checks = std::move(checks)](const config::Value& answer) -> Status {
    for (const auto& check : checks) {
      if (auto passed = check(answer); !passed) return passed;
    }
    return Ok();
  };
}

// Each part between commas, blanks kept.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Example: "a, b,,c" gives "a", " b", "" and "c". Text without a comma gives itself as the
  // single part, and empty text gives one empty part.
  for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Asks the question and keeps the answer in `into`.
template <class Question, class Answer>
Status AskInto(prompt::Prompter& prompter, const Question& question, Answer& into) {
  // When the ask fails, `into` is left as it was, so the field keeps its earlier value.
  auto answer = prompter.Ask(question);
  if (!answer) return Fail(answer.error());
  into = std::move(*answer);
  return Ok();
}

}  // namespace

// Begin uses this to replace the M0 tier, which the government service does not offer.
bool Opts::isCloudGov() const { return config::Service() == config::CloudGovService; }

Result<std::string> Opts::generatedPassword() { return randgen::GenerateRandomBase64String(kGeneratedPasswordLength); }

Status Opts::offerPage(std::string_view question, std::string_view url) {
  bool open = false;
  if (auto asked = AskInto(*prompter, prompt::Confirm{.Message = BrowserQuestion(question), .Default = true}, open);
      !asked) {
    return asked;
  }
  // Declining opens nothing and is not an error; a failed browser launch is returned as the step's
  // status.
  return open ? platform.OpenBrowser(std::string(url)) : Ok();
}

Status Opts::askForCredentials() {
  // Both keys must be set to skip the offers; one missing key is enough to start them.
  if (!config::PublicAPIKey().empty() && !config::PrivateAPIKey().empty()) return Ok();
  *err << "No API credentials set.\n";
  if (auto offered = offerPage(kCreateAccountQuestion, kAccountURL); !offered) return offered;
  if (auto offered = offerPage(kProfileHelpQuestion, kConfigureURL); !offered) return offered;
  // Whatever the user chose on the two pages, the step's outcome is this check of the credentials.
  return validate::Credentials();
}

Status Opts::askClusterQuestions() {
  // Both flags are decided before the name default is filled in, since that fill makes ClusterName
  // non-empty.
  const bool askName = ClusterName.empty();
  const bool askProvider = Provider.empty();
  if (askName) ClusterName = defaultName;
  // The heading depends only on provider and region, so when both are given a name question
  // appears without it.
  if (Provider.empty() || Region.empty()) *out << "\n[Set up your Cirra cluster]\n";
  if (askName) {
    auto asked = AskInto(*prompter,
                         prompt::Input{.Message = "Cluster Name [This can't be changed later]",
                                       .Default = ClusterName,
                                       .Help = std::string(cli::usage::ClusterName),
                                       .Validate = AllOf({Required, validate::ClusterName})},
                         ClusterName);
    if (!asked) return asked;
  }
  if (askProvider) {
    auto asked = AskInto(
        *prompter,
        prompt::Select{
            .Message = "Cloud Provider", .Options = {"AWS", "GCP", "AZURE"}, .Help = std::string(cli::usage::Provider)},
        Provider);
    if (!asked) return asked;
  }
  // A region given by flag is used as it stands, without being checked against the provider's
  // list.
  if (!Region.empty()) return Ok();
  // Regions depend on the chosen tier and provider, so the provider question must already be
  // answered.
  auto regions = regionNames();
  if (!regions) return Fail(regions.error());
  return AskInto(
      *prompter,
      prompt::Select{
          .Message = "Cloud Provider Region", .Options = *regions, .Help = std::string(clusters::kRegionUsage)},
      Region);
}

Result<std::vector<std::string>> Opts::regionNames() {
  // Uses the store that Run sets; called before Run sets it, this would dereference a null
  // pointer.
  auto answer = store->CloudProviderRegions(ProjectID, tier, {Provider});
  if (!answer) return Fail(answer.error());
  return RegionNames(*answer);
}

Status Opts::askSampleData() {
  if (SkipSampleData) return Ok();
  bool load = true;
  auto asked =
      AskInto(*prompter,
              prompt::Confirm{
                  .Message = fmt::format("Do you want to load sample data into {}?", ClusterName),
                  .Default = true,
                  .Help = fmt::format("Load sample data to help you test cluster features. See: {}.", kSampleDataURL)},
              load);
  // This runs even when the ask failed. `load` then keeps its true default, so SkipSampleData
  // stays false and the error is returned.
  SkipSampleData = !load;
  return asked;
}

Status Opts::uniqueUsername(const config::Value& answer) {
  // Only text answers are looked up; any other kind of value is refused.
  const auto* name = std::get_if<std::string>(&answer);
  if (name == nullptr) return Fail("the username  is not valid");
  // The lookup goes to the "admin" database of the project; a found user means the name is taken.
  auto found = store->DatabaseUser("admin", ProjectID, *name);
  if (found) return Fail(Errorf("a user with this username {} already exists", *name));
  // Only the service's USERNAME_NOT_FOUND error means the name is free. Any other failure refuses
  // the answer with that error.
  const auto* api = found.error().As<tesseracirra::ErrorResponse>();
  if (api != nullptr && api->ErrorCode == "USERNAME_NOT_FOUND") return Ok();
  return Fail(found.error());
}

Status Opts::askDBUser() {
  const bool askName = DBUsername.empty();
  const bool askPassword = DBUserPassword.empty();
  if (askName) DBUsername = defaultName;
  // The password is generated up front, even if the user then types one, so the prompt can show it
  // as the default.
  if (askPassword) {
    auto generated = generatedPassword();
    if (!generated) return Fail(generated.error());
    DBUserPassword = *generated;
  }
  if (askName || askPassword) *out << "\n[Set up your database authentication access details]\n";
  if (askName) {
    // The uniqueness check calls the store and comes last, so it runs only for names that pass
    // Required and the format check.
    auto asked = AskInto(
        *prompter,
        prompt::Input{.Message = "Database User Username",
                      .Default = DBUsername,
                      .Help = std::string(cli::usage::Username),
                      .Validate = AllOf({Required, validate::DBUsername,
                                         [this](const config::Value& answer) { return uniqueUsername(answer); }})},
        DBUsername);
    if (!asked) return asked;
  }
  // A password given by flag is kept and is not checked here against WeakPassword.
  if (!askPassword) return Ok();
  // Read without echo; an empty answer takes the generated password, which
  // the question shows since the user needs it.
  std::string typed;
  auto asked = AskInto(*prompter,
                       prompt::Password{.Message = fmt::format("Database User Password [Press Enter to use an "
                                                               "auto-generated password '{}']",
                                                               DBUserPassword),
                                        .Help = std::string(cli::usage::Password),
                                        .Validate = [](const config::Value& answer) -> Status {
                                          if (config::ValueText(answer).empty()) return Ok();
                                          return validate::WeakPassword(answer);
                                        }},
                       typed);
  // `typed` stays empty when the ask fails, so the generated password is kept and the error is
  // returned.
  if (!typed.empty()) DBUserPassword = typed;
  return asked;
}

Status Opts::askAccessList() {
  // Addresses given by flag skip the question entirely.
  if (!IPAddresses.empty()) return Ok();
  *out << "\n[Set up your database network access details]\n";
  // With no public address known, the default is empty and the hint is left out, so Required
  // forces the user to type an entry.
  const std::string address = platform.PublicAddress();
  auto asked =
      AskInto(*prompter,
              prompt::Input{.Message = "Access List Entry" + (address.empty() ? ""
                                                                              : fmt::format(" [Press Enter to use your "
                                                                                            "public IP address '{}']",
                                                                                            address)),
                            .Default = address,
                            .Help = std::string(kAccessListHelp),
                            .Validate = Required},
              IPAddressesResponse);
  if (!asked) return asked;
  if (IPAddressesResponse.empty()) return Ok();
  for (std::string& part : SplitAtCommas(IPAddressesResponse)) IPAddresses.push_back(std::move(part));
  return Ok();
}

Status Opts::askShell() {
  if (SkipTessosh) return Ok();
  *out << termsafe::EscapeControls(fmt::format("\n[Connect to {}]\n", ClusterName));
  auto asked =
      AskInto(*prompter,
              prompt::Confirm{.Message = fmt::format("Do you want to access {} with Tessera Shell?", ClusterName),
                              .Default = true,
                              .Help = std::string(kShellHelp)},
              runTessoShell);
  // The shell setup questions follow only for a yes when the profile has no shell path; a failed
  // ask, a no or a configured path ends the step here.
  if (!asked || !runTessoShell || !config::TessoShellPath().empty()) return asked;
  *err << "No Tessera shell version configured.\n";
  asked = AskInto(
      *prompter,
      prompt::Confirm{.Message = "Do you have a Tessera Shell version installed on your machine?", .Default = true},
      tessoShellInstalled);
  if (!asked) return asked;
  // Without an installed shell the user is offered the download page; the path question is asked
  // either way.
  if (!tessoShellInstalled) {
    if (auto offered = offerPage(kDownloadShellQuestion, kShellDownloadURL); !offered) return offered;
  }
  bool providePath = false;
  asked = AskInto(
      *prompter,
      prompt::Confirm{.Message = "Do you want to provide the path to your Tessera Shell binary?",
                      .Default = true,
                      .Help = "Tessera CLI will store the path in your profile, type ‘tessocli config’ to change it."},
      providePath);
  if (!asked) return asked;
  return providePath ? askShellPath() : Ok();
}

Status Opts::askShellPath() {
  std::string path;
  // The default is the executable found on the search path, or empty when there is none.
  auto asked = AskInto(*prompter,
                       prompt::Input{.Message = "Default Tessera Shell Path",
                                     .Default = platform.LookPath(std::string(tessosh::kExecutable)),
                                     .Help = std::string(kShellHelp),
                                     .Validate = validate::Path},
                       path);
  if (!asked) return asked;
  // The path goes into the profile, and the step returns Save's status, so a failed write is
  // reported.
  config::SetTessoShellPath(path);
  return config::Save();
}

Status Opts::confirmSummary() {
  // With `--force`, both the summary and the question are skipped.
  if (Confirm) return Ok();
  // The region and the address may be the service's own texts.
  *out << termsafe::EscapeControls(summary());
  auto asked = AskInto(*prompter,
                       prompt::Confirm{.Message = fmt::format("Do you want to create a new cluster {} with the "
                                                              "following settings?",
                                                              ClusterName),
                                       .Default = true},
                       Confirm);
  if (!asked) return asked;
  // A no is returned as an error rather than Ok, so the caller can tell it apart from consent.
  if (!Confirm) return Fail("user-aborted. Not creating cluster");
  return Ok();
}

}  // namespace tessocli::cirra::quickstart
