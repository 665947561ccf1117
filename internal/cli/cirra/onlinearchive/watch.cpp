#include "internal/cli/cirra/onlinearchive/onlinearchive.h"
#include "internal/cli/require/require.h"
#include "internal/store/online_archives.h"
#include "tesseracirra/online_archive_records.h"

namespace tessocli::cirra::onlinearchive {

// Polls the archive until its state is neither "PENDING" nor "PAUSING".
std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<WatchOpts> opts) {
  if (!opts) opts = std::make_shared<WatchOpts>();
  auto cmd = cli::WatchCommand(
      opts,
      {.use = "watch <archiveId>",
       .shortText = "Watch for an archive to be available.",
       .args = require::ExactArgs(1),
       .argName = "archiveId",
       .argDescription = "Unique identifier of the online archive to watch."},
      "\nOnline archive available.\n",
      [](store::OnlineArchiveDescriber& store, WatchOpts& opts) -> Result<bool> {
        auto archive = store.OnlineArchive(opts.ConfigProjectID(), opts.clusterName, opts.name);
        if (!archive) return Fail(archive.error());
        return archive->State != "PENDING" && archive->State != "PAUSING";
      });
  // Not required: a watch without it fails on its first poll with the client's message.
  AddClusterNameFlag(*cmd, opts->clusterName, false);
  return cmd;
}

}  // namespace tessocli::cirra::onlinearchive
