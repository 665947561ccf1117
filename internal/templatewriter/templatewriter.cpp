#include "internal/templatewriter/templatewriter.h"

#include <string_view>

#include "internal/tabwriter/tabwriter.h"
#include "internal/termsafe/termsafe.h"
#include "internal/texttemplate/template.h"
#include "internal/wire/template_value.h"

namespace tessocli::templatewriter {
namespace {

// The table layout of every default template.
constexpr int kMinWidth = 6;
constexpr int kTabWidth = 4;
constexpr int kPadding = 3;

// A result that is absent (none at all, or an answer that held no record) is
// nothing to a template: its fields are nothing and a range over it runs no
// time, so a table prints its heading alone and a field prints "<no value>".
texttemplate::ValuePtr DataOf(wire::Ref value) {
  if (value.type == nullptr || value.IsNil()) return nullptr;
  const wire::Type& type = *value.type;
  if (type.kind == wire::Kind::kOptional && !type.optional->has(value.ptr)) return nullptr;
  return wire::TemplateValue(value);
}

}  // namespace

Status Print(std::ostream& out, std::string_view text, wire::Ref value) {
  auto tmpl = texttemplate::Template::Parse("output", text);
  if (!tmpl) return Fail(tmpl.error());
  auto data = DataOf(value);
  tabwriter::Writer writer(out, kMinWidth, kTabWidth, kPadding, ' ');
  // The text goes into the layout as it is made, and the layout writes each
  // block once a line without a tab ends it: a long output is never held
  // whole, and a failed write ends the execution at once.
  auto write = [&writer](std::string_view text) { return writer.Write(text); };
  // What the answer gave is escaped as it is printed, before the layout, so
  // that an escape counts toward its column's width; the template's own text
  // goes out as written. On an error, what the layout still holds is dropped.
  if (auto status = tmpl->Execute(data, write, termsafe::EscapeControlsFrom); !status) return status;
  return writer.Flush();
}

}  // namespace tessocli::templatewriter
