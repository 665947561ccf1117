/*
 * Provides the shared builder behind update, start and pause. Each run builds an archive holding
 * only the argument as ID, lets the caller's change fill the fields it alters, and sends that
 * archive to the store. The template prints the archive the store answers with. update plugs in a
 * change that sets only the age limit, from its required --archiveAfter flag.
 */
#include "internal/cli/cirra/onlinearchive/onlinearchive.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/online_archives.h"
#include "tesseracirra/online_archive_records.h"

namespace tessocli::cirra::onlinearchive {

std::unique_ptr<cmdline::Command> UpdateArchiveCommand(
    std::shared_ptr<UpdateOpts> opts, const cli::Texts& texts, std::string tmpl,
    std::function<void(const UpdateOpts&, tesseracirra::OnlineArchive&)> change) {
  auto cmd = cli::DescribeCommand(opts, texts, std::move(tmpl),
                                  [change = std::move(change)](store::OnlineArchiveUpdater& store, UpdateOpts& opts) {
                                    // Only ID is set here, so the request carries _id plus
                                    // whatever the change adds. For example, start sends
                                    // {"_id":…,"paused":false}.
                                    tesseracirra::OnlineArchive archive{.ID = opts.name};
                                    // The change runs at run time, after flag parsing, so it reads
                                    // the values the flags wrote into opts.
                                    change(opts, archive);
                                    return store.UpdateOnlineArchive(opts.ConfigProjectID(), opts.clusterName, archive);
                                  });
  // Bound to the same opts the run step reads, so the parsed cluster name reaches the store call.
  AddClusterNameFlag(*cmd, opts->clusterName);
  return cmd;
}

std::unique_ptr<cmdline::Command> UpdateBuilder() {
  // This one object is both bound to --archiveAfter and handed to the change, which is how the
  // flag value reaches ExpireAfterDays.
  auto opts = std::make_shared<UpdateOpts>();
  auto cmd = UpdateArchiveCommand(
      opts,
      {.use = "update <archiveId>",
       .shortText = "Update an online archive for a cluster.",
       .args = require::ExactArgs(1),
       .argName = "archiveId",
       .argDescription = "Unique identifier of the online archive to update."},
      "Online archive '{{.ID}}' updated.\n",
      [](const UpdateOpts& opts, tesseracirra::OnlineArchive& archive) {
        // Only the age limit changes; 0 is a limit too and is sent.
        archive.Criteria = tesseracirra::OnlineArchiveCriteria{.ExpireAfterDays = opts.archiveAfter};
      });
  // The flag is a double, so 30.5 stays 30.5. It is marked required, so the default 0 goes out
  // only when typed, as in `--archiveAfter 0`.
  cmd->Flags().Float64Var(&opts->archiveAfter, "archiveAfter", 0, cli::usage::ArchiveAfterDays);
  (void)cmd->MarkFlagRequired("archiveAfter");
  return cmd;
}

}  // namespace tessocli::cirra::onlinearchive
