/*
 * Builds describe, which fetches one integration by the type given as argument and prints it with
 * a table chosen by that type. The output step is given TemplateOfType rather than a fixed
 * template, so the empty default text passed at build time is not what prints.
 */
#include <string>
#include <string_view>

#include "internal/cli/cirra/integrations/integrations.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/networking.h"
#include "tesseracirra/networking_records.h"

namespace tessocli::cirra::integrations {

namespace {

struct DescribeTemplate {
  std::string_view type;
  std::string_view tmpl;
};

// The table of each type's own fields; types sharing fields share a table.
constexpr DescribeTemplate kDescribeTemplates[] = {
    {"DATADOG", "TYPE\tAPI KEY\tREGION\n{{.Type}}\t{{.APIKey}}\t{{.Region}}\n"},
    {"OPS_GENIE", "TYPE\tAPI KEY\tREGION\n{{.Type}}\t{{.APIKey}}\t{{.Region}}\n"},
    {"FLOWDOCK",
     "TYPE\tAPI TOKEN\tFLOW NAME\tORGANIZATION\n{{.Type}}\t{{.APIToken}}\t{{.FlowName}}\t{{.OrgName}}\n"},
    {"NEW_RELIC",
     "TYPE\tACCOUNT ID\tLICENSE KEY\tWRITE TOKEN\tREAD TOKEN\n"
     "{{.Type}}\t{{.AccountID}}\t{{.LicenseKey}}\t{{.WriteToken}}\t{{.ReadToken}}\n"},
    {"PAGER_DUTY", "TYPE\tSERVICE KEY\n{{.Type}}\t{{.ServiceKey}}\n"},
    {"VICTOR_OPS", "TYPE\tAPI KEY\tROUTING KEY\n{{.Type}}\t{{.APIKey}}\t{{.RoutingKey}}\n"},
    {"WEBHOOK", "TYPE\tURL\tSECRET\n{{.Type}}\t{{.URL}}\t{{.Secret}}\n"},
};

// Every other type (only SLACK passes the argument rule) shows the team table.
constexpr std::string_view kTeamTemplate =
    "TYPE\tAPI TOKEN\tTEAM\tCHANNEL\n{{.Type}}\t{{.APIToken}}\t{{.TeamName}}\t{{.ChannelName}}\n";

// Scans the seven entries for an exact, case-sensitive match; anything else gets the team table.
// "DATADOG" yields the API key and region table, "SLACK" the team table.
std::string DescribeTemplateOf(std::string_view type) {
  for (const auto& entry : kDescribeTemplates) {
    if (entry.type == type) return std::string(entry.tmpl);
  }
  return std::string(kTeamTemplate);
}

// The table is the one of the type named by the argument.
struct DescribeOpts : cli::DescribeCommandOpts {
  std::string TemplateOfType() const { return DescribeTemplateOf(name); }
};

}  // namespace

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  auto cmd = cli::DescribeCommand(
      std::make_shared<DescribeOpts>(),
      {.use = "describe <TYPE>",
       .shortText = "Get a third party integration",
       .args = require::ExactValidArgs(1)},
      "", {cli::CheckScope, cli::Store, cli::Output(&DescribeOpts::TemplateOfType)},
      [](store::IntegrationDescriber& store, DescribeOpts& opts) {
        return store.Integration(opts.ConfigProjectID(), opts.name);
      });
  // Only these exact spellings pass ExactValidArgs, so "datadog" is refused with a suggestion.
  // SLACK is the only accepted type that reaches the team table.
  cmd->ValidArgs = {"WEBHOOK", "OPS_GENIE", "VICTOR_OPS", "PAGER_DUTY", "NEW_RELIC", "FLOWDOCK", "DATADOG", "SLACK"};
  return cmd;
}

}  // namespace tessocli::cirra::integrations
