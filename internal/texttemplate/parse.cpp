/*
 * Parses template text into named Node trees: one for the text itself and one for each define or
 * block body. ParseInto runs a Parser over a copy of the caller's TreeSet and commits the copy
 * only if no ParseError escaped, so a failed parse leaves the set as it was. The Parser lexes the
 * whole text first, then walks the token vector with an index, using Peek, Next and Backup to look
 * ahead. ParseAll builds the root list, while definition bodies go through ParseBody and Add.
 * Pipelines, commands and terms recurse into each other, checking variables against vars_, break
 * and continue against range_depth_, and depth against kMaxNesting; literals are decoded into
 * constant Values as they are read.
 */
#include "internal/texttemplate/parse.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "internal/errors/gofmt.h"
#include "internal/texttemplate/funcs.h"
#include "internal/texttemplate/lex.h"
#include "internal/utf8/utf8.h"

namespace tessocli::texttemplate {
namespace {

// Thrown from any depth of the parser and caught only in ParseInto; its message already carries
// the "template: NAME:LINE:" prefix.
struct ParseError {
  std::string message;
};

// Returns the value of one hex digit, or -1. Callers that parse other bases also reject digits at
// or above the base, so '9' fails in octal.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes the body of a quoted string or character literal; nullopt on a bad
// escape sequence.
std::optional<std::string> Unescape(std::string_view body, char quote) {
  // Copies plain bytes and replaces each escape: the body a\x41 gives "aA". Any malformed escape
  // rejects the whole literal.
  std::string out;
  for (std::size_t i = 0; i < body.size();) {
    const char c = body[i++];
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    // A backslash as the last byte has nothing to escape.
    if (i >= body.size()) return std::nullopt;
    const char e = body[i++];
    switch (e) {
      case 'a': out.push_back('\a'); break;
      case 'b': out.push_back('\b'); break;
      case 'f': out.push_back('\f'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case 'v': out.push_back('\v'); break;
      case '\\': out.push_back('\\'); break;
      // Only the literal's own quote may be escaped, so \' inside a double-quoted string fails,
      // and so does \" inside a character literal.
      case '\'':
      case '"':
        if (e != quote) return std::nullopt;
        out.push_back(e);
        break;
      case 'x':
      case 'u':
      case 'U': {
        const std::size_t n = e == 'x' ? 2 : e == 'u' ? 4 : 8;
        if (i + n > body.size()) return std::nullopt;
        char32_t r = 0;
        for (std::size_t k = 0; k < n; ++k) {
          const int d = HexDigit(body[i + k]);
          if (d < 0) return std::nullopt;
          r = r * 16 + static_cast<char32_t>(d);
        }
        i += n;
        if (e == 'x') {
          out.push_back(static_cast<char>(r));
        } else {
          // Code points above the Unicode range and surrogate halves have no UTF-8 form and are
          // rejected.
          if (r > 0x10FFFF || (r >= 0xD800 && r <= 0xDFFF)) return std::nullopt;
          utf8::AppendRune(out, r);
        }
        break;
      }
      default: {
        // Octal escapes take exactly three digits, the first already read into e. \101 gives 65,
        // while \400 gives 256, which does not fit a byte and is rejected.
        if (e < '0' || e > '7' || i + 2 > body.size()) return std::nullopt;
        int v = e - '0';
        for (int k = 0; k < 2; ++k) {
          const char d = body[i++];
          if (d < '0' || d > '7') return std::nullopt;
          v = v * 8 + (d - '0');
        }
        if (v > 255) return std::nullopt;
        out.push_back(static_cast<char>(v));
      }
    }
  }
  return out;
}

// The single rune of a character literal's decoded body.
std::optional<char32_t> SingleRune(const std::string& s) {
  // An empty body, as in '', has no rune. A decoded length shorter than the whole string means
  // more than one rune.
  if (s.empty()) return std::nullopt;
  const auto [rune, length] = utf8::DecodeRune(s, 0);
  if (length != s.size()) return std::nullopt;
  // A lone byte from \x or an octal escape stands for itself.
  if (rune == utf8::kReplacement && length == 1) return static_cast<unsigned char>(s[0]);
  return rune;
}

// An integer in the literal syntax: 0x, 0o, 0b prefixes, a leading 0 for
// octal, underscores between digits, an optional sign.
std::optional<std::int64_t> ParseInteger(std::string_view text, bool& overflow) {
  // Examples: "0x_FF" drops the prefix and then the underscore, giving 255; "017" is octal 15; a
  // lone "0" keeps base 10.
  overflow = false;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() > 1 && text[0] == '0') {
    // OR-ing with 0x20 lowercases an ASCII letter, so 0X, 0O and 0B match too.
    const char p = static_cast<char>(text[1] | 0x20);
    if (p == 'x') base = 16, text.remove_prefix(2);
    else if (p == 'o') base = 8, text.remove_prefix(2);
    else if (p == 'b') base = 2, text.remove_prefix(2);
    else base = 8, text.remove_prefix(1);
  }
  std::string digits;
  for (char c : text) {
    // Underscores are dropped wherever they stand.
    if (c != '_') digits.push_back(c);
  }
  // A bare prefix such as "0x" leaves no digits and fails without setting overflow, which Number
  // reports as illegal syntax.
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const int d = HexDigit(c);
    if (d < 0 || d >= base) return std::nullopt;
    // The check comes before the multiply, so the uint64 never wraps unnoticed. The loop keeps
    // going so that a later bad digit still fails.
    if (value > (std::numeric_limits<std::uint64_t>::max() - d) / base) overflow = true;
    value = value * base + static_cast<unsigned>(d);
  }
  // The magnitude may reach 2^63 only when the number is negative, since -2^63 fits in an int64
  // but 2^63 does not.
  const std::uint64_t limit =
      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  if (overflow || value > limit) {
    overflow = true;
    return std::nullopt;
  }
  // Negating value - 1 and then subtracting 1 avoids forming 2^63 as an int64. For
  // -9223372036854775808 this computes -(2^63 - 1) - 1.
  if (negative) return value == 0 ? 0 : -static_cast<std::int64_t>(value - 1) - 1;
  return static_cast<std::int64_t>(value);
}

// Keywords and nil appear as <if>, <nil> and so on. Other tokens are quoted, and cut to 10 bytes
// with "..." appended when longer. An Error token gives the lexer's own message.
std::string DescribeToken(const Token& token, const std::string& lex_error) {
  switch (token.type) {
    case Tok::EndOfText: return "EOF";
    case Tok::Error: return lex_error;
    case Tok::Block: case Tok::Break: case Tok::Continue: case Tok::Define: case Tok::Else:
    case Tok::End: case Tok::If: case Tok::Range: case Tok::Template: case Tok::With:
    case Tok::Nil:
      return fmt::format("<{}>", token.text);
    default:
      break;
  }
  if (token.text.size() > 10) return errors::Quote(token.text.substr(0, 10)) + "...";
  return errors::Quote(token.text);
}

// A Parser serves one call of ParseInto: it owns the tokens and the read position, and adds each
// finished tree to the caller's set as soon as it is complete.
class Parser {
 public:
  Parser(TreeSet& set, std::shared_ptr<const std::string> source, std::string name)
      : set_(set), source_(std::move(source)), parse_name_(std::move(name)) {
    // The token list ends in EndOfText or Error, and Peek and Next keep returning that last token
    // once the index runs past it.
    lexed_ = Lex(*source_);
  }

