#include <iostream>

#include "corvmgr/automation_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/automation/automation.h"
#include "internal/cli/deployment_status.h"
#include "internal/config/profile.h"
#include "internal/file/load.h"
#include "internal/store/automation.h"

namespace tessocli::corvane::automation {

struct UpdateOpts : cli::GlobalOpts {
  std::string filename;  // --file

  // The file's document replaces the project's whole: nothing is read from
  // the server first, so what the file leaves out is sent as absent, and keys
  // the document does not model ride along in its records' extras.
  Status Run(store::AutomationUpdater& store) {
    corvmgr::AutomationConfig document;
    if (auto loaded = file::Load(filename, document); !loaded) return loaded;
    const std::string project = ConfigProjectID();
    if (auto updated = store.UpdateAutomationConfig(project, document); !updated) return updated;
    // The process's standard output, as every command that changes the
    // deployment tells where to follow it; the URL is the profile's, unchanged.
    std::cout << cli::DeploymentStatus(config::CorvaneURL(), project) << std::flush;
    return Ok();
  }
};

// No argument rule: extra positional arguments are ignored.
std::unique_ptr<cmdline::Command> UpdateBuilder() {
  auto opts = std::make_shared<UpdateOpts>();
  auto cmd = cli::StoreCommand(
      opts, {.use = "update", .shortText = "Update the current automation configuration for a project."},
      {cli::Patching}, [](store::AutomationUpdater& store, UpdateOpts& opts) { return opts.Run(store); });
  cmd->Flags().StringVar(&opts->filename, "file", "f", "", "Filename to use");
  (void)cmd->MarkFlagRequired("file");
  (void)cmd->MarkFlagFilename("file");
  return cmd;
}

}  // namespace tessocli::corvane::automation
