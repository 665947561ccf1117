#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/cirra/leaf/leaf.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "internal/store/clusters_page.h"

namespace tessocli::cirra::clusters {
namespace {

constexpr const char* kListTemplate =
    "ID\tNAME\tTDB VER\tSTATE{{range .Results}}\n"
    "{{.ID}}\t{{.Name}}\t{{.TesseraVersion}}\t{{.StateName}}{{end}}\n";

}  // namespace

struct ListOpts : cli::GlobalOpts, cli::OutputOpts, cli::ListOpts {
  std::shared_ptr<store::ClusterLister> store;

  Status Run() {
    auto page = store->ProjectClusters(ConfigProjectID(), NewListOptions());
    if (!page) return Fail(page.error());
    return Print(page->Ref());
  }
};

std::unique_ptr<cmdline::Command> ListBuilder() {
  return leaf::ListCommand(std::make_shared<ListOpts>(),
                           {.use = "list",
                            .aliases = {"ls"},
                            .shortText = "List clusters for your project.",
                            .args = require::NoArgs()},
                           kListTemplate);
}

}  // namespace tessocli::cirra::clusters
