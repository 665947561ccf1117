/*
 * Compiles a small regular-expression language over Unicode code points and runs it without
 * backtracking. A pattern is strictly decoded from UTF-8, parsed by recursive descent into a
 * RegexNode tree, and emitted as a flat program of Char, Split, Jump, assertion and Match
 * instructions, where each Char indexes a shared table of character classes. Regex::Run then
 * advances every thread of the program in step over the text. FullMatch requires the whole text to
 * be consumed; Search starts a thread at every position and stops at the first match.
 */
#include "internal/jsonpath/iregexp.h"

#include <optional>
#include <string>

#include "internal/jsonpath/unicode_category.h"
#include "internal/utf8/utf8.h"

namespace tessocli::jsonpath {
namespace {

// Beyond this many instructions a pattern is refused: counted repetitions
// multiply the program, and a pattern may come from the queried document.
constexpr std::size_t kMaxProgram = 50000;
// Largest count allowed in {n} or {n,m}; ParseNumber saturates one above it, so a count such as
// {99999} is rejected without overflowing an int.
constexpr int kMaxCount = 1000;
constexpr int kMaxDepth = 200;  // nested groups; bounds the compiler's recursion
constexpr int kUnbounded = -1;

// One bit per category, so a property such as "L" is the OR of its subcategory bits and a code
// point is tested with a single AND.
std::uint32_t Bit(Category c) { return 1u << static_cast<unsigned>(c); }

std::uint32_t Bits(std::initializer_list<Category> categories) {
  std::uint32_t mask = 0;
  for (Category c : categories) mask |= Bit(c);
  return mask;
}

// The categories named by a property such as "L" or "Lu"; 0 when unknown.
std::uint32_t PropertyMask(std::u32string_view name) {
  using C = Category;
  struct Entry {
    const char* name;
    std::uint32_t mask;
  };
  static const Entry kEntries[] = {
      {"L", Bits({C::Lu, C::Ll, C::Lt, C::Lm, C::Lo})},
      {"Lu", Bit(C::Lu)}, {"Ll", Bit(C::Ll)}, {"Lt", Bit(C::Lt)}, {"Lm", Bit(C::Lm)}, {"Lo", Bit(C::Lo)},
      {"M", Bits({C::Mn, C::Mc, C::Me})}, {"Mn", Bit(C::Mn)}, {"Mc", Bit(C::Mc)}, {"Me", Bit(C::Me)},
      {"N", Bits({C::Nd, C::Nl, C::No})}, {"Nd", Bit(C::Nd)}, {"Nl", Bit(C::Nl)}, {"No", Bit(C::No)},
      {"P", Bits({C::Pc, C::Pd, C::Ps, C::Pe, C::Pi, C::Pf, C::Po})},
      {"Pc", Bit(C::Pc)}, {"Pd", Bit(C::Pd)}, {"Ps", Bit(C::Ps)}, {"Pe", Bit(C::Pe)},
      {"Pi", Bit(C::Pi)}, {"Pf", Bit(C::Pf)}, {"Po", Bit(C::Po)},
      {"Z", Bits({C::Zs, C::Zl, C::Zp})}, {"Zs", Bit(C::Zs)}, {"Zl", Bit(C::Zl)}, {"Zp", Bit(C::Zp)},
      {"S", Bits({C::Sm, C::Sc, C::Sk, C::So})},
      {"Sm", Bit(C::Sm)}, {"Sc", Bit(C::Sc)}, {"Sk", Bit(C::Sk)}, {"So", Bit(C::So)},
      {"C", Bits({C::Cc, C::Cf, C::Cn, C::Co})},
      {"Cc", Bit(C::Cc)}, {"Cf", Bit(C::Cf)}, {"Cn", Bit(C::Cn)}, {"Co", Bit(C::Co)},
  };
  // The name arrives as code points and is compared with the ASCII entry unit by unit, length
  // first, so "Lu" matches only exactly; an unlisted name yields 0, which ParseEscape treats as
  // invalid.
  for (const Entry& e : kEntries) {
    std::string_view entry(e.name);
    if (entry.size() == name.size() && std::equal(entry.begin(), entry.end(), name.begin())) return e.mask;
  }
  return 0;
}

// Patterns decode strictly and fail on any invalid UTF-8; texts decode leniently, turning each
// undecodable byte into U+FFFD and moving on one byte, so the lenient form never returns nullopt.
std::optional<std::u32string> DecodeAll(std::string_view text, bool strict) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    auto rune = utf8::Decode(text, pos);
    if (!rune) {
      if (strict) return std::nullopt;
      out += U'\uFFFD';
      ++pos;
      continue;
    }
    out += rune->code_point;
    pos += rune->size;
  }
  return out;
}

