/*
 * Turns a JSONPath query string into a QueryAst by recursive descent. Run requires "$",
 * ParseSegments reads dot and bracket segments into name, wildcard, index, slice and filter
 * selectors, and filters descend through ParseOr, ParseAnd, ParseBasic and ParsePrimary, so "&&"
 * binds tighter than "||". Type rules are checked as each expression is built, and match/search
 * patterns given as literals are compiled once here. Every parse function shares pos_ and reports
 * failure through Fail, which keeps only the first error; callers unwind by returning empty or
 * false, and Run turns that error into the result.
 */
#include "internal/jsonpath/parser.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

#include "internal/errors/gofmt.h"
#include "internal/utf8/utf8.h"

namespace tessocli::jsonpath::detail {
namespace {

// Indexes and slice bounds stay within the integers that every JSON reader
// represents exactly.
constexpr std::int64_t kMaxExactInt = (std::int64_t{1} << 53) - 1;
// Counts nested ParseOr calls: filter selectors, parenthesized expressions and function arguments
// each add one level.
constexpr int kMaxDepth = 200;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Returns -1 for anything else, including the '\0' that Peek gives past the end, so a truncated
// escape fails.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A segment keeps a query singular only when it is a single child name or index; a descendant
// segment, wildcard, slice, filter or several selectors may yield many nodes.
bool IsSingularSegment(const Segment& segment) {
  if (segment.descendant || segment.selectors.size() != 1) return false;
  const Selector& s = segment.selectors.front();
  return std::holds_alternative<NameSelector>(s) || std::holds_alternative<IndexSelector>(s);
}

// The parameter types drive CheckArguments, and the result type becomes the type of the call
// expression.
struct FunctionSignature {
  const char* name;
  Function function;
  std::vector<ExprType> parameters;
  ExprType result;
};

// The returned pointer refers to a static table and stays valid for the program's lifetime;
// unknown names give nullptr.
const FunctionSignature* FindFunction(std::string_view name) {
  static const FunctionSignature kFunctions[] = {
      {"length", Function::Length, {ExprType::Value}, ExprType::Value},
      {"count", Function::Count, {ExprType::Nodes}, ExprType::Value},
      {"match", Function::Match, {ExprType::Value, ExprType::Value}, ExprType::Logical},
      {"search", Function::Search, {ExprType::Value, ExprType::Value}, ExprType::Logical},
      {"value", Function::Value, {ExprType::Nodes}, ExprType::Value},
  };
  for (const FunctionSignature& f : kFunctions) {
    if (name == f.name) return &f;
  }
  return nullptr;
}

// t_ is a view, so the text must outlive the Parser; a Parser is used for a single Run.
class Parser {
 public:
  explicit Parser(std::string_view text) : t_(text) {}

  // Run checks error_ before returning, so a partial query is never returned once any failure was
  // recorded.
  Result<std::shared_ptr<const QueryAst>> Run() {
    std::shared_ptr<QueryAst> query;
    if (!Eat('$')) {
      Fail("a query begins with \"$\"");
    } else {
      query = ParseSegments(false);
      if (query && !AtEnd()) Fail("unexpected character");
    }
    if (error_) {
      // The offset is the byte position recorded by the first failure.
      return tessocli::Fail(Errorf("invalid jsonpath {}: {} at offset {}", errors::Quote(t_), *error_, error_pos_));
    }
    return query;
  }

 private:
  // Records the first failure; every parse function then returns empty.
  std::nullopt_t Fail(std::string_view reason) {
    // Later failures leave the first message and position untouched, since an earlier error
    // usually causes the later ones.
    if (!error_) error_ = std::string(reason), error_pos_ = pos_;
    return std::nullopt;
  }
  bool FailBool(std::string_view reason) {
    Fail(reason);
    return false;
  }

