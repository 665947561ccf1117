/*
 * Executes parsed template trees against a data Value. Template::Parse fills one shared TreeSet.
 * Run finds the requested tree and drives a State, which walks statement nodes, evaluates
 * pipelines, commands, fields and built-in calls, and appends text to an output string. Execution
 * errors are thrown as ExecError, or as SinkError when a sink refuses text, and Run turns them
 * into a Status, leaving earlier output in place. Variables live in one vector used as a stack,
 * cut back to a saved mark when each scope ends; a template call swaps in a fresh stack and tree
 * and restores them afterwards. With a sink, output is handed over whenever 64 KiB have built up,
 * and the remainder when the run finishes without error.
 */
#include "internal/texttemplate/template.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "internal/errors/gofmt.h"
#include "internal/texttemplate/format.h"
#include "internal/texttemplate/funcs.h"
#include "internal/texttemplate/node.h"
#include "internal/texttemplate/parse.h"
#include "internal/utf8/utf8.h"

namespace tessocli::texttemplate {

// Holds every tree from one parse, keyed by name, so the main template and its definitions share
// one set.
struct Template::Set {
  TreeSet trees;
};

namespace {

// Deep enough for any sensible recursion, shallow enough for the stack:
// template calls, and all nested calls and control structures together.
constexpr int kMaxTemplateDepth = 1000;
constexpr int kMaxNesting = 3000;
// How much output waits before it is handed to a sink.
constexpr std::size_t kSinkBytes = 64 * 1024;

struct ExecError {
  std::string message;
};

// What a sink returned when it could not take the text.
struct SinkError {
  Error error;
};

// Break and Continue pass up through lists and if/with bodies until WalkRange acts on them.
enum class Flow { Normal, Break, Continue };

class State {
 public:
  State(const TreeSet& trees, const Tree& tree, std::string& out, const Template::Sink* sink,
        const Template::Escape* escape)
      : trees_(trees), tree_(&tree), out_(out), sink_(sink), escape_(escape) {}

  void Run(const ValuePtr& data) {
    // $ sits at the bottom of the variable stack for the whole run. The final HandOn passes on the
    // remainder even when it is empty.
    vars_.push_back({"$", data});
    Walk(data, *tree_->root);
    if (sink_ != nullptr) HandOn();
  }

 private:
  struct Variable {
    std::string name;
    ValuePtr value;
  };

  // "NAME:LINE:COL" of a node and the node as text, cut at 20 characters.
  std::pair<std::string, std::string> ErrorContext(const Node& node) const {
    const std::string_view text = std::string_view(*tree_->source).substr(0, node.pos);
    const std::size_t newline = text.rfind('\n');
    const std::size_t column = newline == std::string_view::npos ? node.pos : node.pos - newline - 1;
    int line = 1;
    for (char c : text) line += c == '\n';
    // Enough to tell whether there are more than 20 characters of up to 4 bytes.
    std::string context = node.String(21 * 4);
    // More than 20 runes are cut to the first 20, followed by "...".
    if (utf8::RuneCount(context) > 20) {
      std::size_t i = 0;
      for (int n = 0; n < 20; ++n) i += utf8::DecodeRune(context, i).second;
      context = context.substr(0, i) + "...";
    }
    return {fmt::format("{}:{}:{}", tree_->parse_name, line, column), context};
  }

  template <class... Args>
  [[noreturn, gnu::noinline, gnu::cold]] void Errorf(fmt::format_string<Args...> format, Args&&... args) const {
    std::string message = fmt::format(format, std::forward<Args>(args)...);
    // Without a node there is no position to report, only the template name.
    if (!at_) throw ExecError{fmt::format("template: {}: {}", tree_->name, message)};
    auto [location, context] = ErrorContext(*at_);
    throw ExecError{fmt::format("template: {}: executing {} at <{}>: {}", location,
                                errors::Quote(tree_->name), context, message)};
  }

