/*
 * Builds the `databases list` and `databases describe` metrics commands for one process named
 * "hostname:port". Both parse the address before the store call. List sends paging options;
 * describe sends the database name and the measurement options.
 */
#include "internal/cli/cirra/metrics/metrics.h"
#include "internal/cli/cirra/metrics/process_commands.h"
#include "internal/store/process_measurements.h"
#include "tesseracirra/measurements_records.h"
#include "tesseracirra/process_measurements_records.h"

namespace tessocli::cirra::metrics {

std::unique_ptr<cmdline::Command> DatabasesListBuilder() {
  // The template puts a newline before each database name and one after the last, so a single
  // result "admin" prints "\nadmin\n".
  return ProcessListCommand<store::ProcessDatabaseLister>(
      {.use = "list <hostname:port>",
       .aliases = {"ls"},
       .shortText = "List available databases for a given host.",
       .args = require::ExactArgs(1)},
      "{{range .Results}}\n{{.DatabaseName}}{{end}}\n",
      [](store::ProcessDatabaseLister& store, HostListOpts& opts, const ProcessAddress& process) {
        return store.ProcessDatabases(opts.ConfigProjectID(), process.host, process.port, opts.NewListOptions());
      });
}

std::unique_ptr<cmdline::Command> DatabasesDescribeBuilder() {
  return ProcessSeriesCommand<store::ProcessDatabaseMeasurementsLister>(
      {.use = "describe <hostname:port> <name>",
       .shortText = "Describe database measurements for a given host database.",
       .args = require::ExactArgs(2)},
      corvane::metrics::kMemberSeriesTemplate,
      [](store::ProcessDatabaseMeasurementsLister& store, MeasurementsOpts& opts, const ProcessAddress& process) {
        // opts.member holds the second argument and becomes the database segment of the path, e.g.
        // "sales" in .../databases/sales/measurements.
        return store.ProcessDatabaseMeasurements(opts.ConfigProjectID(), process.host, process.port, opts.member,
                                             opts.NewProcessMetricsListOptions());
      });
}

}  // namespace tessocli::cirra::metrics
