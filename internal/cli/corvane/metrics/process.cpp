/*
 * Builds `metrics process` (alias processes), which takes one host ID and fetches that host's
 * measurement series, printed through the host series template.
 */
#include "internal/cli/corvane/metrics/metrics.h"
#include "internal/cli/corvane/metrics/metrics_opts.h"
#include "internal/store/host_measurements.h"
#include "tesseracirra/measurements_records.h"
#include "tesseracirra/process_measurements_records.h"

namespace tessocli::corvane::metrics {

std::unique_ptr<cmdline::Command> ProcessBuilder() {
  // The granularity is optional and paging is off, so --page is rejected as an unknown flag.
  // Without --granularity the request still carries an empty granularity= key.
  return SeriesCommand(
      {.use = "process <ID>",
       .aliases = {"processes"},
       .shortText = "Get measurements for a given host.",
       .args = require::ExactArgs(1)},
      kSeriesTemplate, cli::Granularity::kOptional, false,
      [](store::HostMeasurementLister& store, MeasurementsOpts& opts) {
        return store.HostMeasurements(opts.ConfigProjectID(), opts.name, opts.NewProcessMetricsListOptions());
      });
}

}  // namespace tessocli::corvane::metrics
