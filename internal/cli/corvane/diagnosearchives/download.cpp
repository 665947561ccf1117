/*
 * Saves a project's diagnostic archive to a local file. DownloadOpts joins the global options, the
 * downloader's handling of the output file, and the two query values. After the scope check and
 * store steps, the callback hands Download a function that streams the archive from
 * DownloadArchive into the file it opened. The tests show the default name, no overwriting, and no
 * file left behind when the download fails.
 */
#include "corvmgr/operations_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/diagnosearchives/diagnosearchives.h"
#include "internal/cli/downloader_opts.h"
#include "internal/cli/flag_names.h"
#include "internal/store/log_jobs.h"

namespace tessocli::corvane::diagnosearchives {

struct DownloadOpts : cli::GlobalOpts, cli::DownloaderOpts {
  // A value of 0 keeps the limit or minutes parameter out of the request, as the tests show.
  std::int64_t limit = 0;
  std::int64_t minutes = 0;
};

// No --force: an existing file is never overwritten.
namespace {

void AddOwnFlags(cmdline::Command& cmd, DownloadOpts& opts) {
  auto& flags = cmd.Flags();
  flags.StringVar(&opts.Out, cli::flag::Out, "diagnose-archive.tar.gz",
                  "Optional output filename, if none given will use diagnose-archive.tar.gz.");
  (void)cmd.MarkFlagFilename(cli::flag::Out);
  flags.Int64Var(&opts.limit, cli::flag::Limit, 0, "Max number of entries for the diagnose archive.");
  flags.Int64Var(&opts.minutes, "minutes", 0,
                 "Beginning of the period for which to retrieve diagnose archive. Corvane takes out minutes from "
                 "the current time.");
}

}  // namespace

std::unique_ptr<cmdline::Command> DownloadBuilder() {
  auto opts = std::make_shared<DownloadOpts>();
  return cli::StoreCommand(
      opts,
      {.use = "download",
       .aliases = {"get"},
       .shortText = "Download diagnose archives.",
       .ownFlags = [opts](cmdline::Command& cmd) { AddOwnFlags(cmd, *opts); }},
      {cli::CheckScope, cli::Store}, [](store::ArchivesDownloader& store, DownloadOpts& opts) {
        const corvmgr::DiagnosticsListOpts options{.Limit = opts.limit, .Minutes = opts.minutes};
        return opts.Download(
            [&](cli::WriteCloser& file) { return store.DownloadArchive(opts.ConfigProjectID(), options, file); });
      });
}

}  // namespace tessocli::corvane::diagnosearchives