  // ---- statements
  // Walk and WalkIfOrWith are the frames that nested control structures
  // repeat, so what they call is kept out of line to keep them small.
  Flow Walk(const ValuePtr& dot, const Node& node) {
    // Each statement records itself as the error location; evaluation then moves at_ to narrower
    // nodes.
    at_ = &node;
    switch (node.type) {
      case NodeType::Action: {
        ValuePtr value = EvalPipeline(dot, *node.pipe);
        // An action that declares or assigns variables prints nothing.
        if (node.pipe->decl.empty()) Print(value);
        return Flow::Normal;
      }
      case NodeType::Break: return Flow::Break;
      case NodeType::Continue: return Flow::Continue;
      case NodeType::If:
      case NodeType::With: return WalkIfOrWith(dot, node);
      case NodeType::List:
        for (const NodePtr& child : node.children) {
          if (Flow flow = Walk(dot, *child); flow != Flow::Normal) return flow;
        }
        return Flow::Normal;
      case NodeType::Range: return WalkRange(dot, node);
      case NodeType::Template: WalkTemplate(dot, node); return Flow::Normal;
      case NodeType::Text:
        out_ += node.text;
        Produced();
        return Flow::Normal;
      default: Errorf("unknown node: {}", node.String());
    }
  }

  void Print(const ValuePtr& value) {
    // A missing value, a null ValuePtr, prints as <no value>.
    if (!value) {
      out_ += "<no value>";
    } else {
      const std::size_t from = out_.size();
      AppendPrinted(out_, *value);
      // The escape gets the offset where this value's text began, so it sees only those bytes.
      // Values whose Own() is true, such as constants the parser wrapped with MakeOwn, are left as
      // printed.
      if (escape_ != nullptr && !value->Own()) (*escape_)(out_, from);
    }
    Produced();
  }

  void Produced() {
    // Output waits until 64 KiB have built up, so the sink sees a few large pieces rather than one
    // per action.
    if (sink_ != nullptr && out_.size() >= kSinkBytes) HandOn();
  }

  void HandOn() {
    Status taken = (*sink_)(out_);
    // The buffer is cleared even when the sink fails; the SinkError then unwinds the whole
    // execution back to Run.
    out_.clear();
    if (!taken) throw SinkError{std::move(taken.error())};
  }

  // A missing value counts as false.
  static bool Truth(const ValuePtr& value) { return value && IsTrue(*value); }

  // Counts one level of nesting while it lives.
  struct Nested {
    // Counts if, with, range and template calls together; going past kMaxNesting stops the run
    // with an error.
    explicit Nested(State& s) : state(s) {
      if (++state.nesting_ > kMaxNesting) state.Errorf("exceeded maximum template depth ({})", kMaxNesting);
    }
    ~Nested() { --state.nesting_; }
    State& state;
  };

  Flow WalkIfOrWith(const ValuePtr& dot, const Node& node) {
    const Nested nested(*this);
    const std::size_t mark = vars_.size();
    const ValuePtr value = EvalPipeline(dot, *node.pipe);
    Flow flow = Flow::Normal;
    if (Truth(value)) {
      // with rebinds dot to the pipeline's value, while if keeps the outer dot; the else body
      // keeps the outer dot either way.
      flow = Walk(node.type == NodeType::With ? value : dot, *node.list);
    } else if (node.else_list) {
      flow = Walk(dot, *node.else_list);
    }
    // Drops the variables declared in the pipeline or in either body.
    vars_.resize(mark);
    return flow;
  }

  [[gnu::noinline]] Flow WalkRange(const ValuePtr& dot, const Node& node) {
    const Nested nested(*this);
    const std::size_t outer = vars_.size();
    const Node& pipe = *node.pipe;
    // declare is false because the declared names here are loop variables, not holders of the
    // ranged value. For := they are pushed just below as placeholders, which SetLoopVariables
    // overwrites on each iteration.
    const ValuePtr value = EvalPipeline(dot, pipe, /*declare=*/false);
    if (!pipe.is_assign) {
      for (const std::string& name : pipe.decl) vars_.push_back({name, value});
    }
    // Variables declared inside the body are dropped after each iteration by resizing back to this
    // mark.
    const std::size_t mark = vars_.size();
    const bool wants_index = pipe.decl.size() > 1;
    bool any = false;
    const auto iteration = [&](const ValuePtr& index, const ValuePtr& element) {
      any = true;
      SetLoopVariables(pipe, index, element);
      const Flow flow = Walk(element, *node.list);
      vars_.resize(mark);
      // A Break ends the loop and is consumed here; a Continue only ends the current iteration.
      return flow != Flow::Break;
    };
    // A missing value and a nil value both iterate nothing and fall through to else.
    switch (value ? value->kind() : Kind::Nil) {
      case Kind::Nil: break;
      case Kind::List:
        for (std::size_t i = 0; i < value->Len(); ++i) {
          // Index values are created only when two variables want them.
          const ValuePtr index = wants_index ? MakeInt(static_cast<std::int64_t>(i)) : nullptr;
          if (!iteration(index, value->Index(i))) break;
        }
        break;
      case Kind::Map:
        for (const std::string& key : value->MapKeys()) {
          if (!iteration(wants_index ? MakeString(key) : nullptr, value->MapGet(key))) break;
        }
        break;
      case Kind::Int:
        at_ = &node;
        if (pipe.decl.size() > 1) {
          Errorf("can't use {} to iterate over more than one variable", value->Int());
        }
        // Ranging over an Int n yields 0 to n-1 as both index and element, so 3 gives 0, 1, 2.
        // Zero or a negative number runs no iteration.
        for (std::int64_t i = 0; i < value->Int(); ++i) {
          if (!iteration(MakeInt(i), MakeInt(i))) break;
        }
        break;
      default:
        at_ = &node;
        Errorf("range can't iterate over {}", FormatDefault(*value));
    }
    Flow flow = Flow::Normal;
    // The else body runs only after zero iterations, with the outer dot. A Break or Continue from
    // it passes upward, because the parser placed it outside this loop.
    if (!any && node.else_list) flow = Walk(dot, *node.else_list);
    vars_.resize(outer);
    return flow;
  }

