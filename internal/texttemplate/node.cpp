/*
 * Renders a parse tree back into template syntax, mainly for quoting nodes in error messages.
 * Node::String creates a SourceWriter with a byte limit and hands it the node. Write switches on
 * the kind tag and recurses through lists, pipes, commands and control bodies. The helpers Joined,
 * Argument and Branch supply the separators, the parentheses around nested pipelines and the
 * if/range/with framing. The limit is tested only when a node begins, so the output can run past
 * it by the rest of the node being written at that moment.
 */
#include "internal/texttemplate/node.h"

namespace tessocli::texttemplate {
namespace {

// Writes nodes back in template syntax. Once limit bytes are written it
// descends no further: what was written up to the limit is exact, and a
// node nested thousands deep is not walked whole for a message that quotes
// its start.
class SourceWriter {
 public:
  explicit SourceWriter(std::size_t limit) : limit_(limit) {}

  void Write(const Node& n) {
    // The limit is tested only here, on entry. A Text node that starts one byte below the limit is
    // still appended whole, so the result can be longer than the limit.
    if (out.size() >= limit_) return;
    switch (n.type) {
      case NodeType::List:
        for (const NodePtr& child : n.children) Write(*child);
        return;
      case NodeType::Text: out += n.text; return;
      case NodeType::Action:
        out += "{{";
        Write(*n.pipe);
        out += "}}";
        return;
      case NodeType::If: return Branch("if", n);
      case NodeType::Range: return Branch("range", n);
      case NodeType::With: return Branch("with", n);
      case NodeType::Template:
        out += "{{template \"" + n.text + "\"";
        if (n.pipe) {
          out += ' ';
          Write(*n.pipe);
        }
        out += "}}";
        return;
      case NodeType::Break: out += "{{break}}"; return;
      case NodeType::Continue: out += "{{continue}}"; return;
      case NodeType::Pipe:
        if (!n.decl.empty()) {
          Joined(n.decl, ", ");
          out += n.is_assign ? " = " : " := ";
        }
        for (std::size_t i = 0; i < n.children.size(); ++i) {
          if (i > 0) out += " | ";
          Write(*n.children[i]);
        }
        return;
      case NodeType::Command:
        for (std::size_t i = 0; i < n.children.size(); ++i) {
          if (i > 0) out += ' ';
          Argument(*n.children[i]);
        }
        return;
      case NodeType::Field:
        out += '.';
        Joined(n.idents, ".");
        return;
      case NodeType::Variable: Joined(n.idents, "."); return;
      case NodeType::Chain:
        // The operand goes through Argument so a chain on a pipeline keeps its parentheses, as in
        // (index .M "k").Name. A Variable chain such as $x.A is stored as a Variable node and
        // printed by Joined instead.
        Argument(*n.operand);
        out += '.';
        Joined(n.idents, ".");
        return;
      case NodeType::Dot: out += '.'; return;
      case NodeType::Nil: out += "nil"; return;
      case NodeType::Bool: out += n.constant && n.constant->Bool() ? "true" : "false"; return;
      case NodeType::Number:
      case NodeType::String:
      case NodeType::Identifier: out += n.text; return;
      case NodeType::End: out += "{{end}}"; return;
      case NodeType::Else: out += "{{else}}"; return;
    }
  }

  std::string out;

 private:
  void Joined(const std::vector<std::string>& parts, std::string_view separator) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i > 0) out += separator;
      out += parts[i];
    }
  }

  void Argument(const Node& arg) {
    // A Pipe that appears as an argument came from parentheses, so they are put back: a command
    // holding printf and a Pipe prints as printf (len .A).
    if (arg.type != NodeType::Pipe) return Write(arg);
    out += '(';
    Write(arg);
    out += ')';
  }

  // An else-if chain is stored as an If nested in else_list, so it prints as {{else}}{{if
  // ...}}...{{end}}{{end}}. That means the same thing as the source but is not its original text.
  void Branch(std::string_view keyword, const Node& n) {
    out += "{{";
    out += keyword;
    out += ' ';
    Write(*n.pipe);
    out += "}}";
    if (n.list) Write(*n.list);
    if (n.else_list) {
      out += "{{else}}";
      Write(*n.else_list);
    }
    out += "{{end}}";
  }

  std::size_t limit_;
};

}  // namespace

// With the default npos there is no limit, and the whole node is written.
std::string Node::String(std::size_t at_least) const {
  SourceWriter writer(at_least);
  writer.Write(*this);
  return std::move(writer.out);
}

}  // namespace tessocli::texttemplate