  void ParseAll() {
    auto root = NewNode(NodeType::List, 0, 1);
    while (Peek().type != Tok::EndOfText) {
      if (Peek().type == Tok::LeftDelim) {
        // Looks past {{ for the define keyword. For any other action it rewinds to the mark, so
        // TextOrAction sees the delimiter again.
        const std::size_t mark = index_;
        Next();
        if (NextNonSpace().type == Tok::Define) {
          ParseDefinition();
          continue;
        }
        index_ = mark;
      }
      NodePtr n = TextOrAction();
      if (!n) continue;
      // At top level no ItemList is open to take {{end}} or {{else}}, so either one here is stray.
      if (n->type == NodeType::End || n->type == NodeType::Else) Errorf("unexpected {}", n->String());
      root->children.push_back(std::move(n));
    }
    // The root is added after every definition in the text has been added, under the name the
    // caller gave.
    Add(parse_name_, std::move(root));
  }

 private:
  // Bounds the recursion of nested parentheses and control structures, so
  // that no template text can exhaust the stack.
  static constexpr int kMaxNesting = 1000;
  // Counts in the constructor; reaching kMaxNesting throws, which ends the whole parse.
  struct NestingGuard {
    explicit NestingGuard(Parser& p) : parser(p) {
      if (++parser.nesting_ >= kMaxNesting) parser.Errorf("max expression depth exceeded");
    }
    ~NestingGuard() { --parser.nesting_; }
    Parser& parser;
  };

