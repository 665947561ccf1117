/*
 * Builds the alerts `unacknowledge` subcommand (alias `unack`). It takes one alert ID and an
 * optional --comment, and sends an acknowledgement request for that alert in the project through
 * the AlertAcknowledger store.
 */
#include "internal/cli/alerts/alerts.h"
#include "internal/cli/alerts/options.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/alerts.h"
#include "tesseracirra/alerts_records.h"

namespace tessocli::alerts {

namespace {

// The describe options plus one extra flag. They are held in a shared_ptr so that the flag binding
// and the run step work on the same record.
struct UnacknowledgeOpts : cli::DescribeCommandOpts {
  std::string comment;  // --comment
};

}  // namespace

// The same partial update as the acknowledgement, without an end: only the
// comment, when there is one, is sent.
std::unique_ptr<cmdline::Command> UnacknowledgeBuilder() {
  auto opts = std::make_shared<UnacknowledgeOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "unacknowledge <alertID>",
       .aliases = {"unack"},
       .shortText = "Unacknowledges one alert for the specified project.",
       .args = require::ExactArgs(1),
       .argName = "alertId",
       .argDescription = "ID of the alert you want to unacknowledge."},
      "Alert '{{.ID}}' unacknowledged\n",
      [](store::AlertAcknowledger& store, UnacknowledgeOpts& opts) {
        // opts.name is the alert ID from the positional argument. The request sets only
        // AcknowledgementComment, so every other field keeps its default.
        return store.AcknowledgeAlert(opts.ConfigProjectID(), opts.name,
                                      tesseracirra::AcknowledgeRequest{.AcknowledgementComment = opts.comment});
      });
  // The flag binds to the record the run step later reads, which is why opts is created before the
  // command and passed into it.
  cmd->Flags().StringVar(&opts->comment, "comment", "", cli::usage::Comment);
  return cmd;
}

}  // namespace tessocli::alerts
