/*
 * Builds the `logs download` command, which saves one compressed log of one host of a project to a
 * file. A pre-run step stores the two positional arguments, and the default file name is derived
 * from the log name. Run then checks the name against LogNames() and asks the store to stream the
 * log into the output file, passing the optional --start/--end period.
 */
#include <algorithm>
#include <iostream>

#include "internal/cli/cirra/logs/logs.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/downloader_opts.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/errors/gofmt.h"
#include "internal/store/logs.h"
#include "tesseracirra/logs_service.h"

namespace tessocli::cirra::logs {
namespace {

// The log name with every ".gz" replaced by ".log.gz".
std::string DefaultOutput(const std::string& logName) {
  // Scans left to right. A match appends the longer suffix and skips its three input characters,
  // so matches never overlap; "tessos-audit-log.gz" becomes "tessos-audit-log.log.gz".
  std::string out;
  for (size_t i = 0; i < logName.size();) {
    // Near the end fewer than three characters are compared, and that never equals ".gz".
    if (logName.compare(i, 3, ".gz") == 0) {
      out += ".log.gz";
      i += 3;
    } else {
      out += logName[i++];
    }
  }
  return out;
}

}  // namespace

struct DownloadOpts : cli::GlobalOpts, cli::DownloaderOpts, cli::PlainOutput {
  std::string host;
  std::string logName;
  std::string start;
  std::string end;

  // The pre-run step Prepare(&DownloadOpts::TakeHostAndLog).
  Status TakeHostAndLog(cmdline::Command&, const cmdline::ArgList& args) {
    // require::ExactArgs(2) in the builder means both arguments are present. This step must run
    // before DefaultOut, because LogFileName reads logName.
    host = args.at(0);
    logName = args.at(1);
    return Ok();
  }

  // The file when --out is not given.
  std::string LogFileName() const { return DefaultOutput(logName); }

  Status ValidateLogName() const {
    // The name is checked here rather than by the argument check, so a wrong name fails with the
    // full list of allowed names before any request is made.
    if (std::ranges::find(LogNames(), logName) != LogNames().end()) return Ok();
    return Fail(Errorf("<logname> must be one of {}", errors::List(LogNames())));
  }

  Status Run(store::LogsDownloader& store) {
    if (auto valid = ValidateLogName(); !valid) return valid;
    // Start and end are passed as the raw flag strings; either is empty when its flag was not
    // given.
    const tesseracirra::DateRangetOptions period{.StartDate = start, .EndDate = end};
    // Out is the --out value or, by DefaultOut, LogFileName(). For log tessera.gz without --out
    // this reports "Download of tessera.log.gz completed.".
    return DownloadAndReport(
        [&](cli::WriteCloser& file) { return store.DownloadLog(ConfigProjectID(), host, logName, file, period); },
        *out, "Download of " + Out + " completed.\n");
  }
};

namespace {

void AddOwnFlags(cmdline::Command& cmd, DownloadOpts& opts) {
  auto& flags = cmd.Flags();
  flags.StringVar(&opts.Out, cli::flag::Out, "", cli::usage::LogOut);
  (void)cmd.MarkFlagFilename(cli::flag::Out);
  flags.StringVar(&opts.start, cli::flag::Start, "",
                  "Beginning of the period for which to retrieve logs as UNIX Epoch time.");
  flags.StringVar(&opts.end, cli::flag::End, "", "End of the period for which to retrieve logs as UNIX Epoch time.");
  flags.BoolVar(&opts.Force, cli::flag::Force, false, cli::usage::ForceFile);
}

}  // namespace

std::unique_ptr<cmdline::Command> DownloadBuilder() {
  auto opts = std::make_shared<DownloadOpts>();
  std::string use = "download <hostname> <";
  // Puts "|" only before names after the first, giving "download <hostname>
  // <tessera.gz|tessos.gz|...>".
  for (size_t i = 0; i < LogNames().size(); ++i) use += (i ? "|" : "") + LogNames()[i];
  use += ">";
  auto cmd =
      cli::StoreCommand(opts,
                        {.use = use,
                         .shortText = "Download a host tessera logs.",
                         .args = require::ExactArgs(2),
                         .ownFlags = [opts](cmdline::Command& cmd) { AddOwnFlags(cmd, *opts); }},
                        {cli::Prepare(&DownloadOpts::TakeHostAndLog), cli::CheckScope, cli::Store,
                         cli::DefaultOut(&DownloadOpts::LogFileName), cli::Prepare(&cli::PlainOutput::TakeOutput)},
                        [](store::LogsDownloader& store, DownloadOpts& opts) { return opts.Run(store); });
  cmd->ValidArgs = LogNames();
  return cmd;
}

}  // namespace tessocli::cirra::logs
