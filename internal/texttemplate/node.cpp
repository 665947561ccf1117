#include "internal/texttemplate/node.h"

#include <fmt/core.h>

namespace tessocli::texttemplate {
namespace {

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

std::string ArgString(const Node& arg) {
  return arg.type == NodeType::Pipe ? "(" + arg.String() + ")" : arg.String();
}

std::string Branch(std::string_view keyword, const Node& n) {
  std::string out = fmt::format("{{{{{} {}}}}}", keyword, n.pipe->String());
  if (n.list) out += n.list->String();
  if (n.else_list) out += "{{else}}" + n.else_list->String();
  return out + "{{end}}";
}

}  // namespace

std::string Node::String() const {
  switch (type) {
    case NodeType::List: {
      std::string out;
      for (const NodePtr& child : children) out += child->String();
      return out;
    }
    case NodeType::Text: return text;
    case NodeType::Action: return "{{" + pipe->String() + "}}";
    case NodeType::If: return Branch("if", *this);
    case NodeType::Range: return Branch("range", *this);
    case NodeType::With: return Branch("with", *this);
    case NodeType::Template:
      if (!pipe) return fmt::format("{{{{template \"{}\"}}}}", text);
      return fmt::format("{{{{template \"{}\" {}}}}}", text, pipe->String());
    case NodeType::Break: return "{{break}}";
    case NodeType::Continue: return "{{continue}}";
    case NodeType::Pipe: {
      std::string out;
      if (!decl.empty()) out = Joined(decl, ", ") + (is_assign ? " = " : " := ");
      for (std::size_t i = 0; i < children.size(); ++i) {
        if (i > 0) out += " | ";
        out += children[i]->String();
      }
      return out;
    }
    case NodeType::Command: {
      std::string out;
      for (std::size_t i = 0; i < children.size(); ++i) {
        if (i > 0) out += ' ';
        out += ArgString(*children[i]);
      }
      return out;
    }
    case NodeType::Field: return "." + Joined(idents, ".");
    case NodeType::Variable: return Joined(idents, ".");
    case NodeType::Chain: return ArgString(*operand) + "." + Joined(idents, ".");
    case NodeType::Dot: return ".";
    case NodeType::Nil: return "nil";
    case NodeType::Bool: return constant && constant->Bool() ? "true" : "false";
    case NodeType::Number:
    case NodeType::String:
    case NodeType::Identifier: return text;
    case NodeType::End: return "{{end}}";
    case NodeType::Else: return "{{else}}";
  }
  return {};
}

}  // namespace tessocli::texttemplate
