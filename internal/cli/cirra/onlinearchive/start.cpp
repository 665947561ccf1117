/*
 * Builds `start <archiveId>` through UpdateArchiveCommand. The change sets Paused to false on an
 * archive that holds only the id, so the request body carries paused:false alongside the id.
 */
#include "internal/cli/cirra/onlinearchive/onlinearchive.h"
#include "internal/cli/require/require.h"
#include "tesseracirra/online_archive_records.h"

namespace tessocli::cirra::onlinearchive {

std::unique_ptr<cmdline::Command> StartBuilder() {
  // Like pause, the argument goes out unchecked, and the printed ID comes from the store's answer.
  return UpdateArchiveCommand(
      std::make_shared<UpdateOpts>(),
      {.use = "start <archiveId>",
       .shortText = "Start a paused online archive from a cluster.",
       .args = require::ExactArgs(1),
       .argName = "archiveId",
       .argDescription = "Unique identifier of the online archive to start."},
      "Online archive '{{.ID}}' started.\n",
      [](const UpdateOpts&, tesseracirra::OnlineArchive& archive) { archive.Paused = false; });
}

}  // namespace tessocli::cirra::onlinearchive
