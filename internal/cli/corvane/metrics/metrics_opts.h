#pragma once
// What the measurement commands share: their record and the two shapes, a
// host's series (the host and, for a partition or database, its name) and a
// host's list of partitions or databases.

#include <string>

#include "internal/cli/command_builders.h"
#include "internal/cli/metrics_flags.h"
#include "internal/cli/require/require.h"

namespace tessocli::corvane::metrics {

struct MeasurementsOpts : cli::GlobalOpts, cli::OutputOpts, cli::MetricsOpts {
  std::string name;    // the host identifier, the first argument
  std::string member;  // the partition or database, the second argument

  Status TakeMember(cmdline::Command&, const cmdline::ArgList& args) {
    if (args.size() > 1) member = args[1];
    return Ok();
  }
};

struct HostListOpts : cli::ListCommandOpts {
  std::string name;  // the host identifier
};

// The series of a host or process. A sample's value is tested for presence,
// not truth: a present 0 is printed, only a sample without a value shows N/A.
inline constexpr std::string_view kSeriesTemplate =
    "NAME\tUNITS\tTIMESTAMP\t\tVALUE{{range .Measurements}} {{if .DataPoints}}\n"
    "{{- $name := .Name }}{{- $unit := .Units }}{{- range .DataPoints}}\t\n"
    "{{ $name }}\t{{ $unit }}\t{{.Timestamp}}\t{{if ne .Value nil}}\t{{ .Value }}{{else}}\tN/A "
    "{{end}}{{end}}{{end}}{{end}}\n";

// The series of a partition or database are held in the host's series. A
// sample's value is tested for presence, not truth: a present 0 is printed,
// only a sample without a value shows N/A (also in the host's template).
inline constexpr std::string_view kMemberSeriesTemplate =
    "NAME\tUNITS\tTIMESTAMP\t\tVALUE{{range .ProcessMeasurements.Measurements}}  {{if .DataPoints}}\n"
    "{{- $name := .Name }}{{- $unit := .Units }}{{- range .DataPoints}}\t\n"
    "{{ $name }}\t{{ $unit }}\t{{.Timestamp}}\t{{if ne .Value nil}}\t{{ .Value }}{{else}}\tN/A "
    "{{end}}{{end}}{{end}}{{end}}\n";

// A measurement command: `paging` adds --page and --limit; a second
// positional argument goes to opts.member.
template <class Call>
std::unique_ptr<cmdline::Command> SeriesCommand(const cli::Texts& texts, std::string_view tmpl,
                                                cli::Granularity granularity, bool paging, Call call) {
  auto opts = std::make_shared<MeasurementsOpts>();
  auto cmd = cli::DescribeCommand(opts, texts, std::string(tmpl),
                                  {cli::Prepare(&MeasurementsOpts::TakeMember), cli::Printing}, std::move(call));
  if (paging) cli::AddListFlags(*cmd, *opts);
  cli::AddMetricsFlags(*cmd, *opts, granularity);
  return cmd;
}

}  // namespace tessocli::corvane::metrics