// children holds the branches of Alt, the items of Concat or the single body of Repeat; max is
// kUnbounded for *, + and {n,}.
struct RegexNode {
  enum class Kind { Empty, Class, Begin, End, Concat, Alt, Repeat } kind = Kind::Empty;
  int class_index = 0;
  std::vector<RegexNode> children;
  int min = 0, max = 0;
};

bool IsSingleCharEscape(char32_t c) {
  return (c >= '(' && c <= '+') || c == '-' || c == '.' || c == '?' || (c >= '[' && c <= '^') ||
         c == 'n' || c == 'r' || c == 't' || (c >= '{' && c <= '}') || c == '$';
}

char32_t UnescapeSingle(char32_t c) {
  switch (c) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return c;
  }
}

}  // namespace

// Items are tried in order until one hits: a category item hits when the code point's category is
// in its mask, inverted for \P, and a range item when the code point lies within its inclusive
// bounds. The class's own negation comes last, so [^a-c] on b hits and then gives false.
bool Regex::CharClass::Contains(char32_t cp) const {
  bool hit = false;
  for (const ClassItem& item : items) {
    if (item.categories != 0) {
      hit = ((item.categories & Bit(CategoryOf(cp))) != 0) != item.negated;
    } else {
      hit = cp >= item.low && cp <= item.high;
    }
    if (hit) break;
  }
  return hit != negated;
}

// Single use: pos_ walks the pattern once, classes_ gathers every class the parse creates, and
// both classes_ and program_ are moved into the Regex that Compile returns.
class RegexCompiler {
 public:
  explicit RegexCompiler(std::u32string_view pattern) : p_(pattern) {}

  std::shared_ptr<const Regex> Compile() {
    auto root = ParseAlternation();
    // A stray closing parenthesis ends parsing early, so "a)b" leaves pos_ short of the end and is
    // rejected.
    if (!root || pos_ != p_.size()) return nullptr;
    if (!Emit(*root)) return nullptr;
    Push({Regex::Instruction::Op::Match});
    auto regex = std::make_shared<Regex>();
    regex->classes_ = std::move(classes_);
    regex->program_ = std::move(program_);
    return regex;
  }

 private:
  bool AtEnd() const { return pos_ >= p_.size(); }
  char32_t Peek() const { return p_[pos_]; }

  std::optional<RegexNode> ParseAlternation() {
    RegexNode alt{RegexNode::Kind::Alt};
    while (true) {
      auto branch = ParseBranch();
      if (!branch) return std::nullopt;
      alt.children.push_back(std::move(*branch));
      if (AtEnd() || Peek() != '|') break;
      ++pos_;
    }
    // A single branch is returned unwrapped; an empty branch, as in "a|", is an empty Concat that
    // matches the empty string.
    if (alt.children.size() == 1) return std::move(alt.children.front());
    return alt;
  }

  std::optional<RegexNode> ParseBranch() {
    RegexNode concat{RegexNode::Kind::Concat};
    while (!AtEnd() && Peek() != '|' && Peek() != ')') {
      auto piece = ParsePiece();
      if (!piece) return std::nullopt;
      concat.children.push_back(std::move(*piece));
    }
    return concat;
  }

