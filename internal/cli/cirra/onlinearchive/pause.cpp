/*
 * Builds `pause <archiveId>` through UpdateArchiveCommand. The change sets Paused to true on an
 * archive that holds only the id, and the message prints the ID of the archive the store answers
 * with.
 */
#include "internal/cli/cirra/onlinearchive/onlinearchive.h"
#include "internal/cli/require/require.h"
#include "tesseracirra/online_archive_records.h"

namespace tessocli::cirra::onlinearchive {

std::unique_ptr<cmdline::Command> PauseBuilder() {
  // The argument is not checked as an id, so a 23-digit value is sent as typed.
  return UpdateArchiveCommand(
      std::make_shared<UpdateOpts>(),
      {.use = "pause <archiveId>",
       .shortText = "Pause an online archive from a cluster.",
       .args = require::ExactArgs(1),
       .argName = "archiveId",
       .argDescription = "Unique identifier of the online archive to pause."},
      "Online archive '{{.ID}}' paused.\n",
      [](const UpdateOpts&, tesseracirra::OnlineArchive& archive) { archive.Paused = true; });
}

}  // namespace tessocli::cirra::onlinearchive
