/*
 * Evaluates parsed queries against a JSON document. Query::Parse turns text into a shared syntax
 * tree. Select and Locate each build an Evaluator over the document and run it: it starts from one
 * node and replaces the node list segment by segment, applying each selector to each node in
 * document order. A filter selector tests each child with Test, which turns expressions into
 * Operands (a document node, a computed value or nothing) and compares them with Compare. Queries
 * embedded in filters run as fresh Evaluators that keep no locations.
 */
#include "internal/jsonpath/query.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "internal/jsonpath/ast.h"
#include "internal/jsonpath/parser.h"

namespace tessocli::jsonpath {
namespace {

using detail::CompareOp;
using detail::Expr;
using detail::ExprType;
using detail::Function;
using detail::QueryAst;
using detail::Segment;
using detail::Selector;

// Normalized location text of a member name: single quotes, with the
// characters that cannot stand for themselves escaped.
void AppendNameStep(std::string& out, std::string_view name) {
  out += "['";
  for (char c : name) {
    switch (c) {
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\'': out += "\\'"; break;
      case '\\': out += "\\\\"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        } else {
          out += c;
        }
    }
  }
  out += "']";
}

struct Located {
  const Json* value;
  // Tracked locations grow one step per child, for instance $ then $['results'] then
  // $['results'][0].
  std::string location;  // empty when locations are not tracked
};

// A value of a filter expression: a node of the document, a value made by a
// function, or nothing (an empty selection).
class Operand {
 public:
  static Operand Nothing() { return Operand(); }
  // The operand points either into the queried document or at a literal of the syntax tree, so it
  // must not outlive either.
  static Operand Ref(const Json& value) {
    Operand o;
    o.ref_ = &value;
    return o;
  }
  static Operand Own(Json value) {
    Operand o;
    o.owned_ = std::move(value);
    return o;
  }
  bool IsNothing() const { return ref_ == nullptr && !owned_; }
  // Precondition: the operand is not Nothing, or this dereferences a null pointer.
  const Json& Get() const { return owned_ ? *owned_ : *ref_; }

 private:
  const Json* ref_ = nullptr;
  std::optional<Json> owned_;
};

template <class A, class B>
int Order(A a, B b) {
  // std::cmp_less compares signed and unsigned values by their mathematical value, so -1 orders
  // below any unsigned number instead of wrapping.
  return std::cmp_less(a, b) ? -1 : (std::cmp_less(b, a) ? 1 : 0);
}

int CompareNumbers(const Json& a, const Json& b) {
  // Two integers are compared exactly, without going through double, so large 64-bit values that
  // differ by 1 stay distinct.
  if (a.is_number_integer() && b.is_number_integer()) {
    bool ua = a.is_number_unsigned(), ub = b.is_number_unsigned();
    auto u = [](const Json& j) { return j.get<std::uint64_t>(); };
    auto s = [](const Json& j) { return j.get<std::int64_t>(); };
    if (ua) return ub ? Order(u(a), u(b)) : Order(u(a), s(b));
    return ub ? Order(s(a), u(b)) : Order(s(a), s(b));
  }
  // Any pair that includes a floating-point number is compared as doubles, so 2 and 2.0 are equal.
  double x = a.get<double>(), y = b.get<double>();
  return x < y ? -1 : (x > y ? 1 : 0);
}

bool Equal(const Json& a, const Json& b) {
  if (a.is_number() && b.is_number()) return CompareNumbers(a, b) == 0;
  if (a.type() != b.type()) return false;
  if (a.is_array()) {
    // Equal is passed to std::equal so that array elements compare recursively with the same
    // number rules.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), Equal);
  }
  if (a.is_object()) {
    // The same size plus a match found by key for every member means that member order does not
    // matter. For example, {"a":1,"b":2} equals {"b":2,"a":1.0}.
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a.items()) {
      auto other = b.find(key);
      if (other == b.end() || !Equal(value, *other)) return false;
    }
    return true;
  }
  return a == b;
}

bool Less(const Json& a, const Json& b) {
  if (a.is_number() && b.is_number()) return CompareNumbers(a, b) < 0;
  // Byte order of UTF-8 is the order of the code points.
  if (a.is_string() && b.is_string()) return a.get_ref<const std::string&>() < b.get_ref<const std::string&>();
  // Values of different kinds, booleans, null, arrays and objects are never less than one another,
  // so <, <=, > and >= on them hold only through equality.
  return false;
}

