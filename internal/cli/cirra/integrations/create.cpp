/*
 * Builds the create group (alias update) with one subcommand per integration type, taken from a
 * fixed table. Each table entry gives the type, its aliases, help, success text and flags. Each
 * flag is bound through a member pointer straight into a field of a per-subcommand
 * ThirdPartyIntegration record, so flag parsing fills the record directly. The run step then hands
 * that record, with its type preset, to the store under the configured project.
 */
#include <string>
#include <vector>

#include "internal/cli/cirra/integrations/integrations.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/networking.h"
#include "tesseracirra/networking_records.h"

namespace tessocli::cirra::integrations {

namespace {

using Integration = tesseracirra::ThirdPartyIntegration;

// One flag of a create command, bound straight to the field it fills.
struct IntegrationFlag {
  const char* name;
  // The string member of the integration record this flag writes into, applied with .* when the
  // flag is registered.
  std::string Integration::*field;
  std::string_view help;
  // The value the field holds when the flag is absent. The region flags use "US", which is then
  // sent, as the DATADOG update case expects.
  const char* defaultValue = "";
  // When true, the flag is marked required on the parser; only the two region entries set this to
  // false.
  bool required = true;
};

// One subcommand of the create group. type is both its use word and the type sent to the store,
// and the aliases let the snake and camel spellings reach it.
struct IntegrationKind {
  const char* type;
  std::vector<std::string> aliases;
  const char* shortText;
  const char* configured;  // the default template: the success text
  std::vector<IntegrationFlag> flags;
};

constexpr const char* kRegionHelp =
    "Indicates which API URL to use, either US or EU. The integration service will use US by default.";

// In the order of the help listing.
const std::vector<IntegrationKind>& Kinds() {
  // Built once on first call and kept for the life of the process, so the references CreateBuilder
  // iterates over stay valid.
  static const std::vector<IntegrationKind> kinds = {
      {"NEW_RELIC", {"new_relic", "newRelic"}, "Create or update the New Relic integration.",
       "New Relic integration configured.\n",
       // The flag is spelt "licence" while the field is the license key.
       {{"licenceKey", &Integration::LicenseKey, "Your License Key."},
        {"accountId", &Integration::AccountID, "Unique identifier of your New Relic account."},
        {"writeToken", &Integration::WriteToken, "Your Insert Key."},
        {"readToken", &Integration::ReadToken, "Your Query Key."}}},
      {"OPS_GENIE", {"ops_genie", "opsGenie"}, "Create or update the Ops Genie integration.",
       "Ops Genie integration configured.\n",
       {{"apiKey", &Integration::APIKey, cli::usage::APIKey},
        {"region", &Integration::Region, kRegionHelp, "US", false}}},
      {"PAGER_DUTY", {"pager_duty", "pagerDuty"}, "Create or update the PagerDuty integration.",
       "Pager Duty integration configured.\n", {{"serviceKey", &Integration::ServiceKey, "Your Service Key."}}},
      {"DATADOG", {"datadog"}, "Create or update the Datadog integration.", "Datadog integration configured.\n",
       {{"apiKey", &Integration::APIKey, "Datadog API Key."},
        {"region", &Integration::Region, kRegionHelp, "US", false}}},
      {"VICTOR_OPS", {"victor_ops", "victorOps"}, "Create or update the VictorOps integrations",
       "Victor Ops integration configured.\n",
       {{"apiKey", &Integration::APIKey, cli::usage::APIKey},
        {"routingKey", &Integration::RoutingKey, "An optional field for your Routing Key."}}},
      {"FLOWDOCK", {"flowdock"}, "Create or update the Flowdock integration.", "Flowdock integration configured.\n",
       {{"flowName", &Integration::FlowName, "Flowdock flow name."},
        {"apiToken", &Integration::APIToken, "Your API Token."},
        {"orgName", &Integration::OrgName, "Your Flowdock organization name."}}},
      {"WEBHOOK", {"webhook"}, "Create or update the Webhook integration", "Webhook integration configured.\n",
       {{"url", &Integration::URL, "Your webhook URL."},
        {"secret", &Integration::Secret, "An optional field for your webhook secret."}}},
  };
  return kinds;
}

struct CreateOpts : cli::DescribeCommandOpts {
  // Every field except Type is filled by this subcommand's flags.
  Integration integration;  // the flags fill the type's fields
};

// The record holds the type and the non-empty flag values only; the store
// replaces the type's whole record with it.
std::unique_ptr<cmdline::Command> CreateKindBuilder(const IntegrationKind& kind) {
  // A fresh record for each kind, shared by the run step and the flag bindings, so each subcommand
  // fills only its own record.
  auto opts = std::make_shared<CreateOpts>();
  // Preset because no flag sets the type, yet the body sent must name it.
  opts->integration.Type = kind.type;
  auto cmd = cli::DescribeCommand(
      opts, {.use = kind.type, .aliases = kind.aliases, .shortText = kind.shortText, .args = require::NoArgs()},
      kind.configured, [type = std::string(kind.type)](store::IntegrationCreator& store, CreateOpts& opts) {
        return store.CreateIntegration(opts.ConfigProjectID(), type, opts.integration);
      });
  for (const IntegrationFlag& flag : kind.flags) {
    // Binding stores the default at once, so an unset region is still sent as US.
    cmd->Flags().StringVar(&(opts->integration.*flag.field), flag.name, flag.defaultValue, flag.help);
    // The name was just registered on this command, so the returned status is ignored.
    if (flag.required) (void)cmd->MarkFlagRequired(flag.name);
  }
  return cmd;
}

}  // namespace

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto cmd = std::make_unique<cmdline::Command>("create");
  // Creating and updating are the same request, a replacing PUT, so update is just another name
  // for the group.
  cmd->Aliases = {"update"};
  cmd->Short = "Create operations.";
  // One subcommand per table entry, added in table order.
  for (const IntegrationKind& kind : Kinds()) cmd->AddCommand(CreateKindBuilder(kind));
  return cmd;
}

}  // namespace tessocli::cirra::integrations