  std::optional<RegexNode> ParsePiece() {
    auto atom = ParseAtom();
    if (!atom || AtEnd()) return atom;
    int min, max;
    switch (Peek()) {
      case '*': min = 0, max = kUnbounded, ++pos_; break;
      case '+': min = 1, max = kUnbounded, ++pos_; break;
      case '?': min = 0, max = 1, ++pos_; break;
      case '{':
        if (!ParseCount(min, max)) return std::nullopt;
        break;
      default: return atom;
    }
    // Quantifying an anchor is refused; a second quantifier, as in "a**", fails later when
    // ParseAtom is handed the '*'.
    if (atom->kind == RegexNode::Kind::Begin || atom->kind == RegexNode::Kind::End) return std::nullopt;
    RegexNode repeat{RegexNode::Kind::Repeat};
    repeat.min = min;
    repeat.max = max;
    repeat.children.push_back(std::move(*atom));
    return repeat;
  }

  std::optional<int> ParseNumber() {
    std::size_t start = pos_;
    long value = 0;
    while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
      value = std::min<long>(value * 10 + (Peek() - '0'), kMaxCount + 1);
      ++pos_;
    }
    if (pos_ == start) return std::nullopt;
    return static_cast<int>(value);
  }

  // Accepts {n}, {n,} and {n,m}; "{,3}" fails for lack of a lower bound and "{3,2}" fails the
  // final order check.
  bool ParseCount(int& min, int& max) {
    ++pos_;  // '{'
    auto low = ParseNumber();
    if (!low) return false;
    min = max = *low;
    if (!AtEnd() && Peek() == ',') {
      ++pos_;
      auto high = ParseNumber();
      max = high ? *high : kUnbounded;
    }
    if (AtEnd() || Peek() != '}') return false;
    ++pos_;
    if (min > kMaxCount || max > kMaxCount) return false;
    return max == kUnbounded || min <= max;
  }

  std::optional<RegexNode> ParseAtom() {
    char32_t c = Peek();
    switch (c) {
      case '(': {
        // depth_ bounds the recursion through ParseAlternation; the group captures nothing, so its
        // inner tree is returned as it is.
        if (++depth_ > kMaxDepth) return std::nullopt;
        ++pos_;
        auto inner = ParseAlternation();
        --depth_;
        if (!inner || AtEnd() || Peek() != ')') return std::nullopt;
        ++pos_;
        return inner;
      }
      case '^': ++pos_; return RegexNode{RegexNode::Kind::Begin};
      case '$': ++pos_; return RegexNode{RegexNode::Kind::End};
      case '.': {
        ++pos_;
        Regex::CharClass dot{true, {{'\n', '\n'}, {'\r', '\r'}}};
        return ClassNode(std::move(dot));
      }
      case '[': return ParseClassExpression();
      case '\\': {
        Regex::ClassItem item;
        if (!ParseEscape(item)) return std::nullopt;
        return ClassNode(Regex::CharClass{false, {item}});
      }
      case ')': case '*': case '+': case '?': case ']': case '{': case '}': case '|':
        return std::nullopt;
      default:
        ++pos_;
        return ClassNode(Regex::CharClass{false, {{c, c}}});
    }
  }

  // A backslash escape: a single escaped character or a category.
  bool ParseEscape(Regex::ClassItem& item) {
    ++pos_;  // '\'
    if (AtEnd()) return false;
    char32_t c = Peek();
    ++pos_;
    if (c == 'p' || c == 'P') {
      if (AtEnd() || Peek() != '{') return false;
      // The property name runs to the first closing brace, so "\p{Lu}" reads "Lu"; a missing brace
      // or an unknown name rejects the escape.
      std::size_t close = p_.find(U'}', pos_);
      if (close == std::u32string_view::npos) return false;
      item.categories = PropertyMask(p_.substr(pos_ + 1, close - pos_ - 1));
      item.negated = c == 'P';
      pos_ = close + 1;
      return item.categories != 0;
    }
    if (!IsSingleCharEscape(c)) return false;
    item.low = item.high = UnescapeSingle(c);
    return true;
  }

  // One character of a class expression, escaped or not.
  bool ParseClassChar(char32_t& out) {
    if (AtEnd()) return false;
    char32_t c = Peek();
    if (c == '\\') {
      Regex::ClassItem item;
      // A category escape cannot be a range endpoint; ParseClassExpression takes category escapes
      // before calling here, and an unescaped '-', '[' or ']' is never a plain class character.
      if (!ParseEscape(item) || item.categories != 0) return false;
      out = item.low;
      return true;
    }
    if (c == '-' || c == '[' || c == ']') return false;
    ++pos_;
    out = c;
    return true;
  }

  std::optional<RegexNode> ParseClassExpression() {
    ++pos_;  // '['
    Regex::CharClass cls;
    if (!AtEnd() && Peek() == '^') cls.negated = true, ++pos_;
    // '-' is literal only right after '[' or '[^', or as the last character before ']'.
    if (!AtEnd() && Peek() == '-') cls.items.push_back({'-', '-'}), ++pos_;
    while (true) {
      if (AtEnd()) return std::nullopt;
      char32_t c = Peek();
      if (c == ']') break;
      if (c == '-') {  // only as the last character
        ++pos_;
        if (AtEnd() || Peek() != ']') return std::nullopt;
        cls.items.push_back({'-', '-'});
        break;
      }
      if (c == '\\' && pos_ + 1 < p_.size() && (p_[pos_ + 1] == 'p' || p_[pos_ + 1] == 'P')) {
        Regex::ClassItem item;
        if (!ParseEscape(item)) return std::nullopt;
        cls.items.push_back(item);
        continue;
      }
      char32_t low;
      if (!ParseClassChar(low)) return std::nullopt;
      char32_t high = low;
      // A '-' starts a range only when a character other than ']' follows it, so "[a-]" holds a
      // and '-', while "[z-a]" is rejected because high is below low.
      if (!AtEnd() && Peek() == '-' && pos_ + 1 < p_.size() && p_[pos_ + 1] != ']') {
        ++pos_;
        if (!ParseClassChar(high) || high < low) return std::nullopt;
      }
      cls.items.push_back({low, high});
    }
    ++pos_;  // ']'
    if (cls.items.empty()) return std::nullopt;
    return ClassNode(std::move(cls));
  }

  RegexNode ClassNode(Regex::CharClass cls) {
    classes_.push_back(std::move(cls));
    RegexNode node{RegexNode::Kind::Class};
    node.class_index = static_cast<int>(classes_.size() - 1);
    return node;
  }

  using Op = Regex::Instruction::Op;

  bool Push(Regex::Instruction instruction) {
    // Every failed Push propagates up through Emit, so a program over the limit makes Compile
    // return nullptr.
    if (program_.size() >= kMaxProgram) return false;
    program_.push_back(instruction);
    return true;
  }
  int Here() const { return static_cast<int>(program_.size()); }

  bool Emit(const RegexNode& node) {
    switch (node.kind) {
      case RegexNode::Kind::Empty: return true;
      case RegexNode::Kind::Class: return Push({Op::Char, node.class_index});
      case RegexNode::Kind::Begin: return Push({Op::AssertBegin});
      case RegexNode::Kind::End: return Push({Op::AssertEnd});
      case RegexNode::Kind::Concat:
        for (const RegexNode& child : node.children) {
          if (!Emit(child)) return false;
        }
        return true;
      case RegexNode::Kind::Alt: return EmitAlternation(node.children);
      case RegexNode::Kind::Repeat: return EmitRepeat(node.children.front(), node.min, node.max);
    }
    return false;
  }

  // For A|B|C this emits Split(A, L2) A Jump(end), L2: Split(B, L3) B Jump(end), L3: C; each
  // Split's second target and every Jump target are patched once the code after them exists.
  bool EmitAlternation(const std::vector<RegexNode>& branches) {
    std::vector<int> jumps;
    for (std::size_t i = 0; i < branches.size(); ++i) {
      bool last = i + 1 == branches.size();
      int split = Here();
      if (!last && !Push({Op::Split, split + 1, 0})) return false;
      if (!Emit(branches[i])) return false;
      if (!last) {
        jumps.push_back(Here());
        if (!Push({Op::Jump})) return false;
        program_[split].y = Here();
      }
    }
    for (int j : jumps) program_[j].x = Here();
    return true;
  }

  // min copies of the body come first, then either a Split, body and Jump-back loop, or max - min
  // optional copies each guarded by a Split to the end; a{2,4} becomes a a Split a Split a, so the
  // program grows with body size times max.
  bool EmitRepeat(const RegexNode& body, int min, int max) {
    for (int i = 0; i < min; ++i) {
      if (!Emit(body)) return false;
    }
    if (max == kUnbounded) {
      int loop = Here();
      if (!Push({Op::Split, loop + 1, 0}) || !Emit(body) || !Push({Op::Jump, loop})) return false;
      program_[loop].y = Here();
      return true;
    }
    std::vector<int> splits;
    for (int i = min; i < max; ++i) {
      splits.push_back(Here());
      if (!Push({Op::Split, Here() + 1, 0}) || !Emit(body)) return false;
    }
    for (int s : splits) program_[s].y = Here();
    return true;
  }

  std::u32string_view p_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  std::vector<Regex::CharClass> classes_;
  std::vector<Regex::Instruction> program_;
};

