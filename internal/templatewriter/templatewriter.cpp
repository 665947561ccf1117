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

}  // namespace

Status Print(std::ostream& out, std::string_view text, wire::Ref value) {
  auto tmpl = texttemplate::Template::Parse("output", text);
  if (!tmpl) return Fail(tmpl.error());
  // A result of no type at all (a watch prints nothing) is nil to templates.
  auto data = value.type == nullptr ? texttemplate::MakeNil() : wire::TemplateValue(value);
  std::string rendered;
  if (auto status = tmpl->Execute(rendered, data); !status) return status;
  tabwriter::Writer writer(out, kMinWidth, kTabWidth, kPadding, ' ');
  // Escaped before the layout, so an escape counts toward its column's width.
  writer.Write(termsafe::EscapeControls(rendered));
  return writer.Flush();
}

}  // namespace tessocli::templatewriter
