/*
 * Holds what the search index commands share and assembles the search group. IndexOpts checks the
 * flags against --file, turns --field specs into field mappings, and builds the index either from
 * a JSON file or from the flags. AddIndexFlags registers those flags, adding --indexName only when
 * update is true, while create, describe, list and delete take --clusterName from
 * AddClusterNameFlag. Builder puts the indexes group (list, create, describe, update, delete)
 * under search, alias fts.
 */
#include "internal/cli/cirra/search/search.h"

#include <nlohmann/json.hpp>

#include "internal/cli/flag_names.h"
#include "internal/cli/new_command.h"
#include "internal/file/load.h"
#include "tesseracirra/search_records.h"

namespace tessocli::cirra::search {
namespace {

// Serves both as the default of the two analyzer flags and as the test of whether they were given.
// An analyzer equal to it counts as not given, even when typed out.
constexpr const char* kDefaultAnalyzer = "lucene.standard";

// The first flag of the older form that is given together with --file.
std::string FlagBesideFile(const IndexOpts& opts) {
  // Checked in this order, and the first hit is named, so --file together with --db and --dynamic
  // reports db.
  if (!opts.indexName.empty()) return "indexName";
  if (!opts.dbName.empty()) return "db";
  if (!opts.collection.empty()) return "collection";
  if (opts.analyzer != kDefaultAnalyzer) return "analyzer";
  if (opts.searchAnalyzer != kDefaultAnalyzer) return "searchAnalyzer";
  if (opts.dynamic) return "dynamic";
  if (!opts.fields.empty()) return "fields";
  return "";
}

}  // namespace

// With --file only the file describes the index, so any older flag beside it is an error. Without
// --file, exactly one of --dynamic or --field is needed, and giving neither or both is refused.
Status IndexOpts::validateOpts() const {
  if (!filename.empty()) {
    if (auto flag = FlagBesideFile(*this); !flag.empty()) {
      return Fail(Errorf("do not specify --{} and --file at the same time", flag));
    }
    return Ok();
  }
  if (!dynamic && fields.empty()) {
    return Fail(Error("specify the fields to index for a static index or specify a dynamic index"));
  }
  if (dynamic && !fields.empty()) return Fail(Error("do not specify --fields and --dynamic at the same time"));
  return Ok();
}

// Each spec needs exactly one colon: title:string maps title to {"type":"string"}, while title and
// a:b:c both fail. Either side may be empty, as in :string, and no specs give an empty map.
Result<wire::Map<wire::Any>> IndexOpts::indexFields() const {
  wire::Map<wire::Any> mappings;
  for (const std::string& field : fields) {
    auto colon = field.find(':');
    if (colon == std::string::npos || field.find(':', colon + 1) != std::string::npos) {
      return Fail(Errorf("partition should be fieldName:fieldType, got: {}", field));
    }
    mappings[field.substr(0, colon)].Set({{"type", field.substr(colon + 1)}});
  }
  return mappings;
}

Result<tesseracirra::SearchIndex> IndexOpts::newSearchIndex() const {
  tesseracirra::SearchIndex index;
  // A file replaces the flags entirely. Its decoded contents are the index, and analyzer, db, name
  // and the other flag values are never applied.
  if (!filename.empty()) {
    if (auto loaded = file::Load(filename, index); !loaded) return Fail(loaded.error());
    return index;
  }
  auto mappings = indexFields();
  if (!mappings) return Fail(mappings.error());
  index.Analyzer = analyzer;
  index.CollectionName = collection;
  index.Database = dbName;
  // Without --field there is no field map: a dynamic index sends its fields as null.
  index.Mappings = tesseracirra::IndexMapping{.Dynamic = dynamic, .Fields = std::move(*mappings)};
  index.Name = indexName;
  index.SearchAnalyzer = searchAnalyzer;
  return index;
}

// Registers the older flags and --file, and marks every flag in older deprecated in favour of
// --file. With update set, --indexName is registered and deprecated too.
void AddIndexFlags(cmdline::Command& cmd, IndexOpts& opts, bool update) {
  auto& flags = cmd.Flags();
  std::vector<std::string> older = {"db", "collection", "analyzer", "searchAnalyzer", "dynamic", "field"};
  if (update) {
    flags.StringVar(&opts.indexName, "indexName", "", "Name of the index.");
    older.insert(older.begin(), "indexName");
  }
  flags.StringVar(&opts.dbName, "db", "", cli::usage::Database);
  flags.StringVar(&opts.collection, "collection", "", cli::usage::Collection);
  // These defaults must stay kDefaultAnalyzer, because FlagBesideFile compares against it to tell
  // whether the flags were given.
  flags.StringVar(&opts.analyzer, "analyzer", kDefaultAnalyzer, "Analyzer to use when creating the index");
  flags.StringVar(&opts.searchAnalyzer, "searchAnalyzer", kDefaultAnalyzer, "Analyzer to use when searching the index.");
  flags.BoolVar(&opts.dynamic, "dynamic", false, "Indicates whether the index uses dynamic or static mappings.");
  flags.StringSliceVar(&opts.fields, "field", {}, "Static field specifications.");
  // -f is the short form of --file.
  flags.StringVar(&opts.filename, "file", "f", "", "Filename to use, file with a json index configuration.");
  for (const std::string& flag : older) (void)flags.MarkDeprecated(flag, "please use --file instead");
  (void)cmd.MarkFlagFilename("file");
}

// Every command that calls this requires --clusterName.
void AddClusterNameFlag(cmdline::Command& cmd, std::string& clusterName) {
  cmd.Flags().StringVar(&clusterName, "clusterName", "", cli::usage::ClusterName);
  (void)cmd.MarkFlagRequired("clusterName");
}

std::unique_ptr<cmdline::Command> IndexesBuilder() {
  auto cmd = cli::NewGroup("indexes", "Manage Cirra Search indexes for your cluster.");
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(UpdateBuilder());
  cmd->AddCommand(DeleteBuilder());
  return cmd;
}

// search holds only the indexes group, and its alias fts names the same command.
std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("search");
  cmd->Aliases = {"fts"};
  cmd->Short = "Manage Cirra Search for your cluster.";
  cmd->AddCommand(IndexesBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::search