  bool AtEnd() const { return pos_ >= t_.size(); }
  // Past the end this yields '\0', which matches no token test, so callers can look ahead without
  // checking AtEnd first.
  char Peek(std::size_t ahead = 0) const { return pos_ + ahead < t_.size() ? t_[pos_ + ahead] : '\0'; }
  bool Eat(char c) {
    if (AtEnd() || t_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // substr clamps at the end, so a remainder shorter than s simply fails to match.
  bool Eat(std::string_view s) {
    if (t_.substr(pos_, s.size()) != s) return false;
    pos_ += s.size();
    return true;
  }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(t_[pos_])) ++pos_;
  }

  // Segments after "$" or "@"; blanks may come before each segment but are
  // left unread when no segment follows them.
  std::shared_ptr<QueryAst> ParseSegments(bool relative) {
    // singular keeps QueryAst's default and is only ever cleared below, once any segment may
    // select several nodes.
    auto query = std::make_shared<QueryAst>();
    query->relative = relative;
    while (true) {
      std::size_t before = pos_;
      SkipBlanks();
      if (Peek() != '.' && Peek() != '[') {
        // Blanks are handed back to the caller: for "$.a " Run then finds the trailing blank and
        // fails with "unexpected character" at offset 3.
        pos_ = before;
        break;
      }
      Segment segment;
      // nullptr signals that Fail has already recorded why.
      if (!ParseSegment(segment)) return nullptr;
      query->singular = query->singular && IsSingularSegment(segment);
      query->segments.push_back(std::move(segment));
    }
    return query;
  }

  // Entered with Peek() on '.' or '['. "..[" gives a descendant bracketed segment and "..*" or
  // "..name" a descendant shorthand, while "$.[0]" fails with "expected a member name".
  bool ParseSegment(Segment& segment) {
    if (Peek() == '[') return ParseBracketed(segment);
    ++pos_;  // '.'
    if (Eat('.')) {
      segment.descendant = true;
      if (Peek() == '[') return ParseBracketed(segment);
    }
    if (Eat('*')) {
      segment.selectors.emplace_back(WildcardSelector{});
      return true;
    }
    auto name = ParseShorthand();
    if (!name) return false;
    segment.selectors.emplace_back(NameSelector{std::move(*name)});
    return true;
  }

  // A name may start with a letter, underscore or non-ASCII byte, and digits are allowed after the
  // first character; multibyte sequences are validated as UTF-8 and kept as raw bytes.
  std::optional<std::string> ParseShorthand() {
    std::size_t start = pos_;
    while (!AtEnd()) {
      char c = t_[pos_];
      if (IsAlpha(c) || c == '_' || (IsDigit(c) && pos_ > start)) {
        ++pos_;
      } else if (static_cast<unsigned char>(c) >= 0x80) {
        auto rune = utf8::Decode(t_, pos_);
        if (!rune) return Fail("invalid UTF-8");
        pos_ += rune->size;
      } else {
        break;
      }
    }
    if (pos_ == start) return Fail("expected a member name");
    return std::string(t_.substr(start, pos_ - start));
  }

  // At least one selector is required, so "[]" fails with "expected a selector"; blanks are
  // allowed around selectors and commas.
  bool ParseBracketed(Segment& segment) {
    ++pos_;  // '['
    while (true) {
      SkipBlanks();
      if (!ParseSelector(segment)) return false;
      SkipBlanks();
      if (Eat(']')) return true;
      if (!Eat(',')) return FailBool("expected \",\" or \"]\"");
    }
  }

  bool ParseSelector(Segment& segment) {
    char c = Peek();
    if (c == '\'' || c == '"') {
      auto name = ParseString();
      if (!name) return false;
      segment.selectors.emplace_back(NameSelector{std::move(*name)});
      return true;
    }
    if (Eat('*')) {
      segment.selectors.emplace_back(WildcardSelector{});
      return true;
    }
    // The filter must be a test: "?@.a" and "?@.a == 1" are accepted, but "?1" fails because a
    // bare literal is neither a query nor logical.
    if (Eat('?')) {
      SkipBlanks();
      auto condition = ParseOr();
      if (!condition || !RequireTest(*condition)) return false;
      segment.selectors.emplace_back(FilterSelector{std::make_shared<const Expr>(std::move(*condition))});
      return true;
    }
    if (c == '-' || c == ':' || IsDigit(c)) return ParseIndexOrSlice(segment);
    return FailBool("expected a selector");
  }