  // ---- tokens
  const Token& Peek() const { return lexed_.tokens[std::min(index_, lexed_.tokens.size() - 1)]; }
  // Advances even past the end, while the read stays clamped, and records the token's line for
  // Errorf to use.
  const Token& Next() {
    const Token& t = lexed_.tokens[std::min(index_, lexed_.tokens.size() - 1)];
    ++index_;
    last_line_ = t.line;
    return t;
  }
  const Token& NextNonSpace() {
    while (Peek().type == Tok::Space) Next();
    return Next();
  }
  // Really consumes the spaces, so a later Backup steps back over a single token and lands on the
  // non-space token, not before the spaces.
  const Token& PeekNonSpace() {
    while (Peek().type == Tok::Space) Next();
    return Peek();
  }
  void Backup() {
    if (index_ > 0) --index_;
  }

  // Every parse error passes through here and gains the "template: NAME:LINE:" prefix, where NAME
  // is the template the text was parsed as.
  [[noreturn]] void Fail(std::string message, int line) {
    throw ParseError{fmt::format("template: {}:{}: {}", parse_name_, line, message)};
  }
  template <class... Args>
  [[noreturn, gnu::noinline, gnu::cold]] void Errorf(fmt::format_string<Args...> format, Args&&... args) {
    Fail(fmt::format(format, std::forward<Args>(args)...), last_line_);
  }
  [[noreturn]] void Unexpected(const Token& token, std::string_view context) {
    // A lexer error is reported in its own words rather than as an unexpected token.
    if (token.type == Tok::Error) Fail(lexed_.error, token.line);
    Fail(fmt::format("unexpected {} in {}", DescribeToken(token, lexed_.error), context), token.line);
  }
  const Token& Expect(Tok type, std::string_view context) {
    const Token& token = NextNonSpace();
    if (token.type != type) Unexpected(token, context);
    return token;
  }

  NodePtr NewNode(NodeType type, std::size_t pos, int line) {
    auto n = std::make_unique<Node>();
    n->type = type;
    n->pos = pos;
    n->line = line;
    return n;
  }

  // ---- trees
  void Add(const std::string& name, NodePtr root) {
    // Empty means whitespace-only text. An existing non-empty tree is kept when the new one is
    // empty, and two non-empty trees conflict; in every other case the new tree replaces the old.
    // So {{define "a"}}x{{end}} followed by {{define "a"}} {{end}} keeps x, but a second body of y
    // fails.
    auto it = set_.find(name);
    const bool empty = IsEmptyTree(*root);
    if (it != set_.end() && !IsEmptyTree(*it->second->root)) {
      if (empty) return;
      Errorf("template: multiple definition of template {}", errors::Quote(name));
    }
    auto tree = std::make_shared<Tree>();
    tree->name = name;
    tree->parse_name = parse_name_;
    tree->source = source_;
    tree->root = std::move(root);
    set_[name] = std::move(tree);
  }

