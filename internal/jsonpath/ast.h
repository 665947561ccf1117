#pragma once
// Parsed form of a query. Internal to the evaluator and the parser.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "internal/jsonpath/iregexp.h"

namespace tessocli::jsonpath::detail {

struct Expr;

struct NameSelector {
  std::string name;
};
struct WildcardSelector {};
struct IndexSelector {
  std::int64_t index;
};
struct SliceSelector {
  std::optional<std::int64_t> start, end, step;
};
struct FilterSelector {
  std::shared_ptr<const Expr> condition;
};
using Selector =
    std::variant<NameSelector, WildcardSelector, IndexSelector, SliceSelector, FilterSelector>;

struct Segment {
  bool descendant = false;
  std::vector<Selector> selectors;
};

struct QueryAst {
  bool relative = false;  // starts at "@" rather than "$"
  std::vector<Segment> segments;
  bool singular = true;
};

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };
enum class Function { Length, Count, Match, Search, Value };
// What an expression yields, as function parameters and results declare it.
enum class ExprType { Value, Logical, Nodes };

struct Expr {
  enum class Kind { Or, And, Not, Compare, Literal, Query, Call };
  Kind kind;
  ExprType type;
  std::vector<Expr> operands;  // Or, And, Not, Compare (two), Call (arguments)
  CompareOp op = CompareOp::Eq;
  nlohmann::ordered_json literal;
  std::shared_ptr<const QueryAst> query;
  Function function = Function::Length;
  // A regular-expression argument written as a literal, compiled once
  // (nullptr when it is no valid pattern).
  std::shared_ptr<const Regex> pattern;
  bool pattern_is_literal = false;
};

}  // namespace tessocli::jsonpath::detail