std::shared_ptr<const Regex> Regex::Compile(std::string_view pattern) {
  auto decoded = DecodeAll(pattern, true);
  if (!decoded) return nullptr;
  return RegexCompiler(*decoded).Compile();
}

bool Regex::FullMatch(std::string_view text) const { return Run(*DecodeAll(text, false), true); }

bool Regex::Search(std::string_view text) const { return Run(*DecodeAll(text, false), false); }

namespace {

// The threads alive at one text position, as a sparse set of program counters.
class ThreadList {
 public:
  explicit ThreadList(std::size_t size) : dense_(size), sparse_(size) {}
  // Works without clearing sparse_: a stale entry counts only if it points below count_ at a dense
  // slot holding the same pc, which keeps Clear constant time.
  bool Contains(int pc) const {
    std::size_t i = sparse_[pc];
    return i < count_ && dense_[i] == pc;
  }
  // Precondition: pc is absent; add checks Contains first, so a list never holds more than
  // program_.size() entries.
  void Insert(int pc) {
    sparse_[pc] = count_;
    dense_[count_++] = pc;
  }
  void Clear() { count_ = 0; }
  auto begin() const { return dense_.begin(); }
  auto end() const { return dense_.begin() + static_cast<std::ptrdiff_t>(count_); }

 private:
  std::vector<int> dense_;
  std::vector<std::size_t> sparse_;
  std::size_t count_ = 0;
};

}  // namespace

