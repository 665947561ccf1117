#pragma once
// Queries over JSON documents: "$" and "@" rooted paths with name, index,
// wildcard, slice and filter selectors, descendant segments and the functions
// length, count, match, search and value.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "internal/errors/error.h"

namespace tessocli::jsonpath {

using Json = nlohmann::ordered_json;

namespace detail {
struct QueryAst;
}

// A selected node: the value inside the queried document and its normalized
// location, such as $['results'][0]['id'].
struct Node {
  const Json* value;
  std::string location;
};

class Query {
 public:
  // Parses a query; a malformed one fails with a message naming the offset.
  static Result<Query> Parse(std::string_view text);

  // The selected values in document order; they point into root.
  std::vector<const Json*> Select(const Json& root) const;

  // The selected nodes with their normalized locations.
  std::vector<Node> Locate(const Json& root) const;

  // True when the query can select at most one node (only name and index
  // selectors, one per segment, no descendant segment).
  bool IsSingular() const;

 private:
  explicit Query(std::shared_ptr<const detail::QueryAst> ast) : ast_(std::move(ast)) {}
  std::shared_ptr<const detail::QueryAst> ast_;
};

}  // namespace tessocli::jsonpath
