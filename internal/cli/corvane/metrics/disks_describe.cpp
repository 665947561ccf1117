/*
 * Builds `metrics disks describe`, which takes a host ID and a partition name, requires a
 * granularity and allows paging. It fetches that partition's measurements and prints them with the
 * member series template.
 */
#include "internal/cli/corvane/metrics/metrics.h"
#include "internal/cli/corvane/metrics/metrics_opts.h"
#include "internal/store/host_measurements.h"
#include "tesseracirra/measurements_records.h"
#include "tesseracirra/process_measurements_records.h"

namespace tessocli::corvane::metrics {

std::unique_ptr<cmdline::Command> DisksDescribeBuilder() {
  return SeriesCommand(
      {.use = "describe <hostId> <name>",
       .shortText = "Describe disks measurements for a given host partition.",
       .args = require::ExactArgs(2)},
      kMemberSeriesTemplate, cli::Granularity::kRequired, true,
      [](store::HostDiskMeasurementsLister& store, MeasurementsOpts& opts) {
        // NewProcessMetricsListOptions carries the granularity and paging, so --granularity PT5M
        // --page 2 --limit 3 becomes granularity=PT5M&itemsPerPage=3&pageNum=2.
        return store.HostDiskMeasurements(opts.ConfigProjectID(), opts.name, opts.member,
                                          opts.NewProcessMetricsListOptions());
      });
}

}  // namespace tessocli::corvane::metrics
