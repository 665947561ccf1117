#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/cirra/leaf/leaf.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters {

struct DescribeOpts : cli::GlobalOpts, cli::OutputOpts {
  std::string name;
  std::shared_ptr<store::CirraClusterDescriber> store;

  Status Run() {
    auto cluster = store->CirraCluster(ConfigProjectID(), name);
    if (!cluster) return Fail(cluster.error());
    return Print(*cluster);
  }
};

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return leaf::OutputCommand(std::make_shared<DescribeOpts>(),
                             {.use = "describe <clusterName>",
                              .aliases = {"get"},
                              .shortText = "Describe a cluster.",
                              .args = require::ExactArgs(1),
                              .argName = "clusterName",
                              .argDescription = "Name of the cluster to retrieve."},
                             "ID\tNAME\tTDB VER\tSTATE\n"
                             "{{.ID}}\t{{.Name}}\t{{.TesseraVersion}}\t{{.StateName}}\n");
}

}  // namespace tessocli::cirra::clusters
