#pragma once
// The parse tree of a template. One node type with a kind tag keeps the
// parser and the executor short; each kind uses only some of the members.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "internal/texttemplate/value.h"

namespace tessocli::texttemplate {

enum class NodeType {
  List,        // children: the items
  Text,        // text: the literal text
  Action,      // pipe
  If,          // pipe, list, else_list
  Range,       // pipe, list, else_list
  With,        // pipe, list, else_list
  Template,    // text: the template name; pipe (may be null)
  Break,
  Continue,
  Pipe,        // children: the commands; decl, is_assign
  Command,     // children: the arguments
  Field,       // idents: "A", "B" for .A.B
  Variable,    // idents: "$x", "A" for $x.A
  Chain,       // operand: the term; idents: the fields that follow it
  Dot,
  Nil,
  Bool,        // constant
  Number,      // constant; text: the source form
  String,      // constant; text: the quoted source form
  Identifier,  // text: the function name
  End,         // only while parsing
  Else,        // only while parsing
};

struct Node;
using NodePtr = std::unique_ptr<Node>;

struct Node {
  NodeType type;
  std::size_t pos = 0;  // byte offset in the template text
  int line = 0;
  std::string text;
  std::vector<std::string> idents;
  std::vector<NodePtr> children;
  NodePtr pipe;
  NodePtr list;
  NodePtr else_list;
  NodePtr operand;
  std::vector<std::string> decl;
  bool is_assign = false;
  ValuePtr constant;

  // The node in template syntax, as error messages quote it; with at_least,
  // only that many bytes (when there are as many) are sure to be there.
  std::string String(std::size_t at_least = std::string::npos) const;
};

// One parsed template: its name and the source it came from (for positions).
struct Tree {
  std::string name;
  std::string parse_name;  // the template whose text held this one
  std::shared_ptr<const std::string> source;
  NodePtr root;
};

using TreeSet = std::map<std::string, std::shared_ptr<const Tree>, std::less<>>;

}  // namespace tessocli::texttemplate
