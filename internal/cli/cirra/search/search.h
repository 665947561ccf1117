#pragma once
// `clusters search indexes`: the full-text search indexes of one cluster,
// given whole in a description file or, in the older form, by flags.

#include <memory>
#include <string>
#include <vector>

#include "internal/cmdline/command.h"
#include "internal/errors/error.h"
#include "internal/wire/any.h"
#include "internal/wire/containers.h"

namespace tessocli::tesseracirra {
struct SearchIndex;
}

namespace tessocli::cirra::search {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> IndexesBuilder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> UpdateBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();

// The index that create and update send: a description file, or the flags of
// the older form.
struct IndexOpts {
  std::string indexName;  // update: --indexName; create: its argument
  std::string dbName;
  std::string collection;
  std::string analyzer;
  std::string searchAnalyzer;
  bool dynamic = false;
  std::vector<std::string> fields;
  std::string filename;

  // The file and the flags of the older form exclude each other; without a
  // file the mappings are dynamic or name their fields.
  Status validateOpts() const;
  // The request: the file as read, else the index made from the flags.
  Result<tesseracirra::SearchIndex> newSearchIndex() const;
  // Each --field "name:type" as name -> {"type": type}; the last type of a
  // name wins.
  Result<wire::Map<wire::Any>> indexFields() const;
};

// Binds the flags of IndexOpts; update also has --indexName. The flags of the
// older form are deprecated in favour of --file.
void AddIndexFlags(cmdline::Command& cmd, IndexOpts& opts, bool update);

// --clusterName, required.
void AddClusterNameFlag(cmdline::Command& cmd, std::string& clusterName);

}  // namespace tessocli::cirra::search