  // One variable gets the element; two get the index (or key) and the element.
  void SetLoopVariables(const Node& pipe, const ValuePtr& index, const ValuePtr& element) {
    if (pipe.decl.empty()) return;
    if (pipe.is_assign) {
      if (pipe.decl.size() > 1) {
        SetVar(pipe.decl[0], index);
        SetVar(pipe.decl[1], element);
      } else {
        SetVar(pipe.decl[0], element);
      }
      return;
    }
    // With :=, the placeholders pushed by WalkRange are the top entries of the stack: the last one
    // gets the element and, with two names as in $i, $e, the one below it gets the index.
    const std::size_t top = vars_.size();
    vars_[top - 1].value = element;
    if (pipe.decl.size() > 1) vars_[top - 2].value = index;
  }

  [[gnu::noinline]] void WalkTemplate(const ValuePtr& dot, const Node& node) {
    // The callee sees only $ bound to the data, which is missing when there is no pipeline, and
    // runs with that data as dot. tree_ switches so errors name and locate the callee, and output
    // keeps going into the same buffer.
    const auto it = trees_.find(node.text);
    if (it == trees_.end()) Errorf("template {} not defined", errors::Quote(node.text));
    // depth_ counts template calls alone, which bounds recursion such as a template that calls
    // itself.
    if (depth_ >= kMaxTemplateDepth) Errorf("exceeded maximum template depth ({})", kMaxTemplateDepth);
    const Nested nested(*this);
    const ValuePtr data = node.pipe ? EvalPipeline(dot, *node.pipe) : nullptr;
    auto saved_vars = std::exchange(vars_, {{"$", data}});
    const Tree* saved_tree = std::exchange(tree_, it->second.get());
    ++depth_;
    Walk(data, *tree_->root);
    --depth_;
    tree_ = saved_tree;
    vars_ = std::move(saved_vars);
  }

  // ---- variables
  const ValuePtr& VarValue(const std::string& name) const {
    // Searches from the top, so the innermost declaration of a name wins.
    for (auto it = vars_.rbegin(); it != vars_.rend(); ++it) {
      if (it->name == name) return it->value;
    }
    Errorf("undefined variable: {}", name);
  }

  void SetVar(const std::string& name, const ValuePtr& value) {
    for (auto it = vars_.rbegin(); it != vars_.rend(); ++it) {
      if (it->name == name) {
        it->value = value;
        return;
      }
    }
    Errorf("undefined variable: {}", name);
  }

  // ---- pipelines and commands
  [[gnu::noinline]] ValuePtr EvalPipeline(const ValuePtr& dot, const Node& pipe, bool declare = true) {
    // Each command after the first receives the previous result as its final argument: {{.A |
    // printf "%d"}} calls printf with "%d" and then .A.
    at_ = &pipe;
    ValuePtr value;
    bool has_value = false;
    for (const NodePtr& cmd : pipe.children) {
      // The previous value moves into final_value, leaving value empty for this command.
      ValuePtr final_value = std::move(value);
      value = EvalCommand(dot, *cmd, has_value ? &final_value : nullptr);
      has_value = true;
    }
    if (declare) {
      for (const std::string& name : pipe.decl) {
        if (pipe.is_assign) {
          SetVar(name, value);
        } else {
          vars_.push_back({name, value});
        }
      }
    }
    return value;
  }

