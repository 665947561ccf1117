/*
 * Builds the commands that load a cluster description from the required --file and merge it into
 * the project's automation document, after a check supplied by the caller. The file is loaded
 * before the document is read. Inside the patch, the check sees the document and the description's
 * name, and the description is merged only if the check succeeds.
 */
#include "internal/cli/corvane/clusters/description_file.h"

#include "corvmgr/automation_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/clusters/patch.h"
#include "internal/convert/cluster_config.h"
#include "internal/file/load.h"
#include "internal/store/automation.h"

namespace tessocli::corvane::clusters {
namespace {

struct DescriptionFileOpts : cli::GlobalOpts {
  std::string filename;
};

}  // namespace

std::unique_ptr<cmdline::Command> DescriptionFileCommand(const cli::Texts& texts, const std::string& fileUsage,
                                                         DescriptionCheck check) {
  auto opts = std::make_shared<DescriptionFileOpts>();
  auto cmd = cli::StoreCommand(
      opts, texts, {cli::Patching},
      [check = std::move(check)](store::AutomationPatcher& store, DescriptionFileOpts& opts) -> Status {
        convert::ClusterConfig cluster;
        // A file that fails to load ends the command before the store is used.
        if (auto loaded = file::Load(opts.filename, cluster); !loaded) return loaded;
        return PatchAutomationConfig(store, opts.ConfigProjectID(), [&](corvmgr::AutomationConfig& config) {
          if (auto checked = check(config, cluster.Name); !checked) return checked;
          return convert::PatchAutomationConfig(cluster, config);
        });
      });
  // The flag writes into the shared opts object that the run callback reads after parsing.
  cmd->Flags().StringVar(&opts->filename, "file", "f", "", fileUsage);
  (void)cmd->MarkFlagRequired("file");
  (void)cmd->MarkFlagFilename("file");
  return cmd;
}

}  // namespace tessocli::corvane::clusters