  // Comments produce no nodes, so a body holding only comments and whitespace counts as empty; any
  // action makes it non-empty.
  static bool IsEmptyTree(const Node& n) {
    switch (n.type) {
      case NodeType::List:
        return std::all_of(n.children.begin(), n.children.end(),
                           [](const NodePtr& c) { return IsEmptyTree(*c); });
      case NodeType::Text:
        return std::all_of(n.text.begin(), n.text.end(),
                           [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
      default:
        return false;
    }
  }

  // Parses a body with a fresh variable scope ($ only) until {{end}}.
  NodePtr ParseBody(std::string_view context) {
    // Inside a definition only $ is visible and range_depth_ is 0, so a {{break}} in a block body
    // that sits inside a range is still rejected. Both values are restored afterwards.
    auto saved_vars = std::exchange(vars_, {"$"});
    const int saved_range = std::exchange(range_depth_, 0);
    auto [list, end] = ItemList();
    // A definition body must close with {{end}}; an {{else}} here fails.
    if (end->type != NodeType::End) Errorf("unexpected {} in {}", end->String(), context);
    vars_ = std::move(saved_vars);
    range_depth_ = saved_range;
    return std::move(list);
  }

  void ParseDefinition() {
    // Runs after the define keyword has been read; the name must be a quoted or raw string
    // literal.
    const Token& token = NextNonSpace();
    const std::string name = TemplateName(token, "define clause");
    Expect(Tok::RightDelim, "define clause");
    NodePtr body = ParseBody("define clause");
    Add(name, std::move(body));
  }

  std::pair<NodePtr, NodePtr> ItemList() {
    // Returns the items together with the End or Else node that stopped them. Running out of input
    // is always an error, so callers never check for that case.
    auto list = NewNode(NodeType::List, Peek().pos, Peek().line);
    while (PeekNonSpace().type != Tok::EndOfText) {
      NodePtr n = TextOrAction();
      if (n && (n->type == NodeType::End || n->type == NodeType::Else)) {
        return {std::move(list), std::move(n)};
      }
      if (n) list->children.push_back(std::move(n));
    }
    if (Peek().type == Tok::Error) Unexpected(Peek(), "input");
    Errorf("unexpected EOF");
  }

  NodePtr TextOrAction() {
    // A comment returns nullptr, and callers skip it.
    const Token& token = NextNonSpace();
    switch (token.type) {
      case Tok::Text: {
        auto n = NewNode(NodeType::Text, token.pos, token.line);
        n->text = std::string(token.text);
        return n;
      }
      case Tok::LeftDelim:
        return Action();
      case Tok::Comment:
        return nullptr;
      default:
        Unexpected(token, "input");
    }
  }

  NodePtr Action() {
    const Token& token = NextNonSpace();
    switch (token.type) {
      case Tok::Block: return BlockControl(token);
      case Tok::Break: return LoopControl(token, NodeType::Break, "{{break}}");
      case Tok::Continue: return LoopControl(token, NodeType::Continue, "{{continue}}");
      case Tok::Else: return ElseControl(token);
      case Tok::End:
        Expect(Tok::RightDelim, "end");
        return NewNode(NodeType::End, token.pos, token.line);
      case Tok::If: return Control(NodeType::If, "if", token);
      case Tok::Range: return Control(NodeType::Range, "range", token);
      case Tok::Template: return TemplateControl(token);
      case Tok::With: return Control(NodeType::With, "with", token);
      default: break;
    }
    // Not a keyword, so the token is put back for the pipeline to read as its first operand.
    Backup();
    const Token& first = Peek();
    auto n = NewNode(NodeType::Action, first.pos, first.line);
    n->pipe = Pipeline("command", Tok::RightDelim);
    return n;
  }

  NodePtr LoopControl(const Token& token, NodeType type, std::string_view word) {
    const Token& next = NextNonSpace();
    if (next.type != Tok::RightDelim) Unexpected(next, word);
    // The fmt pattern {{{{range}}}} prints as {{range}}.
    if (range_depth_ == 0) Errorf("{} outside {{{{range}}}}", word);
    return NewNode(type, token.pos, token.line);
  }

  NodePtr ElseControl(const Token& token) {
    const Token& peek = PeekNonSpace();
    // "{{else if ...}}" and "{{else with ...}}" leave the keyword for Control.
    if (peek.type == Tok::If || peek.type == Tok::With) return NewNode(NodeType::Else, token.pos, token.line);
    Expect(Tok::RightDelim, "else");
    return NewNode(NodeType::Else, token.pos, token.line);
  }

  NodePtr Control(NodeType type, std::string_view context, const Token& token) {
    const NestingGuard guard(*this);
    // Variables declared in the pipeline stay visible in both bodies and are dropped at {{end}} by
    // the resize below.
    const std::size_t vars_mark = vars_.size();
    auto n = NewNode(type, token.pos, token.line);
    n->pipe = Pipeline(context, Tok::RightDelim);
    // Only the main body counts as inside the loop; a {{break}} in range's else body belongs to an
    // enclosing range.
    if (type == NodeType::Range) ++range_depth_;
    auto [list, next] = ItemList();
    if (type == NodeType::Range) --range_depth_;
    n->list = std::move(list);
    if (next->type == NodeType::Else) {
      // Only if and with can chain; range's {{else}} always opens a plain else body.
      const Tok chained = type == NodeType::If ? Tok::If : type == NodeType::With ? Tok::With : Tok::Error;
      // Peek is enough here because ElseControl's PeekNonSpace already skipped the spaces. For
      // {{if a}}A{{else if b}}B{{else}}C{{end}} this builds If(a, [A], [If(b, [B], [C])]).
      if (Peek().type == chained && chained != Tok::Error) {
        // "{{else if x}}" is "{{else}}{{if x}}...{{end}}" sharing the one {{end}}.
        const Token& keyword = Next();
        auto else_list = NewNode(NodeType::List, next->pos, next->line);
        else_list->children.push_back(Control(type, context, keyword));
        n->else_list = std::move(else_list);
      } else {
        auto [else_list, end] = ItemList();
        if (end->type != NodeType::End) Errorf("expected end; found {}", end->String());
        n->else_list = std::move(else_list);
      }
    }
    vars_.resize(vars_mark);
    return n;
  }

  std::string TemplateName(const Token& token, std::string_view context) {
    if (token.type != Tok::String && token.type != Tok::RawString) Unexpected(token, context);
    return Unquote(token);
  }

  NodePtr TemplateControl(const Token& token) {
    // The pipeline is optional: if anything other than }} follows the name, Backup puts that token
    // back for Pipeline.
    const Token& name_token = NextNonSpace();
    auto n = NewNode(NodeType::Template, token.pos, token.line);
    n->text = TemplateName(name_token, "template clause");
    if (NextNonSpace().type != Tok::RightDelim) {
      Backup();
      n->pipe = Pipeline("template clause", Tok::RightDelim);
    }
    return n;
  }

  NodePtr BlockControl(const Token& token) {
    // A block is a define and a template call in one. The pipeline is required, and the body goes
    // to Add at once under the same name, so it replaces an empty definition or conflicts with a
    // non-empty one.
    const Token& name_token = NextNonSpace();
    auto n = NewNode(NodeType::Template, token.pos, token.line);
    n->text = TemplateName(name_token, "block clause");
    n->pipe = Pipeline("block clause", Tok::RightDelim);
    NodePtr body = ParseBody("block clause");
    Add(n->text, std::move(body));
    return n;
  }

  // ---- pipelines
  NodePtr Pipeline(std::string_view context, Tok end) {
    // Declarations come first. Every token that can start a command is put back so that Command
    // reads it in full.
    const Token& start = PeekNonSpace();
    auto pipe = NewNode(NodeType::Pipe, start.pos, start.line);
    ParseDeclarations(*pipe, context);
    while (true) {
      const Token& token = NextNonSpace();
      if (token.type == end) {
        CheckPipeline(*pipe, context);
        return pipe;
      }
      switch (token.type) {
        case Tok::Bool: case Tok::Char: case Tok::Dot: case Tok::Field: case Tok::Identifier:
        case Tok::Number: case Tok::Nil: case Tok::RawString: case Tok::String:
        case Tok::Variable: case Tok::LeftParen:
          Backup();
          pipe->children.push_back(Command());
          break;
        default:
          Unexpected(token, context);
      }
    }
  }

  // "$x :=", "$x =", and in range "$i, $e :=".
  void ParseDeclarations(Node& pipe, std::string_view context) {
    // The mark lets the parser rewind when the variable is an operand, as in {{$x}} or {{$x |
    // len}}, rather than a declaration.
    if (PeekNonSpace().type != Tok::Variable) return;
    const std::size_t mark = index_;
    std::vector<Token> names{Next()};
    if (PeekNonSpace().type == Tok::Comma && context == "range") {
      Next();
      const Token& second = NextNonSpace();
      if (second.type != Tok::Variable) Errorf("range can only initialize variables");
      names.push_back(second);
    }
    const Token& op = PeekNonSpace();
    if (op.type != Tok::Declare && op.type != Tok::Assign) {
      if (names.size() > 1) Unexpected(op, context);
      index_ = mark;
      return;
    }
    Next();
    pipe.is_assign = op.type == Tok::Assign;
    for (const Token& v : names) {
      const std::string name(v.text);
      // = needs a variable already in scope. := adds the name before the commands are parsed, and
      // Control drops it again at {{end}}.
      if (pipe.is_assign) {
        RequireVariable(name);
      } else {
        vars_.push_back(name);
      }
      pipe.decl.push_back(name);
    }
  }

  void CheckPipeline(const Node& pipe, std::string_view context) {
    // Each later stage receives the previous value as its final argument, which a constant can't
    // take: {{.A | 3}} fails with "pipeline stage 2". Every command has at least one child, since
    // Command rejects empty ones.
    if (pipe.children.empty()) Errorf("missing value for {}", context);
    for (std::size_t i = 1; i < pipe.children.size(); ++i) {
      switch (pipe.children[i]->children.front()->type) {
        case NodeType::Bool: case NodeType::Dot: case NodeType::Nil: case NodeType::Number:
        case NodeType::String:
          Errorf("non executable command in pipeline stage {}", i + 1);
        default:
          break;
      }
    }
  }

  NodePtr Command() {
    // For printf "%d" .A | len, the first command takes printf, "%d" and .A and stops at the |. A
    // }} or ) is put back for the pipeline or term that opened it.
    const Token& first = PeekNonSpace();
    auto cmd = NewNode(NodeType::Command, first.pos, first.line);
    while (true) {
      PeekNonSpace();
      if (NodePtr operand = Operand()) cmd->children.push_back(std::move(operand));
      const Token& token = Next();
      if (token.type == Tok::Space) continue;
      if (token.type == Tok::RightDelim || token.type == Tok::RightParen) {
        Backup();
      } else if (token.type != Tok::Pipe) {
        Unexpected(token, "operand");
      }
      break;
    }
    if (cmd->children.empty()) Errorf("empty command");
    return cmd;
  }

  // Pipeline, Command, Operand and Term are the frames that nested
  // parentheses repeat, so what they do not repeat is kept out of line.
  NodePtr Operand() {
    NodePtr node = Term();
    // A field token directly after a term, with no space between, continues that term as a chain.
    if (!node || Peek().type != Tok::Field) return node;
    return Chain(std::move(node));
  }

  // Fields after a term: ".a.b" after "$x" or "(pipeline)".
  [[gnu::noinline]] NodePtr Chain(NodePtr node) {
    auto chain = NewNode(NodeType::Chain, Peek().pos, Peek().line);
    while (Peek().type == Tok::Field) chain->idents.push_back(std::string(Next().text.substr(1)));
    switch (node->type) {
      case NodeType::Field:
      case NodeType::Variable:
        // $x.A.B stays a single Variable node with idents $x, A, B, and the executor walks the
        // fields from the second entry.
        node->idents.insert(node->idents.end(), chain->idents.begin(), chain->idents.end());
        return node;
      case NodeType::Bool: case NodeType::String: case NodeType::Number: case NodeType::Nil:
      case NodeType::Dot:
        Errorf("unexpected . after term {}", errors::Quote(node->String()));
      default:
        // Parenthesized pipelines and function names become Chain operands, as in (index .M
        // "k").Name; the chain takes the operand's position.
        chain->pos = node->pos;
        chain->operand = std::move(node);
        return chain;
    }
  }

  void RequireVariable(const std::string& name) {
    // Only names in the current parse scope count here; at run time they are looked up again in
    // the execution's own stack.
    if (std::find(vars_.begin(), vars_.end(), name) == vars_.end()) {
      Errorf("undefined variable {}", errors::Quote(name));
    }
  }

  NodePtr Term() {
    // Each parenthesized level costs one NestingGuard count, which bounds the recursion through
    // Pipeline, Command and Term. The pipe's position is moved to the opening parenthesis.
    const Token& token = NextNonSpace();
    if (token.type != Tok::LeftParen) return Leaf(token);
    const NestingGuard guard(*this);
    NodePtr pipe = Pipeline("parenthesized pipeline", Tok::RightParen);
    pipe->pos = token.pos;
    return pipe;
  }

  // A term without parentheses; nullptr (and the token put back) when the
  // token starts none.
  [[gnu::noinline]] NodePtr Leaf(const Token& token) {
    switch (token.type) {
      case Tok::Identifier: {
        // An unknown function is rejected at parse time, before any execution.
        if (!IsBuiltinFunction(token.text)) Errorf("function {} not defined", errors::Quote(token.text));
        auto n = NewNode(NodeType::Identifier, token.pos, token.line);
        n->text = std::string(token.text);
        return n;
      }
      case Tok::Dot: return NewNode(NodeType::Dot, token.pos, token.line);
      case Tok::Nil: return NewNode(NodeType::Nil, token.pos, token.line);
      case Tok::Variable: {
        auto n = NewNode(NodeType::Variable, token.pos, token.line);
        n->idents.push_back(std::string(token.text));
        RequireVariable(n->idents.front());
        return n;
      }
      case Tok::Field: {
        auto n = NewNode(NodeType::Field, token.pos, token.line);
        n->idents.push_back(std::string(token.text.substr(1)));
        return n;
      }
      case Tok::Bool: {
        auto n = NewNode(NodeType::Bool, token.pos, token.line);
        n->constant = MakeOwn(MakeBool(token.text == "true"));
        return n;
      }
      case Tok::Char:
      case Tok::Number: return Number(token);
      case Tok::String:
      case Tok::RawString: {
        auto n = NewNode(NodeType::String, token.pos, token.line);
        n->text = std::string(token.text);
        n->constant = MakeOwn(MakeString(Unquote(token)));
        return n;
      }
      default:
        // No term starts with this token, so it goes back and Command decides whether it ends the
        // command or is unexpected.
        Backup();
        return nullptr;
    }
  }

  [[gnu::noinline]] std::string Unquote(const Token& token) {
    // The quote character is the first byte, and the body drops the first and last bytes. Raw
    // strings keep their body exactly as written.
    const std::string_view body = token.text.substr(1, token.text.size() - 2);
    if (token.type == Tok::RawString) return std::string(body);
    auto text = Unescape(body, token.text.front());
    if (!text) Errorf("invalid syntax");
    return *text;
  }

  [[gnu::noinline]] NodePtr Number(const Token& token) {
    auto n = NewNode(NodeType::Number, token.pos, token.line);
    n->text = std::string(token.text);
    // A character literal becomes an Int of its rune: 'a' gives 97 and '\n' gives 10.
    if (token.type == Tok::Char) {
      auto text = Unescape(token.text.substr(1, token.text.size() - 2), '\'');
      auto rune = text ? SingleRune(*text) : std::nullopt;
      if (!rune) Errorf("malformed character constant: {}", token.text);
      n->constant = MakeOwn(MakeInt(static_cast<std::int64_t>(*rune)));
      return n;
    }
    const std::string_view text = token.text;
    // A hex literal is floating only with a p exponent, since e is a hex digit: 0x1e is 30, but
    // 0x1p4 is a float. A decimal literal is floating when it has a . or an e.
    const bool hex = text.find_first_of("xX") != std::string_view::npos;
    const bool floaty = hex ? text.find_first_of("pP") != std::string_view::npos
                            : text.find_first_of(".eE") != std::string_view::npos;
    if (!floaty) {
      bool overflow = false;
      if (auto value = ParseInteger(text, overflow)) {
        n->constant = MakeOwn(MakeInt(*value));
        return n;
      }
      if (overflow) Errorf("{} overflows int", text);
      Errorf("illegal number syntax: {}", errors::Quote(text));
    }
    std::string cleaned;
    for (char c : text) {
      if (c != '_') cleaned.push_back(c);
    }
    char* end = nullptr;
    const double value = std::strtod(cleaned.c_str(), &end);
    // The cleaned text must be consumed entirely and the value must be finite: 1e999 overflows to
    // infinity and is reported as illegal syntax.
    if (end != cleaned.c_str() + cleaned.size() || std::isinf(value)) {
      Errorf("illegal number syntax: {}", errors::Quote(text));
    }
    n->constant = MakeOwn(MakeFloat(value));
    return n;
  }

  TreeSet& set_;
  std::shared_ptr<const std::string> source_;
  std::string parse_name_;
  Lexed lexed_;
  std::size_t index_ = 0;
  int last_line_ = 1;
  int nesting_ = 0;
  int range_depth_ = 0;
  std::vector<std::string> vars_{"$"};
};

}  // namespace

bool IsBuiltinFunction(std::string_view name) { return FindBuiltin(name) != nullptr; }

Status ParseInto(TreeSet& set, const std::string& name, std::string_view text) {
  // Copying the map copies only the shared_ptrs to the existing trees, and set is replaced only
  // after the whole parse succeeds.
  TreeSet staged = set;
  try {
    // Every tree parsed from this text shares one copy of the source, which execution errors read
    // to find line and column.
    Parser parser(staged, std::make_shared<const std::string>(text), name);
    parser.ParseAll();
  } catch (const ParseError& e) {
    return Fail(e.message);
  }
  set = std::move(staged);
  return Ok();
}

}  // namespace tessocli::texttemplate
