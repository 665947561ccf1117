/*
 * Builds the `download` leaf, which saves the server usage report for a date range to a file. The
 * steps fill in a default output path, build the store and take the output stream. The run then
 * streams the report into the file and prints a completion message on the command's output.
 */
#include <fmt/core.h>

#include <ostream>

#include "corvmgr/usage_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/serverusage/owner_branch.h"
#include "internal/cli/corvane/serverusage/serverusage.h"
#include "internal/cli/downloader_opts.h"
#include "internal/cli/flag_names.h"
#include "internal/store/server_usage.h"

namespace tessocli::corvane::serverusage {

struct DownloadOpts : cli::GlobalOpts, cli::DownloaderOpts, cli::PlainOutput {
  std::string startDate;
  std::string endDate;
  std::string format;

  // The file when --out is not given.
  std::string ReportName() const { return fmt::format("serverUsage-{}-{}.{}", startDate, endDate, format); }

  // Builds the request from the three flags. DownloadAndReport receives a callback that passes the
  // opened file to the store, plus the message naming Out.
  Status Run(store::ServerUsageReportDownloader& store) {
    const corvmgr::ServerTypeOptions options{.StartDate = startDate, .EndDate = endDate, .FileFormat = format};
    return DownloadAndReport(
        [&](cli::WriteCloser& file) { return store.DownloadServerUsageReport(options, file); }, *out,
        "Download of " + Out + " completed.\n");
  }
};

std::unique_ptr<cmdline::Command> DownloadBuilder() {
  auto opts = std::make_shared<DownloadOpts>();
  // DefaultOut comes first so that Out holds ReportName when --out is empty. For example, dates s
  // and e with format zip give serverUsage-s-e.zip.
  auto cmd = cli::StoreCommand(
      opts, {.use = "download", .shortText = "Download the server usage report.", .scope = cli::Scope::kNone},
      {cli::DefaultOut(&DownloadOpts::ReportName), cli::Store, cli::Prepare(&cli::PlainOutput::TakeOutput)},
      [](store::ServerUsageReportDownloader& store, DownloadOpts& opts) { return opts.Run(store); });
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->startDate, "startDate", "", kStartDateHelp);
  flags.StringVar(&opts->endDate, "endDate", "", kEndDateHelp);
  // The format goes both into the request and into the extension of the default file name.
  flags.StringVar(&opts->format, "format", "tar.gz",
                  "Compression format of the resulting report.\nValid values: zip|tar.gz");
  flags.StringVar(&opts->Out, cli::flag::Out, "", cli::usage::LogOut);
  (void)cmd->MarkFlagFilename(cli::flag::Out);
  flags.BoolVar(&opts->Force, cli::flag::Force, false, cli::usage::ForceFile);
  // Both dates must be given before the run; the results of the marking calls are discarded.
  for (const char* required : {"startDate", "endDate"}) (void)cmd->MarkFlagRequired(required);
  return cmd;
}

}  // namespace tessocli::corvane::serverusage
