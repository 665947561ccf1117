#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/cirra/leaf/leaf.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters {

// Starts loading the sample data set; the job is printed, not waited for.
struct LoadSampleDataOpts : cli::GlobalOpts, cli::OutputOpts {
  std::string name;
  std::shared_ptr<store::SampleDataAdder> store;

  Status Run() {
    auto job = store->AddSampleData(ConfigProjectID(), name);
    if (!job) return Fail(job.error());
    return Print(*job);
  }
};

std::unique_ptr<cmdline::Command> LoadSampleDataBuilder() {
  return leaf::OutputCommand(
      std::make_shared<LoadSampleDataOpts>(),
      {.use = "loadSampleData <clusterName>",
       .shortText = "Load sample data into a Tessera cluster in Cirra.",
       .args = require::ExactArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the cluster for which you want to load sample data."},
      "Sample Data Job {{.ID}} created.\n");
}

}  // namespace tessocli::cirra::clusters
