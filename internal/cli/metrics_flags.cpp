/*
 * Registers the five measurement flags on a command, binding each one directly to a MetricsOpts
 * field. Parsing fills the options that NewProcessMetricsListOptions later copies. The caller
 * decides whether --granularity is required.
 */
#include "internal/cli/metrics_flags.h"

#include "internal/cli/flag_names.h"

namespace tessocli::cli {

void AddMetricsFlags(cmdline::Command& cmd, MetricsOpts& opts, Granularity granularity) {
  auto& flags = cmd.Flags();
  flags.StringVar(&opts.Granularity, flag::Granularity, "",
                  "Duration in ISO 8601 notation that specifies the interval between measurement data points. Only "
                  "the following subset of ISO 8601-formatted time periods are supported: PT10S, PT1M, PT5M, PT1H, "
                  "P1D");
  flags.StringVar(&opts.Period, flag::Period, "",
                  "Duration in ISO 8601 notation that specifies how far back in the past to retrieve measurements.");
  flags.StringVar(&opts.Start, flag::Start, "", "Beginning of the period for which to retrieve measurements.");
  flags.StringVar(&opts.End, flag::End, "", "End of the period for which to retrieve measurements.");
  // Empty by default, which leaves M empty, so the query names no measurement.
  flags.StringSliceVar(&opts.MeasurementType, flag::Type, {},
                       "Measurements to return. If it is not specified, all measurements are returned.");
  // The flag was registered just above, and the marking's result is discarded. With kRequired, the
  // command library refuses a run without --granularity.
  if (granularity == Granularity::kRequired) (void)cmd.MarkFlagRequired(flag::Granularity);
}

}  // namespace tessocli::cli
