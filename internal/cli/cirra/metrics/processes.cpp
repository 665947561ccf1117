/*
 * Builds `metrics processes` (alias `process`), the measurement series of one whole process named
 * "hostname:port".
 */
#include "internal/cli/cirra/metrics/metrics.h"
#include "internal/cli/cirra/metrics/process_commands.h"
#include "internal/store/process_measurements.h"
#include "tesseracirra/measurements_records.h"
#include "tesseracirra/process_measurements_records.h"

namespace tessocli::cirra::metrics {

std::unique_ptr<cmdline::Command> ProcessesBuilder() {
  return ProcessSeriesCommand<store::ProcessMeasurementLister>(
      {.use = "processes <hostname:port>",
       .aliases = {"process"},
       .shortText = "Get measurements for a given host.",
       .args = require::ExactArgs(1)},
      corvane::metrics::kSeriesTemplate,
      [](store::ProcessMeasurementLister& store, MeasurementsOpts& opts, const ProcessAddress& process) {
        // Unlike the disk and database series, no member name is sent; ProcessSeriesCommand has
        // already parsed the address before this call.
        return store.ProcessMeasurements(opts.ConfigProjectID(), process.host, process.port,
                                         opts.NewProcessMetricsListOptions());
      });
}

}  // namespace tessocli::cirra::metrics