bool Regex::Run(std::u32string_view text, bool anchored) const {
  ThreadList current(program_.size()), next(program_.size());
  std::vector<int> stack;
  // add follows Jump, Split and both assertions at once for position pos, leaving Char and Match
  // threads for the step; the Contains check visits each pc once, so a loop whose body can match
  // nothing, as in (a*)*, still ends.
  auto add = [&](ThreadList& list, int start, std::size_t pos) {
    stack.push_back(start);
    while (!stack.empty()) {
      int pc = stack.back();
      stack.pop_back();
      if (list.Contains(pc)) continue;
      list.Insert(pc);
      const Instruction& in = program_[pc];
      switch (in.op) {
        case Instruction::Op::Jump: stack.push_back(in.x); break;
        case Instruction::Op::Split: stack.push_back(in.y), stack.push_back(in.x); break;
        // AssertBegin passes only at position 0, so ^ anchors to the start of the text even in
        // Search.
        case Instruction::Op::AssertBegin:
          if (pos == 0) stack.push_back(pc + 1);
          break;
        case Instruction::Op::AssertEnd:
          if (pos == text.size()) stack.push_back(pc + 1);
          break;
        default: break;
      }
    }
  };
  auto matched = [&](const ThreadList& list) {
    for (int pc : list) {
      if (program_[pc].op == Instruction::Op::Match) return true;
    }
    return false;
  };
  add(current, 0, 0);
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    // Checked before consuming, so a match ending at pos is found; a match ending at the text's
    // end is caught after the loop.
    if (!anchored && matched(current)) return true;
    next.Clear();
    for (int pc : current) {
      const Instruction& in = program_[pc];
      if (in.op == Instruction::Op::Char && classes_[in.x].Contains(text[pos])) add(next, pc + 1, pos + 1);
    }
    if (!anchored) add(next, 0, pos + 1);
    std::swap(current, next);
  }
  // For FullMatch only threads that consumed the whole text count; on empty text the loop is
  // skipped and the closure built at position 0 decides.
  return matched(current);
}

}  // namespace tessocli::jsonpath