  ValuePtr EvalCommand(const ValuePtr& dot, const Node& cmd, const ValuePtr* final_value) {
    const Node& first = *cmd.children.front();
    // A piped-in value counts as an argument, so a field, variable or constant in a later stage
    // errors just as it would with explicit arguments.
    const bool has_args = cmd.children.size() > 1 || final_value != nullptr;
    switch (first.type) {
      case NodeType::Field:
        at_ = &first;
        return EvalFieldChain(dot, first.idents, 0, has_args);
      case NodeType::Chain: return EvalChain(dot, first, has_args);
      case NodeType::Identifier: return EvalFunction(dot, first, &cmd, final_value);
      case NodeType::Pipe:
        NotAFunction(first, has_args);
        return EvalPipeline(dot, first);
      case NodeType::Variable: return EvalVariable(dot, first, has_args);
      default: break;
    }
    at_ = &first;
    NotAFunction(first, has_args);
    switch (first.type) {
      case NodeType::Bool:
      case NodeType::Number:
      case NodeType::String: return first.constant;
      case NodeType::Dot: return dot;
      case NodeType::Nil: Errorf("nil is not a command");
      default: Errorf("can't evaluate command {}", errors::Quote(first.String()));
    }
  }

  void NotAFunction(const Node& first, bool has_args) const {
    if (has_args) Errorf("can't give argument to non-function {}", first.String());
  }

  ValuePtr EvalVariable(const ValuePtr& /*dot*/, const Node& node, bool has_args) {
    at_ = &node;
    // $x alone returns the variable; $x.A.B walks the fields starting from idents[1].
    const ValuePtr& value = VarValue(node.idents.front());
    if (node.idents.size() == 1) {
      NotAFunction(node, has_args);
      return value;
    }
    return EvalFieldChain(value, node.idents, 1, has_args);
  }

  ValuePtr EvalChain(const ValuePtr& dot, const Node& chain, bool has_args) {
    at_ = &chain;
    if (chain.operand->type == NodeType::Nil) {
      Errorf("indirection through explicit nil in {}", chain.String());
    }
    const ValuePtr receiver = EvalArg(dot, *chain.operand);
    // EvalArg moved at_ to the operand, so it is set back to the chain before the fields are
    // walked.
    at_ = &chain;
    return EvalFieldChain(receiver, chain.idents, 0, has_args);
  }

  ValuePtr EvalFieldChain(ValuePtr receiver, const std::vector<std::string>& idents,
                          std::size_t first, bool has_args) const {
    for (std::size_t i = first; i < idents.size(); ++i) {
      // Only the last field is checked for arguments.
      receiver = EvalField(idents[i], i + 1 == idents.size() && has_args, receiver);
    }
    return receiver;
  }

  ValuePtr EvalField(const std::string& name, bool has_args, const ValuePtr& receiver) const {
    if (!receiver) return nullptr;  // a missing value has no fields either
    switch (receiver->kind()) {
      case Kind::Map:
        if (has_args) Errorf("{} is not a method but has arguments", name);
        return receiver->MapGet(name);
      case Kind::Record:
        if (ValuePtr field = receiver->Field(name)) {
          if (has_args) Errorf("{} has arguments but cannot be invoked as function", name);
          return field;
        }
        break;
      case Kind::Nil: Errorf("nil pointer evaluating {}.{}", receiver->TypeName(), name);
      default: break;
    }
    // A record without the field, and any kind that has no fields at all, end up here.
    Errorf("can't evaluate field {} in type {}", name, receiver->TypeName());
  }

  ValuePtr EvalArg(const ValuePtr& dot, const Node& node) {
    // Arguments are evaluated in full before the function runs; an Identifier here is a function
    // called with no arguments.
    at_ = &node;
    switch (node.type) {
      case NodeType::Dot: return dot;
      case NodeType::Nil: return MakeNil();
      case NodeType::Field: return EvalFieldChain(dot, node.idents, 0, false);
      case NodeType::Variable: return EvalVariable(dot, node, false);
      case NodeType::Pipe: return EvalPipeline(dot, node);
      case NodeType::Identifier: return EvalFunction(dot, node, nullptr, nullptr);
      case NodeType::Chain: return EvalChain(dot, node, false);
      case NodeType::Bool:
      case NodeType::Number:
      case NodeType::String: return node.constant;
      default: Errorf("can't handle {} for arg", node.String());
    }
  }