  // Leading zeros are rejected: "0" parses, while "00" and "-0" fail. Values are limited to
  // ±kMaxExactInt, and out-of-range values, including those from_chars overflows on, reset pos_ so
  // the error offset points at the number's start.
  std::optional<std::int64_t> ParseInt() {
    std::size_t start = pos_;
    Eat('-');
    if (!IsDigit(Peek())) return Fail("expected an integer");
    if (Peek() == '0' && (pos_ > start || IsDigit(Peek(1)))) return Fail("invalid integer");
    while (IsDigit(Peek())) ++pos_;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(t_.data() + start, t_.data() + pos_, value);
    if (ec != std::errc() || value > kMaxExactInt || value < -kMaxExactInt) {
      pos_ = start;
      return Fail("integer out of range");
    }
    return value;
  }

  std::optional<std::int64_t> ParseOptionalInt() {
    if (Peek() == '-' || IsDigit(Peek())) return ParseInt();
    return std::optional<std::int64_t>();
  }

  // "1" becomes an index, while "1:", ":", ":2", "1 : 3" and "::-1" become slices; any of the
  // three bounds may be absent, leaving that slice field empty.
  bool ParseIndexOrSlice(Segment& segment) {
    SliceSelector slice;
    if (Peek() != ':') {
      auto index = ParseInt();
      if (!index) return false;
      std::size_t after = pos_;
      SkipBlanks();
      if (Peek() != ':') {
        // Blanks after a plain index are handed back so ParseBracketed sees them.
        pos_ = after;
        segment.selectors.emplace_back(IndexSelector{*index});
        return true;
      }
      slice.start = index;
    }
    // Peek() is ':' on both paths here.
    ++pos_;  // ':'
    SkipBlanks();
    if (Peek() == '-' || IsDigit(Peek())) {
      slice.end = ParseInt();
      if (!slice.end) return false;
      SkipBlanks();
    }
    if (Eat(':')) {
      SkipBlanks();
      if (Peek() == '-' || IsDigit(Peek())) {
        slice.step = ParseInt();
        if (!slice.step) return false;
      }
    }
    segment.selectors.emplace_back(slice);
    return true;
  }

  // Called only with Peek() on a quote, so reading t_[pos_] is in range. Either quote may delimit
  // the string, and the other quote may appear unescaped inside it. Raw control characters below
  // 0x20 are rejected, and non-ASCII bytes are validated and copied unchanged.
  std::optional<std::string> ParseString() {
    char quote = t_[pos_++];
    std::string out;
    while (true) {
      if (AtEnd()) return Fail("unterminated string");
      char c = t_[pos_];
      if (c == quote) {
        ++pos_;
        return out;
      }
      if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in string");
      if (c == '\\') {
        if (!ParseEscape(quote, out)) return std::nullopt;
        continue;
      }
      if (static_cast<unsigned char>(c) >= 0x80) {
        auto rune = utf8::Decode(t_, pos_);
        if (!rune) return Fail("invalid UTF-8");
        out.append(t_.substr(pos_, rune->size));
        pos_ += rune->size;
        continue;
      }
      out += c;
      ++pos_;
    }
  }

  // Only the enclosing quote may be escaped: inside single quotes \' is accepted but \" fails, and
  // the reverse holds inside double quotes. A backslash at the very end reads '\0' and fails.
  bool ParseEscape(char quote, std::string& out) {
    ++pos_;  // '\'
    char c = Peek();
    ++pos_;
    switch (c) {
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case '/': case '\\': out += c; return true;
      case 'u': return ParseUnicodeEscape(out);
      default:
        if (c == quote) {
          out += c;
          return true;
        }
        // Steps back so the error offset points at the escaped character rather than past it.
        --pos_;
        return FailBool("invalid escape");
    }
  }

