/*
 * Builds `metrics disks list` (alias ls), which takes one host ID and prints each partition name
 * of that host on its own line, after a leading blank line.
 */
#include "internal/cli/corvane/metrics/metrics.h"
#include "internal/cli/corvane/metrics/metrics_opts.h"
#include "internal/store/hosts.h"
#include "tesseracirra/measurements_records.h"

namespace tessocli::corvane::metrics {

std::unique_ptr<cmdline::Command> DisksListBuilder() {
  return cli::ListCommand(
      std::make_shared<HostListOpts>(),
      {.use = "list <ID>",
       .aliases = {"ls"},
       .shortText = "List available disks for a given host.",
       .args = require::ExactArgs(1)},
      "{{range .Results}}\n{{.PartitionName}}{{end}}\n",
      [](store::HostDisksLister& store, HostListOpts& opts) {
        // NewListOptions carries only the paging flags; --limit 5 adds itemsPerPage=5, and without
        // flags the request has no query.
        return store.HostDisks(opts.ConfigProjectID(), opts.name, opts.NewListOptions());
      });
}

}  // namespace tessocli::corvane::metrics