  ValuePtr EvalFunction(const ValuePtr& dot, const Node& ident, const Node* cmd,
                        const ValuePtr* final_value) {
    at_ = &ident;
    const Builtin* builtin = FindBuiltin(ident.text);
    if (!builtin) Errorf("{} is not a defined function", errors::Quote(ident.text));
    const std::size_t arg_nodes = cmd ? cmd->children.size() - 1 : 0;
    // A piped value is counted and passed last: for {{.A | printf "%d"}}, arg_nodes is 1, count is
    // 2, and the arguments are "%d" and .A.
    const std::size_t count = arg_nodes + (final_value ? 1 : 0);
    if (builtin->variadic && count < builtin->min_args) {
      Errorf("wrong number of args for {}: want at least {} got {}", ident.text, builtin->min_args, count);
    }
    if (!builtin->variadic && count != builtin->min_args) {
      Errorf("wrong number of args for {}: want {} got {}", ident.text, builtin->min_args, count);
    }
    const auto arg = [&](std::size_t i) {
      return i < arg_nodes ? EvalArg(dot, *cmd->children[i + 1]) : *final_value;
    };
    // Built-ins without call, namely and and or, evaluate arguments lazily through arg. {{or .A
    // .B}} returns .A without evaluating .B when .A is true; otherwise it returns .B, the last
    // argument evaluated.
    if (!builtin->call) {
      // and/or stop at the first operand that decides the result.
      const bool is_or = ident.text == "or";
      ValuePtr value;
      for (std::size_t i = 0; i < count; ++i) {
        value = arg(i);
        if (Truth(value) == is_or) return value;
      }
      return value;
    }
    Args args;
    args.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      ValuePtr value = arg(i);
      // A missing value becomes Nil unless the built-in accepts missing values as they are.
      if (!value && !builtin->takes_missing) value = MakeNil();
      args.push_back(std::move(value));
    }
    // From here on, errors point at the whole command.
    at_ = cmd ? cmd : &ident;
    if (ident.text == "printf" && args[0]->kind() != Kind::String) {
      Errorf("wrong type for value; expected string; got {}", args[0]->TypeName());
    }
    CallResult result = builtin->call(args);
    if (!result) Errorf("error calling {}: {}", ident.text, result.error());
    // The result is wrapped with MakeOwn only when every argument was Own; an empty argument list
    // counts as all Own.
    const bool own = std::ranges::all_of(args, [](const ValuePtr& a) { return a && a->Own(); });
    return own && *result ? MakeOwn(std::move(*result)) : *result;
  }

  const TreeSet& trees_;
  const Tree* tree_;
  std::string& out_;
  const Template::Sink* sink_;
  const Template::Escape* escape_;
  const Node* at_ = nullptr;
  int depth_ = 0;
  int nesting_ = 0;
  std::vector<Variable> vars_;
};

}  // namespace

Result<Template> Template::Parse(const std::string& name, std::string_view text) {
  auto set = std::make_shared<Set>();
  if (auto status = ParseInto(set->trees, name, text); !status) return Fail(status.error());
  return Template(name, std::move(set));
}

Status Template::ExecuteTemplate(std::string& out, std::string_view name, const ValuePtr& data) const {
  return Run(out, name, data, nullptr, nullptr);
}

Status Template::Run(std::string& out, std::string_view name, const ValuePtr& data, const Sink* sink,
                     const Escape* escape) const {
  const auto it = set_->trees.find(name);
  // The name is looked up among all trees of the set, so a definition can be executed directly.
  if (it == set_->trees.end()) {
    return Fail(fmt::format("template: no template {} associated with template {}",
                            errors::Quote(name), errors::Quote(name_)));
  }
  try {
    // Output written before an error stays in out.
    State(set_->trees, *it->second, out, sink, escape).Run(data);
  } catch (const ExecError& e) {
    return Fail(e.message);
  } catch (const SinkError& e) {
    return Fail(e.error);
  }
  return Ok();
}

Status Template::Execute(std::string& out, const ValuePtr& data) const {
  return ExecuteTemplate(out, name_, data);
}

Status Template::Execute(const ValuePtr& data, const Sink& sink, const Escape& escape) const {
  // All output goes through the sink; made only stages it.
  std::string made;
  return Run(made, name_, data, &sink, &escape);
}

Status Template::Execute(std::ostream& out, const ValuePtr& data) const {
  std::string text;
  Status status = Execute(text, data);
  // The text is written even after a failed execution, so the stream receives the partial output.
  // A stream failure takes precedence over the execution error.
  out << text;
  if (!out) return Fail("template: write error");
  return status;
}

}  // namespace tessocli::texttemplate