  // Reads exactly four hex digits, e.g. "00e9" gives 0xE9; fewer digits fail at the first non-hex
  // character.
  std::optional<char32_t> ParseHex4() {
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      int digit = HexValue(Peek());
      if (digit < 0) return Fail("invalid \\u escape");
      value = value * 16 + static_cast<char32_t>(digit);
      ++pos_;
    }
    return value;
  }

  bool ParseUnicodeEscape(std::string& out) {
    auto unit = ParseHex4();
    if (!unit) return false;
    char32_t cp = *unit;
    if (cp >= 0xDC00 && cp <= 0xDFFF) return FailBool("lone low surrogate");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (!Eat("\\u")) return FailBool("high surrogate without its low half");
      auto low = ParseHex4();
      if (!low) return false;
      if (*low < 0xDC00 || *low > 0xDFFF) return FailBool("high surrogate without its low half");
      cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
    }
    utf8::AppendRune(out, cp);
    return true;
  }

  // Filter expressions.

  bool RequireTest(const Expr& e) {
    // A bare query counts as a test of whether it selects any node.
    bool ok = e.kind == Expr::Kind::Query || e.type == ExprType::Logical ||
              (e.kind == Expr::Kind::Call && e.type == ExprType::Nodes);
    return ok || FailBool("expression must be compared or be a test");
  }

  bool RequireComparable(const Expr& e) {
    // Rejects queries that may select several nodes, such as @.* or @..a, on either side of a
    // comparison.
    bool ok = e.kind == Expr::Kind::Literal || (e.kind == Expr::Kind::Query && e.query->singular) ||
              (e.kind == Expr::Kind::Call && e.type == ExprType::Value);
    return ok || FailBool("only literals, singular queries and value functions can be compared");
  }

  // Every nested expression passes here; the depth bound keeps a hostile
  // expression from exhausting the stack.
  std::optional<Expr> ParseOr() {
    // The check comes before the increment, so a failure leaves depth_ unchanged.
    if (depth_ >= kMaxDepth) return Fail("expression nested too deeply");
    ++depth_;
    auto e = ParseChain("||", Expr::Kind::Or, &Parser::ParseAnd);
    --depth_;
    return e;
  }
  std::optional<Expr> ParseAnd() { return ParseChain("&&", Expr::Kind::And, &Parser::ParseBasic); }

  // Collects a flat list of operands joined by op. Blanks before a missing operator are handed
  // back, and with more than one operand each one must be a test, so "@.a || 1" fails.
  std::optional<Expr> ParseChain(std::string_view op, Expr::Kind kind, std::optional<Expr> (Parser::*operand)()) {
    auto first = (this->*operand)();
    if (!first) return std::nullopt;
    Expr chain{kind, ExprType::Logical};
    chain.operands.push_back(std::move(*first));
    while (true) {
      std::size_t before = pos_;
      SkipBlanks();
      if (!Eat(op)) {
        pos_ = before;
        break;
      }
      SkipBlanks();
      auto next = (this->*operand)();
      if (!next) return std::nullopt;
      chain.operands.push_back(std::move(*next));
    }
    // A lone operand is returned unwrapped and unchecked, leaving its validation to the caller.
    if (chain.operands.size() == 1) return std::move(chain.operands.front());
    for (const Expr& e : chain.operands) {
      if (!RequireTest(e)) return std::nullopt;
    }
    return chain;
  }

  std::optional<Expr> ParseParenthesized() {
    ++pos_;  // '('
    SkipBlanks();
    auto inner = ParseOr();
    if (!inner || !RequireTest(*inner)) return std::nullopt;
    SkipBlanks();
    if (!Eat(')')) return Fail("expected \")\"");
    return inner;
  }

