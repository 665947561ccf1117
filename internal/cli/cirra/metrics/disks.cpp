/*
 * Builds the `disks list` and `disks describe` metrics commands for one "hostname:port" process.
 * List gives the partition names of the process; describe gives the measurement series of one
 * partition.
 */
#include "internal/cli/cirra/metrics/metrics.h"
#include "internal/cli/cirra/metrics/process_commands.h"
#include "internal/store/process_measurements.h"
#include "tesseracirra/measurements_records.h"
#include "tesseracirra/process_measurements_records.h"

namespace tessocli::cirra::metrics {

std::unique_ptr<cmdline::Command> DisksListBuilder() {
  // Each name follows a newline, with one more at the end; partitions data and journal print
  // "\ndata\njournal\n".
  return ProcessListCommand<store::ProcessDisksLister>(
      {.use = "list <hostname:port>",
       .aliases = {"ls"},
       .shortText = "List available disks for a given host.",
       .args = require::ExactArgs(1)},
      "{{range .Results}}\n{{.PartitionName}}{{end}}\n",
      [](store::ProcessDisksLister& store, HostListOpts& opts, const ProcessAddress& process) {
        return store.ProcessDisks(opts.ConfigProjectID(), process.host, process.port, opts.NewListOptions());
      });
}

std::unique_ptr<cmdline::Command> DisksDescribeBuilder() {
  return ProcessSeriesCommand<store::ProcessDiskMeasurementsLister>(
      {.use = "describe <hostname:port> <name>",
       .shortText = "Describe disks measurements for a given host partition.",
       .args = require::ExactArgs(2)},
      corvane::metrics::kMemberSeriesTemplate,
      [](store::ProcessDiskMeasurementsLister& store, MeasurementsOpts& opts, const ProcessAddress& process) {
        // The partition name comes from opts.member, the second argument, so "describe h1:27017
        // data" queries .../disks/data/measurements.
        return store.ProcessDiskMeasurements(opts.ConfigProjectID(), process.host, process.port, opts.member,
                                             opts.NewProcessMetricsListOptions());
      });
}

}  // namespace tessocli::cirra::metrics
