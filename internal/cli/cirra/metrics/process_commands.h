#pragma once
// The two shapes of the process commands, on the manager's measurement
// commands: a series (the process and, for a partition or database, its name)
// and a list of a process's partitions or databases. The call gets the parsed
// "hostname:port"; a malformed one ends the command before any request.

#include <string_view>

#include "internal/cli/cirra/metrics/process_address.h"
#include "internal/cli/corvane/metrics/metrics_opts.h"

namespace tessocli::cirra::metrics {

using corvane::metrics::HostListOpts;
using corvane::metrics::MeasurementsOpts;

template <class Store, class Call>
std::unique_ptr<cmdline::Command> ProcessSeriesCommand(const cli::Texts& texts, std::string_view tmpl, Call call) {
  return corvane::metrics::SeriesCommand(
      texts, tmpl, cli::Granularity::kRequired, true,
      [call](Store& store, MeasurementsOpts& opts) -> decltype(call(store, opts, ProcessAddress{})) {
        auto address = ParseProcessAddress(opts.name);
        if (!address) return Fail(address.error());
        return call(store, opts, *address);
      });
}

template <class Store, class Call>
std::unique_ptr<cmdline::Command> ProcessListCommand(const cli::Texts& texts, std::string_view tmpl, Call call) {
  return cli::ListCommand(std::make_shared<HostListOpts>(), texts, std::string(tmpl),
                          [call](Store& store, HostListOpts& opts) -> decltype(call(store, opts, ProcessAddress{})) {
                            auto address = ParseProcessAddress(opts.name);
                            if (!address) return Fail(address.error());
                            return call(store, opts, *address);
                          });
}

}  // namespace tessocli::cirra::metrics
