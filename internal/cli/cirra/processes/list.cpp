#include "internal/cli/cirra/leaf/leaf.h"
#include "internal/cli/cirra/processes/processes.h"
#include "internal/cli/require/require.h"
#include "internal/store/processes.h"
#include "internal/wire/containers.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::processes {
namespace {

// The printed value is the list of processes itself, not the page.
constexpr const char* kListTemplate =
    "ID\tREPLICA SET NAME\tSHARD NAME\tVERSION{{range .}}\n"
    "{{.ID}}\t{{.ReplicaSetName}}\t{{.ShardName}}\t{{.Version}}{{end}}\n";

}  // namespace

struct ListOpts : cli::GlobalOpts, cli::OutputOpts, cli::ListOpts {
  std::shared_ptr<store::ProcessLister> store;

  Status Run() {
    const tesseracirra::ProcessesListOptions options{.ListOptions = NewListOptions()};
    auto processes = store->Processes(ConfigProjectID(), options);
    if (!processes) return Fail(processes.error());
    return Print(*processes);
  }
};

std::unique_ptr<cmdline::Command> ListBuilder() {
  return leaf::ListCommand(std::make_shared<ListOpts>(),
                           {.use = "list",
                            .aliases = {"ls"},
                            .shortText = "List Tessera processes for your project.",
                            .args = require::NoArgs()},
                           kListTemplate);
}

}  // namespace tessocli::cirra::processes
