#pragma once
// The measurement flags of metrics commands: --granularity, --period,
// --start, --end and --type, bound to MetricsOpts. The values go to the
// service as typed.

#include "internal/cli/list_opts.h"
#include "internal/cmdline/command.h"

namespace tessocli::cli {

enum class Granularity { kOptional, kRequired };

void AddMetricsFlags(cmdline::Command& cmd, MetricsOpts& opts, Granularity granularity);

}  // namespace tessocli::cli
