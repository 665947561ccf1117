#include "internal/templatewriter/templatewriter.h"

#include <string>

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
  // The text is handed on in whole lines as it is made, so a long table is
  // held once, by the layout. Text without a newline is searched once, so a
  // long line costs no more than a short one.
  std::size_t searched = 0;
  auto drain = [&writer, &searched](std::string& text) {
    const std::size_t last = std::string_view(text).substr(searched).rfind('\n');
    if (last == std::string::npos) {
      searched = text.size();
      return;
    }
    const std::size_t end = searched + last + 1;
    writer.Write(std::string_view(text).substr(0, end));
    text.erase(0, end);
    searched = text.size();
  };
  // What the answer gave is escaped as it is printed, before the layout, so
  // that an escape counts toward its column's width; the template's own text
  // goes out as written.
  std::string rendered;
  // The layout writes nothing before Flush, so an error still prints nothing.
  if (auto status = tmpl->Execute(rendered, data, drain, termsafe::EscapeControlsFrom); !status) return status;
  writer.Write(rendered);
  return writer.Flush();
}

}  // namespace tessocli::templatewriter
