/*
 * Builds the rolling-index create command. Flags fill CreateOpts, and NewIndex turns each --key
 * entry into a one-entry map through ParseIndexKeys, adding db, collection and options. Run posts
 * the index to the named cluster and prints a fixed confirmation instead of the service's reply.
 * Run writes to the stream that the TakeOutput prepare step sets on PlainOutput, so it depends on
 * that step having run first.
 */
#include <ostream>

#include "internal/cli/cirra/clusters/indexes/indexes.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters::indexes {

Result<wire::List<wire::Map<std::string>>> ParseIndexKeys(const std::vector<std::string>& keys) {
  wire::List<wire::Map<std::string>> parsed;
  for (const std::string& entry : keys) {
    auto colon = entry.find(':');
    // Exactly one colon is accepted: "a:1" and "b:-1" pass, while "a" and "a:1:x" fail. Empty
    // sides such as ":1" or "a:" still pass.
    if (colon == std::string::npos || entry.find(':', colon + 1) != std::string::npos) {
      return Fail(Errorf("unexpected key format: {}", entry));
    }
    wire::Map<std::string> key;
    // Both sides stay strings, so a key given as a:1 is sent as {"a":"1"}, not as a number.
    key.emplace(entry.substr(0, colon), entry.substr(colon + 1));
    parsed.push_back(std::move(key));
  }
  return parsed;
}

struct CreateOpts : cli::GlobalOpts, cli::PlainOutput {
  std::string clusterName;
  std::string name;  // the optional positional argument
  std::string db;
  std::string collection;
  // Repeated --key flags collect here in command-line order, and that order is kept in the
  // request.
  std::vector<std::string> keys;
  bool sparse = false;

  Result<tesseracirra::IndexConfiguration> NewIndex() const {
    auto parsed = ParseIndexKeys(keys);
    if (!parsed) return Fail(parsed.error());
    tesseracirra::IndexConfiguration index;
    index.DB = db;
    index.Collection = collection;
    index.Keys = std::move(*parsed);
    // Always present, so that no name and no --sparse send an empty object.
    index.Options = tesseracirra::IndexOptions{.Sparse = sparse, .Name = name};
    return index;
  }

  Status Run(store::IndexCreator& store) {
    auto index = NewIndex();
    if (!index) return Fail(index.error());
    // Key parsing fails before this call, so a malformed key sends no request.
    if (auto created = store.CreateIndex(ConfigProjectID(), clusterName, *index); !created) {
      return created;
    }
    *out << "Your index is being created\n";
    return Ok();
  }
};

namespace {

void AddOwnFlags(cmdline::Command& cmd, CreateOpts& opts) {
  auto& flags = cmd.Flags();
  flags.StringVar(&opts.clusterName, "clusterName", "", cli::usage::ClusterName);
  flags.StringVar(&opts.db, "db", "", cli::usage::Database);
  flags.StringVar(&opts.collection, "collection", "", cli::usage::Collection);
  flags.StringSliceVar(&opts.keys, "key", {}, cli::usage::IndexKeys);
  flags.BoolVar(&opts.sparse, "sparse", false, cli::usage::SparseIndex);
  // All four flags are required; only the index name argument is optional.
  for (const char* required : {"clusterName", "db", "collection", "key"}) {
    (void)cmd.MarkFlagRequired(required);
  }
}

}  // namespace

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<CreateOpts>();
  return cli::StoreCommand(opts,
                           {.use = "create [indexName]",
                            .shortText = "Create a rolling index for your Tessera cluster.",
                            .args = require::MaximumNArgs(1),
                            .argName = "indexName",
                            .argDescription = "Name of the index.",
                            .ownFlags = [opts](cmdline::Command& cmd) { AddOwnFlags(cmd, *opts); }},
                           {cli::CheckScope, cli::Store, cli::Prepare(&cli::PlainOutput::TakeOutput)},
                           [](store::IndexCreator& store, CreateOpts& opts) { return opts.Run(store); });
}

}  // namespace tessocli::cirra::clusters::indexes
