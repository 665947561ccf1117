/*
 * Builds `describe` (alias `get`), which fetches one alert of the configured project by the ID
 * given as its single argument. It prints ID, type, metric and status as a table, or in the form
 * the -o option asks for.
 */
#include "internal/cli/alerts/alerts.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/alerts.h"
#include "tesseracirra/alerts_records.h"

namespace tessocli::alerts {

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe <alertId>",
       .aliases = {"get"},
       .shortText = "Retrieves one alert for the specified project.",
       .args = require::ExactArgs(1),
       .argName = "alertId",
       .argDescription = "Unique identifier of the alert you want to describe."},
      "ID\tTYPE\tMETRIC\tSTATUS\n{{.ID}}\t{{.EventTypeName}}\t{{.MetricName}}\t{{.Status}}\n",
      [](store::AlertDescriber& store, cli::DescribeCommandOpts& opts) {
        return store.Alert(opts.ConfigProjectID(), opts.name);
      });
}

}  // namespace tessocli::alerts
