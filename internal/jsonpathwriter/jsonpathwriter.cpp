#include "internal/jsonpathwriter/jsonpathwriter.h"

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "internal/errors/gofmt.h"
#include "internal/jsonpath/query.h"
#include "internal/termsafe/termsafe.h"
#include "internal/wire/json.h"
#include "internal/wire/text.h"

namespace tessocli::jsonpathwriter {
namespace {

std::string SelectionText(const jsonpath::Query& query, const std::vector<const nlohmann::ordered_json*>& nodes) {
  if (query.IsSingular()) return wire::DefaultText(*nodes.front());
  std::string text = "[";
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (i > 0) text += ' ';
    wire::AppendDefaultText(text, *nodes[i]);
  }
  text += ']';
  return text;
}

}  // namespace

Status Print(std::ostream& out, std::string_view expression, wire::Ref value) {
  if (expression.empty()) return Fail("empty jsonpath");
  // The generic form that expressions see: as the JSON text reads back
  // without a schema, so integers too are floating-point values.
  auto document = value.type == nullptr ? Result<nlohmann::ordered_json>() : wire::ToGeneric(value);
  if (!document) return Fail(document.error());
  auto query = jsonpath::Query::Parse(expression);
  if (!query) return Fail(query.error());
  auto nodes = query->Select(*document);
  if (query->IsSingular() && nodes.empty()) {
    return Fail(Errorf("jsonpath {} selects nothing", errors::Quote(expression)));
  }
  // The selection is the server's text: its control characters are shown escaped.
  out << termsafe::EscapeControls(SelectionText(*query, nodes)) << '\n';
  out.flush();
  if (!out) return Fail("error writing the output");
  return Ok();
}

}  // namespace tessocli::jsonpathwriter