  // "!" applies only to a parenthesized expression or a primary, never to a comparison: "!@.a ==
  // 1" negates @.a, and the "==" then fails in ParseBracketed with "expected \",\" or \"]\"".
  std::optional<Expr> ParseBasic() {
    if (Eat('!')) {
      SkipBlanks();
      auto operand = Peek() == '(' ? ParseParenthesized() : ParsePrimary();
      if (!operand || !RequireTest(*operand)) return std::nullopt;
      Expr negation{Expr::Kind::Not, ExprType::Logical};
      negation.operands.push_back(std::move(*operand));
      return negation;
    }
    if (Peek() == '(') return ParseParenthesized();
    auto left = ParsePrimary();
    if (!left) return std::nullopt;
    std::size_t before = pos_;
    SkipBlanks();
    auto op = ParseCompareOp();
    if (!op) {
      pos_ = before;
      return left;
    }
    SkipBlanks();
    auto right = ParsePrimary();
    // Both sides are parsed before either is checked, so the error position lies after the right
    // operand.
    if (!right || !RequireComparable(*left) || !RequireComparable(*right)) return std::nullopt;
    Expr comparison{Expr::Kind::Compare, ExprType::Logical};
    comparison.op = *op;
    comparison.operands.push_back(std::move(*left));
    comparison.operands.push_back(std::move(*right));
    return comparison;
  }

  // The two-character operators are tried first so that "<=" is not read as "<" followed by a
  // stray "=".
  std::optional<CompareOp> ParseCompareOp() {
    if (Eat("==")) return CompareOp::Eq;
    if (Eat("!=")) return CompareOp::Ne;
    if (Eat("<=")) return CompareOp::Le;
    if (Eat(">=")) return CompareOp::Ge;
    if (Eat('<')) return CompareOp::Lt;
    if (Eat('>')) return CompareOp::Gt;
    return std::nullopt;
  }

  std::optional<Expr> ParsePrimary() {
    char c = Peek();
    if (c == '@' || c == '$') {
      ++pos_;
      // "@" starts a query relative to the current node and "$" one from the root; either has type
      // Nodes.
      auto query = ParseSegments(c == '@');
      if (!query) return std::nullopt;
      Expr e{Expr::Kind::Query, ExprType::Nodes};
      e.query = std::move(query);
      return e;
    }
    if (c == '\'' || c == '"') {
      auto text = ParseString();
      if (!text) return std::nullopt;
      return Literal(nlohmann::ordered_json(std::move(*text)));
    }
    if (c == '-' || IsDigit(c)) return ParseNumber();
    if (IsLower(c)) return ParseNameOrCall();
    return Fail("expected an expression");
  }

  static Expr Literal(nlohmann::ordered_json value) {
    Expr e{Expr::Kind::Literal, ExprType::Value};
    e.literal = std::move(value);
    return e;
  }

  // Uses the JSON number grammar. A leading zero ends the integer part, so in "01" the "1" is left
  // over and fails later. Integral text that fits in int64 becomes an integer literal; fractions,
  // exponents ("1e2" gives 100.0) and integers too large for from_chars go through strtod as
  // doubles.
  std::optional<Expr> ParseNumber() {
    std::size_t start = pos_;
    Eat('-');
    if (!IsDigit(Peek())) return Fail("expected a number");
    if (Peek() == '0') {
      ++pos_;
    } else {
      while (IsDigit(Peek())) ++pos_;
    }
    bool integral = true;
    if (Eat('.')) {
      integral = false;
      if (!IsDigit(Peek())) return Fail("expected a digit");
      while (IsDigit(Peek())) ++pos_;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      integral = false;
      ++pos_;
      if (Peek() == '+' || Peek() == '-') ++pos_;
      if (!IsDigit(Peek())) return Fail("expected a digit");
      while (IsDigit(Peek())) ++pos_;
    }
    std::string text(t_.substr(start, pos_ - start));
    std::int64_t whole = 0;
    // "-0" skips the integer path so the literal stays a double negative zero instead of becoming
    // 0.
    if (integral && text != "-0") {
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
      if (ec == std::errc()) return Literal(whole);
    }
    return Literal(std::strtod(text.c_str(), nullptr));
  }

