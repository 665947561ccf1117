/*
 * Defines the connection-string describe command. It fetches one cluster by name from the
 * configured project and prints only that cluster's connection-strings record. DescribeBuilder
 * hands one shared DescribeOpts to StoreCommand with the CheckScope, Store and Output steps. The
 * Output step takes its default template from StringTemplate, so --type chooses between the
 * standard and the private layout. Run fetches the cluster and passes the record to Print.
 */
#include "internal/cli/cirra/clusters/connectionstrings/connectionstrings.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters::connectionstrings {
namespace {

// Each template prints a heading and one field of the record. With -o json the whole record is
// printed instead, whatever --type says, as the e2e test shows.
constexpr const char* kStandardTemplate = "STANDARD CONNECTION STRING\n{{.StandardSrv}}\n";
constexpr const char* kPrivateTemplate = "PRIVATE CONNECTION STRING\n{{.PrivateSrv}}\n";

}  // namespace

// Prints the cluster's connection strings, not the cluster.
struct DescribeOpts : cli::GlobalOpts, cli::OutputOpts {
  std::string name;
  std::string csType;

  // Only the exact word "private" picks the private string.
  std::string StringTemplate() const { return csType == "private" ? kPrivateTemplate : kStandardTemplate; }

  // A lookup error is returned unchanged. A cluster without connection strings does not fail: a
  // null pointer goes to RefOf instead.
  Status Run(store::CirraClusterDescriber& store) {
    auto cluster = store.CirraCluster(ConfigProjectID(), name);
    if (!cluster) return Fail(cluster.error());
    const tesseracirra::ConnectionStrings* strings =
        cluster->ConnectionStrings ? &*cluster->ConnectionStrings : nullptr;
    return Print(wire::RefOf(strings));
  }
};

namespace {

void AddOwnFlags(cmdline::Command& cmd, DescribeOpts& opts) {
  // The value is not validated, and it is compared case-sensitively later, so "PRIVATE" still
  // prints the standard string.
  cmd.Flags().StringVar(&opts.csType, "type", "standard",
                        "When set to 'private' retrieves the Network-peering-endpoint-aware connection string.");
}

}  // namespace

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  // The ownFlags lambda and StoreCommand share this one object, so flag values parsed by the
  // command are the ones Run and StringTemplate read.
  auto opts = std::make_shared<DescribeOpts>();
  auto cmd = cli::StoreCommand(
      opts,
      {.use = "describe <clusterName>",
       .aliases = {"get"},
       .shortText = "Retrieve the SRV connection string of your Tessera cluster.",
       .args = require::ExactArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the Cirra cluster for which you want to retrieve connection strings.",
       .ownFlags = [opts](cmdline::Command& cmd) { AddOwnFlags(cmd, *opts); }},
      {cli::CheckScope, cli::Store, cli::Output(&DescribeOpts::StringTemplate)},
      [](store::CirraClusterDescriber& store, DescribeOpts& opts) { return opts.Run(store); });
  // The output flag is added on the same opts after the command is built, so -o replaces the
  // template that StringTemplate picks.
  cli::AddOutputFlag(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::cirra::clusters::connectionstrings