bool Compare(const Operand& l, const Operand& r, CompareOp op) {
  auto equal = [&] {
    // Two empty selections are equal, and an empty selection equals no value. So @.x == @.y holds
    // when both members are missing.
    if (l.IsNothing() || r.IsNothing()) return l.IsNothing() && r.IsNothing();
    return Equal(l.Get(), r.Get());
  };
  auto less = [](const Operand& a, const Operand& b) {
    return !a.IsNothing() && !b.IsNothing() && Less(a.Get(), b.Get());
  };
  switch (op) {
    case CompareOp::Eq: return equal();
    case CompareOp::Ne: return !equal();
    case CompareOp::Lt: return less(l, r);
    // Le and Ge add equality, so <= holds for two Nothings or for equal arrays even though less is
    // false for them.
    case CompareOp::Le: return less(l, r) || equal();
    case CompareOp::Gt: return less(r, l);
    case CompareOp::Ge: return less(r, l) || equal();
  }
  return false;
}

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). The two-byte é counts as 1.
std::size_t CodePointCount(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

class Evaluator {
 public:
  Evaluator(const Json& root, bool track) : root_(root), track_(track) {}

  std::vector<Located> Run(const QueryAst& query, const Json& current) const {
    std::vector<Located> nodes;
    // A relative query (@) starts at the filter's current node, and any other query starts at the
    // document root.
    nodes.push_back({query.relative ? &current : &root_, track_ ? "$" : ""});
    for (const Segment& segment : query.segments) {
      std::vector<Located> next;
      for (const Located& node : nodes) {
        if (segment.descendant) {
          // A descendant segment is applied to the node itself and then to every descendant, depth
          // first in document order.
          VisitDescendants(node, [&](const Located& n) { ApplySegment(segment, n, next); });
        } else {
          ApplySegment(segment, node, next);
        }
      }
      // The list is replaced even when empty, so every later segment gets no input and the result
      // is empty.
      nodes = std::move(next);
    }
    return nodes;
  }

 private:
  Located Member(const Located& parent, const std::string& key, const Json& value) const {
    Located child{&value, {}};
    if (track_) {
      child.location = parent.location;
      AppendNameStep(child.location, key);
    }
    return child;
  }

  Located Element(const Located& parent, std::size_t index) const {
    Located child{&(*parent.value)[index], {}};
    if (track_) child.location = fmt::format("{}[{}]", parent.location, index);
    return child;
  }

  template <class Visit>
  void ForEachChild(const Located& node, Visit&& visit) const {
    const Json& v = *node.value;
    if (v.is_array()) {
      for (std::size_t i = 0; i < v.size(); ++i) visit(Element(node, i));
    } else if (v.is_object()) {
      for (const auto& [key, value] : v.items()) visit(Member(node, key, value));
    }
  }

  template <class Visit>
  void VisitDescendants(const Located& node, Visit&& visit) const {
    visit(node);
    // Recursion depth follows the nesting depth of the document.
    ForEachChild(node, [&](const Located& child) { VisitDescendants(child, visit); });
  }

  void ApplySegment(const Segment& segment, const Located& node, std::vector<Located>& out) const {
    for (const Selector& selector : segment.selectors) ApplySelector(selector, node, out);
  }

  void ApplySelector(const Selector& selector, const Located& node, std::vector<Located>& out) const {
    const Json& v = *node.value;
    std::visit(
        [&](const auto& s) {
          using S = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<S, detail::NameSelector>) {
            if (!v.is_object()) return;
            auto it = v.find(s.name);
            // Only objects are searched by name, so a name on an array or a scalar selects
            // nothing.
            if (it != v.end()) out.push_back(Member(node, s.name, *it));
          } else if constexpr (std::is_same_v<S, detail::WildcardSelector>) {
            ForEachChild(node, [&](const Located& child) { out.push_back(child); });
          } else if constexpr (std::is_same_v<S, detail::IndexSelector>) {
            if (!v.is_array()) return;
            auto size = static_cast<std::int64_t>(v.size());
            // Negative indexes count from the end. For size 2, index -1 gives i = 1, and -3 gives
            // -1, which is skipped.
            std::int64_t i = s.index < 0 ? size + s.index : s.index;
            if (i >= 0 && i < size) out.push_back(Element(node, static_cast<std::size_t>(i)));
          } else if constexpr (std::is_same_v<S, detail::SliceSelector>) {
            if (v.is_array()) ApplySlice(s, node, out);
          } else {
            ForEachChild(node, [&](const Located& child) {
              // A filter applies to each child of an array or object, with that child as @.
              if (Test(*s.condition, *child.value)) out.push_back(child);
            });
          }
        },
        selector);
  }

  void ApplySlice(const detail::SliceSelector& s, const Located& node, std::vector<Located>& out) const {
    auto size = static_cast<std::int64_t>(node.value->size());
    std::int64_t step = s.step.value_or(1);
    // A zero step selects nothing.
    if (step == 0) return;
    auto normalize = [&](std::int64_t i) { return i >= 0 ? i : size + i; };
    if (step > 0) {
      // Bounds are normalized and then clamped. For [1:] on 2 elements: lower = 1, upper = 2, so
      // element 1 is selected.
      std::int64_t lower = std::clamp<std::int64_t>(normalize(s.start.value_or(0)), 0, size);
      std::int64_t upper = std::clamp<std::int64_t>(normalize(s.end.value_or(size)), 0, size);
      for (std::int64_t i = lower; i < upper; i += step) out.push_back(Element(node, static_cast<std::size_t>(i)));
    } else {
      // Bounds for a negative step run downward and clamp to -1 so element 0 can be included. For
      // [::-1] on 2 elements: upper = 1 and lower = -1, giving 1 then 0.
      std::int64_t upper = std::clamp<std::int64_t>(normalize(s.start.value_or(size - 1)), -1, size - 1);
      std::int64_t lower = std::clamp<std::int64_t>(s.end ? normalize(*s.end) : -1, -1, size - 1);
      for (std::int64_t i = upper; lower < i; i += step) out.push_back(Element(node, static_cast<std::size_t>(i)));
    }
  }

  std::vector<Located> Nodes(const QueryAst& query, const Json& current) const {
    // Embedded queries reuse the same root, so $ inside a filter still means the whole document.
    // They never keep locations.
    return Evaluator(root_, false).Run(query, current);
  }

  bool Test(const Expr& e, const Json& current) const {
    switch (e.kind) {
      case Expr::Kind::Or:
        return std::any_of(e.operands.begin(), e.operands.end(),
                           [&](const Expr& o) { return Test(o, current); });
      case Expr::Kind::And:
        return std::all_of(e.operands.begin(), e.operands.end(),
                           [&](const Expr& o) { return Test(o, current); });
      case Expr::Kind::Not: return !Test(e.operands.front(), current);
      case Expr::Kind::Compare:
        return Compare(Evaluate(e.operands[0], current), Evaluate(e.operands[1], current), e.op);
      // A bare query is true when it selects at least one node, whatever the node's value, so
      // @.paused holds for false too.
      case Expr::Kind::Query: return !Nodes(*e.query, current).empty();
      case Expr::Kind::Call: return TestCall(e, current);
      // A literal on its own is never true.
      case Expr::Kind::Literal: return false;
    }
    return false;
  }

  Operand Evaluate(const Expr& e, const Json& current) const {
    switch (e.kind) {
      case Expr::Kind::Literal: return Operand::Ref(e.literal);
      case Expr::Kind::Query: return Single(Nodes(*e.query, current));
      case Expr::Kind::Call: return EvaluateCall(e, current);
      // Logical expressions have no value as operands.
      default: return Operand::Nothing();
    }
  }

  static Operand Single(const std::vector<Located>& nodes) {
    // A query used as a value yields its node only when exactly one is selected. Zero or several
    // nodes give Nothing.
    return nodes.size() == 1 ? Operand::Ref(*nodes.front().value) : Operand::Nothing();
  }

  Operand EvaluateCall(const Expr& e, const Json& current) const {
    switch (e.function) {
      case Function::Length: {
        Operand arg = Evaluate(e.operands.front(), current);
        if (arg.IsNothing()) return Operand::Nothing();
        const Json& v = arg.Get();
        if (v.is_string()) return Operand::Own(CodePointCount(v.get_ref<const std::string&>()));
        if (v.is_array() || v.is_object()) return Operand::Own(v.size());
        // Length of a number, boolean or null is Nothing, which compares equal only to Nothing.
        return Operand::Nothing();
      }
      case Function::Count: return Operand::Own(Nodes(*e.operands.front().query, current).size());
      case Function::Value: return Single(Nodes(*e.operands.front().query, current));
      default: return Operand::Nothing();
    }
  }

  bool TestCall(const Expr& e, const Json& current) const {
    if (e.function != Function::Match && e.function != Function::Search) return false;
    Operand text = Evaluate(e.operands[0], current);
    if (text.IsNothing() || !text.Get().is_string()) return false;
    std::shared_ptr<const Regex> pattern = e.pattern;
    // A pattern that is not a literal is compiled again for each node tested, from the string the
    // operand evaluates to.
    if (!e.pattern_is_literal) {
      Operand source = Evaluate(e.operands[1], current);
      if (source.IsNothing() || !source.Get().is_string()) return false;
      pattern = Regex::Compile(source.Get().get_ref<const std::string&>());
    }
    // A null pattern makes the test false rather than an error.
    if (!pattern) return false;
    const auto& subject = text.Get().get_ref<const std::string&>();
    return e.function == Function::Match ? pattern->FullMatch(subject) : pattern->Search(subject);
  }

  // The evaluator keeps only a reference, so the document must outlive it and every returned
  // pointer.
  const Json& root_;
  bool track_;
};

}  // namespace

Result<Query> Query::Parse(std::string_view text) {
  auto ast = detail::ParseQuery(text);
  // A parse failure passes its error through unchanged.
  if (!ast) return Fail(ast.error());
  return Query(std::move(*ast));
}

std::vector<const Json*> Query::Select(const Json& root) const {
  std::vector<const Json*> values;
  // The root serves as the current node too, so a query starting with @ runs from the root at top
  // level.
  for (Located& node : Evaluator(root, false).Run(*ast_, root)) values.push_back(node.value);
  return values;
}

std::vector<Node> Query::Locate(const Json& root) const {
  std::vector<Node> nodes;
  // Locations are moved out, since the evaluator's results are not used again.
  for (Located& node : Evaluator(root, true).Run(*ast_, root)) nodes.push_back({node.value, std::move(node.location)});
  return nodes;
}

bool Query::IsSingular() const { return ast_->singular; }

}  // namespace tessocli::jsonpath