  // A word not directly followed by "(" must be true, false or null. "truex" and "length (" both
  // fail, with pos_ reset so the error offset points at the start of the word.
  std::optional<Expr> ParseNameOrCall() {
    std::size_t start = pos_;
    while (IsLower(Peek()) || IsDigit(Peek()) || Peek() == '_') ++pos_;
    std::string_view name = t_.substr(start, pos_ - start);
    if (Peek() != '(') {
      if (name == "true") return Literal(true);
      if (name == "false") return Literal(false);
      if (name == "null") return Literal(nullptr);
      pos_ = start;
      return Fail("expected an expression");
    }
    const FunctionSignature* signature = FindFunction(name);
    if (signature == nullptr) {
      pos_ = start;
      return Fail("unknown function");
    }
    ++pos_;  // '('
    Expr call{Expr::Kind::Call, signature->result};
    call.function = signature->function;
    SkipBlanks();
    if (Peek() != ')') {
      while (true) {
        // Arguments are parsed as full expressions, and their types are checked only after the
        // closing parenthesis.
        auto argument = ParseOr();
        if (!argument) return std::nullopt;
        call.operands.push_back(std::move(*argument));
        SkipBlanks();
        if (!Eat(',')) break;
        SkipBlanks();
      }
    }
    // An empty argument list is accepted here; CheckArguments then reports the wrong count.
    if (!Eat(')')) return Fail("expected \")\"");
    if (!CheckArguments(*signature, call)) return std::nullopt;
    PrecompilePattern(call);
    return call;
  }

  // A Value parameter takes a literal, a singular query or a value-returning call, while a Nodes
  // parameter takes any query. So count(@.*) is accepted, but length(@.*) fails with "argument 1
  // of length has the wrong type".
  bool CheckArguments(const FunctionSignature& signature, const Expr& call) {
    if (call.operands.size() != signature.parameters.size()) {
      return FailBool(fmt::format("{} takes {} argument(s)", signature.name, signature.parameters.size()));
    }
    for (std::size_t i = 0; i < call.operands.size(); ++i) {
      const Expr& arg = call.operands[i];
      bool ok = signature.parameters[i] == ExprType::Value
                    ? arg.kind == Expr::Kind::Literal ||
                          (arg.kind == Expr::Kind::Query && arg.query->singular) ||
                          (arg.kind == Expr::Kind::Call && arg.type == ExprType::Value)
                    : arg.kind == Expr::Kind::Query;
      if (!ok) return FailBool(fmt::format("argument {} of {} has the wrong type", i + 1, signature.name));
    }
    return true;
  }

  // Only a literal second argument is compiled. A non-string literal sets pattern_is_literal but
  // leaves pattern unset, and a malformed pattern leaves pattern as nullptr without failing the
  // parse.
  static void PrecompilePattern(Expr& call) {
    if (call.function != Function::Match && call.function != Function::Search) return;
    const Expr& pattern = call.operands[1];
    if (pattern.kind != Expr::Kind::Literal) return;
    call.pattern_is_literal = true;
    if (pattern.literal.is_string()) call.pattern = Regex::Compile(pattern.literal.get_ref<const std::string&>());
  }

  std::string_view t_;
  // Byte offset into t_; error_pos_ copies it when the first failure is recorded.
  std::size_t pos_ = 0;
  std::optional<std::string> error_;
  std::size_t error_pos_ = 0;
  int depth_ = 0;
};

}  // namespace

// Each call builds its own Parser, so no position, depth or error carries over between queries.
Result<std::shared_ptr<const QueryAst>> ParseQuery(std::string_view text) { return Parser(text).Run(); }

}  // namespace tessocli::jsonpath::detail
