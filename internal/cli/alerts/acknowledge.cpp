/*
 * Builds the `acknowledge` command (alias `ack`), which patches one project alert with an end and
 * a comment and prints the alert the service returns. Flags fill one shared option record, and
 * CheckExclusive refuses --forever with --until before any other check. NewAcknowledgeRequest then
 * builds the body, taking the end for --forever from AcknowledgeForeverUntil and the current
 * clock.
 */
#include <fmt/format.h>

#include <ctime>

#include "internal/cli/alerts/alerts.h"
#include "internal/cli/alerts/options.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/alerts.h"
#include "tesseracirra/alerts_records.h"

namespace tessocli::alerts {

namespace {

struct AcknowledgeOpts : cli::DescribeCommandOpts {
  bool forever = false;  // --forever/-F
  std::string until;     // --until
  std::string comment;   // --comment

  Status CheckExclusive() const {
    if (forever && !until.empty()) return Fail(fmt::format("--{} and --{} are exclusive", "forever", "until"));
    return Ok();
  }

  // acknowledgedUntil is always sent, empty when no end is given; the date is
  // passed as typed.
  tesseracirra::AcknowledgeRequest NewAcknowledgeRequest() const {
    return {.AcknowledgedUntil = forever ? AcknowledgeForeverUntil(std::time(nullptr)) : until,
            .AcknowledgementComment = comment};
  }
};

}  // namespace

// mktime carries over out-of-range fields: 31 January moved on 1 month and 1 day asks for 32
// February, which becomes 4 March in a non-leap year. tm_isdst = -1 lets mktime choose daylight
// saving for the new date, and the second localtime_r reads back the normalised fields and their
// offset.
std::string AcknowledgeForeverUntil(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_year += 100;
  local.tm_mon += 1;
  local.tm_mday += 1;
  local.tm_isdst = -1;
  const std::time_t later = std::mktime(&local);
  localtime_r(&later, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  // tm_gmtoff counts seconds east of UTC: 9000 gives 150 minutes and "+02:30", -18000 gives
  // "-05:00", and 0 gives "Z".
  const long offset = local.tm_gmtoff;
  if (offset == 0) return std::string(date) + "Z";
  const long minutes = (offset < 0 ? -offset : offset) / 60;
  return fmt::format("{}{}{:02}:{:02}", date, offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::unique_ptr<cmdline::Command> AcknowledgeBuilder() {
  auto opts = std::make_shared<AcknowledgeOpts>();
  // The template reads AcknowledgedUntil from the returned alert, so even when an empty end is
  // sent the printed end is whatever the service answers with.
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "acknowledge <alertID>",
       .aliases = {"ack"},
       .shortText = "Acknowledges one alert for the specified project.",
       .args = require::ExactArgs(1),
       .argName = "alertId",
       .argDescription = "ID of the alert you want to acknowledge or un-acknowledge."},
      "Alert '{{.ID}}' acknowledged until {{.AcknowledgedUntil}}\n",
      // The two ends exclude each other before anything else is checked.
      {cli::Check(&AcknowledgeOpts::CheckExclusive), cli::Printing},
      [](store::AlertAcknowledger& store, AcknowledgeOpts& opts) {
        return store.AcknowledgeAlert(opts.ConfigProjectID(), opts.name, opts.NewAcknowledgeRequest());
      });
  cmd->Flags().BoolVar(&opts->forever, "forever", "F", false, "Acknowledge an alert “forever”.");
  cmd->Flags().StringVar(&opts->until, "until", "", "Acknowledged until a date.");
  cmd->Flags().StringVar(&opts->comment, "comment", "", cli::usage::Comment);
  return cmd;
}

}  // namespace tessocli::alerts
