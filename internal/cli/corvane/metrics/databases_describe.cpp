/*
 * Builds `metrics databases describe`, which takes a host ID and a database name, requires
 * --granularity and accepts --page and --limit. It prints that database's measurement series
 * through the member template.
 */
#include "internal/cli/corvane/metrics/metrics.h"
#include "internal/cli/corvane/metrics/metrics_opts.h"
#include "internal/store/host_measurements.h"
#include "tesseracirra/measurements_records.h"
#include "tesseracirra/process_measurements_records.h"

namespace tessocli::corvane::metrics {

std::unique_ptr<cmdline::Command> DatabasesDescribeBuilder() {
  return SeriesCommand(
      {.use = "describe <hostId> <name>",
       .shortText = "Describe database measurements for a given host database.",
       .args = require::ExactArgs(2)},
      kMemberSeriesTemplate, cli::Granularity::kRequired, true,
      [](store::HostDatabaseMeasurementsLister& store, MeasurementsOpts& opts) {
        // name holds the host and member the database, which TakeMember copied from the second
        // argument in the pre-run step.
        return store.HostDatabaseMeasurements(opts.ConfigProjectID(), opts.name, opts.member,
                                              opts.NewProcessMetricsListOptions());
      });
}

}  // namespace tessocli::corvane::metrics
