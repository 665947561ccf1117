// A JSON-path query from the command line over an answer: the first line is
// the query, the rest the JSON document (an empty object when it is not JSON).

#include <nlohmann/json.hpp>

#include "fuzz/targets.h"
#include "internal/jsonpath/query.h"

namespace tessocli::fuzz {

void FuzzJsonPath(std::string_view input) {
  auto [query_text, document_text] = SplitLine(input);
  auto query = jsonpath::Query::Parse(query_text);
  if (!query) return;
  auto document = jsonpath::Json::parse(document_text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) document = jsonpath::Json::object();
  auto values = query->Select(document);
  auto nodes = query->Locate(document);
  Require(values.size() == nodes.size(), "Select and Locate find the same nodes");
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Require(values[i] == nodes[i].value, "Select and Locate agree on the order");
    Require(nodes[i].location.starts_with("$"), "a location starts at the root");
  }
  if (query->IsSingular()) Require(nodes.size() <= 1, "a singular query selects at most one node");
  // Each normalized location is itself a query that selects exactly its node.
  for (const auto& node : nodes) {
    auto again = jsonpath::Query::Parse(node.location);
    Require(again.has_value(), "a normalized location parses");
    auto found = again->Select(document);
    Require(found.size() == 1 && found[0] == node.value, "a normalized location selects its node");
  }
}

}  // namespace tessocli::fuzz
