/*
 * Builds the `indexes create` command, which adds one rolling index to the project's automation
 * document. The flags fill IndexesCreateOpts. Inside the patch, the opts build an index
 * configuration from the keys, the target database, collection and replica set, and the collation
 * flags, and atmcfg::AddIndexConfig inserts it. A malformed --key fails the edit, so nothing is
 * written back.
 */
#include <fmt/format.h>

#include "atmcfg/atmcfg.h"
#include "corvmgr/automation_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/clusters/clusters.h"
#include "internal/cli/corvane/clusters/patch.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/automation.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::corvane::clusters {
namespace {

// Holds every flag and the optional name argument; the index is built from them only at edit time,
// after parsing.
struct IndexesCreateOpts : cli::GlobalOpts {
  std::string name;  // the optional argument
  std::string db, collection, rsName, locale, caseFirst, alternate, maxVariable;
  // Zero is the flag default; it is used only when a locale turns collation on.
  std::int64_t strength = 0;
  bool caseLevel = false, numericOrdering = false, normalization = false, backwards = false, sparse = false;
  std::vector<std::string> keys;

  // Each --key is one field and one index type.
  Result<corvmgr::IndexKey> KeyPairs() const {
    corvmgr::IndexKey pairs;
    // Each key needs exactly one colon: "age:1" is accepted, while "age" and "a:b:c" are rejected.
    for (const auto& key : keys) {
      auto colon = key.find(':');
      if (colon == std::string::npos || key.find(':', colon + 1) != std::string::npos) {
        return Fail(Error(fmt::format("unexpected key format: {}", key)));
      }
      // The part before the colon is the field and the part after is the type; either side may be
      // empty, e.g. ":1" gives an empty field.
      pairs.push_back(corvmgr::Texts({key.substr(0, colon), key.substr(colon + 1)}));
    }
    return pairs;
  }

  // Builds the index configuration from the flags; only a key format error can make it fail.
  Result<corvmgr::IndexConfig> NewIndex() const {
    auto pairs = KeyPairs();
    if (!pairs) return Fail(pairs.error());
    corvmgr::IndexConfig index;
    index.DBName = db;
    index.CollectionName = collection;
    index.RSName = rsName;
    index.Key = std::move(*pairs);
    // Options are set unconditionally, so sparse and the name, even when empty, are always part of
    // the index.
    index.Options = tesseracirra::IndexOptions{};
    index.Options->Sparse = sparse;
    index.Options->Name = name;
    // Collation is added only when a locale is given; without one, the other collation flags are
    // ignored.
    if (!locale.empty()) {
      index.Collation = tesseracirra::CollationOptions{};
      auto& c = *index.Collation;
      c.Locale = locale;
      c.CaseLevel = caseLevel;
      c.CaseFirst = caseFirst;
      c.Strength = strength;
      c.NumericOrdering = numericOrdering;
      c.Alternate = alternate;
      c.MaxVariable = maxVariable;
      c.Normalization = normalization;
      c.Backwards = backwards;
    }
    return index;
  }
};

// Binds each flag to a field of opts and marks db, rsName, collectionName and key as required.
void AddIndexFlags(cmdline::Command& cmd, IndexesCreateOpts& opts) {
  auto& flags = cmd.Flags();
  flags.StringVar(&opts.db, "db", "", cli::usage::Database);
  flags.StringVar(&opts.rsName, "rsName", "", "The replica set that the index is built on.");
  flags.StringVar(&opts.collection, "collectionName", "", cli::usage::Collection);
  flags.StringSliceVar(&opts.keys, "key", {}, cli::usage::IndexKeys);
  flags.StringVar(&opts.locale, "locale", "", "Locale that the ICU defines.");
  flags.StringVar(&opts.caseFirst, "caseFirst", "",
                  "Determines the sort order of case differences during tertiary level comparisons. ");
  flags.StringVar(&opts.alternate, "alternate", "",
                  "Determines whether collation should consider whitespace and punctuation as base characters "
                  "during comparisons.");
  flags.StringVar(&opts.maxVariable, "MaxVariable", "",
                  "Determines which characters are are considered ignorable. This field applies only if "
                  "indexConfigs.collation.alternate is set to shifted.");
  flags.BoolVar(&opts.caseLevel, "caseLevel", false,
                "If set to true, the index uses case comparison. This field applies only if the strength level is "
                "set to 1 or 2.");
  flags.BoolVar(&opts.numericOrdering, "numericOrdering", false,
                "If set to true, collation compares numeric strings as numbers. If false, collation compares "
                "numeric strings as strings.");
  flags.BoolVar(&opts.normalization, "normalization", false,
                "If true, collation checks if text requires normalization and performs normalization to compare "
                "text.");
  flags.BoolVar(&opts.backwards, "backwards", false,
                "If true, strings with diacritics sort from the back to the front of the string.");
  flags.Int64Var(&opts.strength, "strength", 0, "Level of comparison to perform.");
  flags.BoolVar(&opts.sparse, "sparse", false, cli::usage::SparseIndex);
  for (const char* required : {"db", "rsName", "collectionName", "key"}) (void)cmd.MarkFlagRequired(required);
}

}  // namespace

// opts is shared so that the flags bound below and the run callback see the same object.
std::unique_ptr<cmdline::Command> IndexesCreateBuilder() {
  auto opts = std::make_shared<IndexesCreateOpts>();
  auto cmd = cli::StoreCommand(
      opts,
      {.use = "create [name]",
       .shortText = "Create a rolling index for your Tessera cluster.",
       .args = require::MaximumNArgs(1)},
      {cli::Patching},
      [](store::AutomationPatcher& store, IndexesCreateOpts& opts) -> Status {
        // The index is built inside the edit, so a bad key ends the command before the document is
        // written back.
        return PatchAutomationConfig(store, opts.ConfigProjectID(), [&](corvmgr::AutomationConfig& config) -> Status {
          auto index = opts.NewIndex();
          if (!index) return Fail(index.error());
          return atmcfg::AddIndexConfig(&config, std::move(*index));
        });
      });
  AddIndexFlags(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::corvane::clusters
