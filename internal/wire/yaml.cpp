#include "internal/wire/yaml.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <spanstream>
#include <vector>

#include <nlohmann/json.hpp>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/yaml.h>

#include "internal/wire/plan.h"
#include "internal/wire/untyped.h"

namespace tessocli::wire {
namespace {

using Plan = RecordInfo::Plan;

bool IsQuoted(const YAML::Node& node) { return node.Tag() == "!"; }

std::optional<bool> ParseBool(const std::string& text) {
  if (text == "true" || text == "True" || text == "TRUE") return true;
  if (text == "false" || text == "False" || text == "FALSE") return false;
  return std::nullopt;
}

template <class I>
std::optional<I> ParseInteger(const std::string& text) {
  I value{};
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return value;
}

// The digits of an integer beyond 64 bits as JSON writes them (no "+", no
// leading zero); nothing when text is no such integer.
std::optional<std::string> WholeDigits(const std::string& text) {
  std::string_view digits = text;
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  if (ParseInteger<std::int64_t>(text) || ParseInteger<std::uint64_t>(text)) return std::nullopt;
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  return (negative ? "-" : "") + std::string(digits);
}

std::optional<double> ParseFloat(const std::string& text) {
  if (text == ".inf" || text == ".Inf" || text == "+.inf") return std::numeric_limits<double>::infinity();
  if (text == "-.inf" || text == "-.Inf") return -std::numeric_limits<double>::infinity();
  if (text == ".nan" || text == ".NaN") return std::numeric_limits<double>::quiet_NaN();
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return value;
}

// The spellings by which a YAML key names a field, the closest first: the
// record's YAML key, its JSON key, the field name in lower case (which a
// user writes for a record that declares other YAML keys).
enum class Spelling { kYaml, kJson, kLowerName };

struct Match {
  std::size_t index;  // in the plan's keyed fields
  Spelling spelling;
};

bool IsLowerCaseOf(std::string_view key, std::string_view name) {
  return std::ranges::equal(key, name, [](char k, char n) {
    return k == static_cast<char>(std::tolower(static_cast<unsigned char>(n)));
  });
}

std::optional<Match> FindField(const Plan& plan, std::string_view key) {
  if (auto it = plan.by_yaml_key.find(key); it != plan.by_yaml_key.end()) return Match{it->second, Spelling::kYaml};
  if (auto it = plan.by_key.find(key); it != plan.by_key.end()) return Match{it->second, Spelling::kJson};
  for (std::size_t i = 0; i < plan.keyed.size(); ++i) {
    if (IsLowerCaseOf(key, plan.keyed[i].leaf->name)) return Match{i, Spelling::kLowerName};
  }
  return std::nullopt;
}

// An alias names its anchored value again without writing it out, so a few
// kilobytes of nested aliases stand for billions of values. Every value read
// is counted, an alias's as often as it is named; a document may hold this
// many values beyond two for each byte of its text (more than any text
// without aliases can hold).
constexpr std::size_t kAliasAllowance = 100000;

class YamlReader {
 public:
  explicit YamlReader(std::size_t text_size) : budget_(2 * text_size + kAliasAllowance) {}

  void Assign(const YAML::Node& node, void* p, const Type& type) {
    if (!Spend()) return;
    if (node.IsNull()) {
      SetNull(p, type);
      return;
    }
    switch (type.kind) {
      case Kind::kString:
        if (!node.IsScalar()) return Mismatch(node, type);
        *static_cast<std::string*>(p) = node.Scalar();
        return;
      case Kind::kBool: return Scalar(node, p, type, ParseBool(node.Scalar()));
      case Kind::kInt32: return Scalar(node, p, type, ParseInteger<std::int32_t>(node.Scalar()));
      case Kind::kInt64: return Scalar(node, p, type, ParseInteger<std::int64_t>(node.Scalar()));
      case Kind::kFloat64: return Scalar(node, p, type, ParseFloat(node.Scalar()));
      case Kind::kFloat32: {
        auto number = ParseFloat(node.Scalar());
        std::optional<float> narrow;
        if (number && !(std::isfinite(*number) && std::fabs(*number) > std::numeric_limits<float>::max())) {
          narrow = static_cast<float>(*number);
        }
        return Scalar(node, p, type, narrow);
      }
      case Kind::kOptional: return Assign(node, type.optional->emplace(p), *type.elem);
      case Kind::kList: return List(node, p, type);
      case Kind::kMap: return Map(node, p, type);
      // A description file's untyped objects are taken with their keys sorted;
      // only a document read from the server must go back in its own order.
      case Kind::kAny: static_cast<Any*>(p)->Set(ToJson<nlohmann::json>(node, false)); return;
      case Kind::kRecord: return Record(node, p, type);
    }
  }

  std::optional<Error> first_error;
  bool exhausted = false;  // reading stopped: too many values, or too_deep
  bool too_deep = false;

 private:
  // Counts the sequences and mappings open in the untyped value being read
  // (typed values nest no deeper than their types); past kMaxDepth reading
  // stops: an alias to its own ancestor nests without end.
  class Nesting {
   public:
    Nesting(YamlReader& reader, const YAML::Node& node)
        : reader_(reader), counted_(node.IsSequence() || node.IsMap()) {
      if (counted_ && ++reader_.depth_ > kMaxDepth) reader_.too_deep = reader_.exhausted = true;
    }
    ~Nesting() {
      if (counted_) --reader_.depth_;
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    YamlReader& reader_;
    bool counted_;
  };

  bool Spend() {
    if (budget_ == 0) exhausted = true;
    if (exhausted) return false;
    --budget_;
    return true;
  }

  // A YAML node as untyped JSON; plain scalars become null, booleans or numbers
  // where they read as such. The node itself was counted by the caller.
  template <class J>
  J ToJson(const YAML::Node& node, bool spend = true) {
    if (spend && !Spend()) return nullptr;
    Nesting nesting(*this, node);
    if (exhausted) return nullptr;
    switch (node.Type()) {
      case YAML::NodeType::Sequence: {
        J array = J::array();
        for (const auto& element : node) {
          if (exhausted) break;
          array.push_back(ToJson<J>(element));
        }
        return array;
      }
      case YAML::NodeType::Map: {
        J object = J::object();
        for (const auto& entry : node) {
          if (exhausted) break;
          object[entry.first.Scalar()] = ToJson<J>(entry.second);
        }
        return object;
      }
      case YAML::NodeType::Scalar: {
        const std::string& text = node.Scalar();
        if (IsQuoted(node)) return text;
        if (auto b = ParseBool(text)) return *b;
        if (auto i = ParseInteger<std::int64_t>(text)) return *i;
        if (auto u = ParseInteger<std::uint64_t>(text)) return *u;
        if (auto digits = WholeDigits(text)) {
          return J::binary(typename J::binary_t::container_type(digits->begin(), digits->end()),
                           kWholeNumberSubtype);
        }
        if (auto f = ParseFloat(text)) return *f;
        return text;
      }
      default: return nullptr;
    }
  }

  template <class T>
  void Scalar(const YAML::Node& node, void* p, const Type& type, std::optional<T> value) {
    if (!node.IsScalar() || !value) return Mismatch(node, type);
    *static_cast<T*>(p) = *value;
  }

  void List(const YAML::Node& node, void* p, const Type& type) {
    if (!node.IsSequence()) return Mismatch(node, type);
    type.list->clear(p);
    type.list->set_present(p, true);
    for (const auto& element : node) {
      if (exhausted) return;
      Assign(element, type.list->append(p), *type.elem);
    }
  }

  void Map(const YAML::Node& node, void* p, const Type& type) {
    if (!node.IsMap()) return Mismatch(node, type);
    type.map->set_present(p, true);
    for (const auto& entry : node) {
      if (exhausted) return;
      Assign(entry.second, type.map->slot(p, entry.first.Scalar()), *type.elem);
    }
  }

  void Record(const YAML::Node& node, void* p, const Type& type) {
    if (!node.IsMap()) return Mismatch(node, type);
    const RecordInfo& record = *type.record;
    const Plan& plan = record.GetPlan();
    Extras* extras = ExtrasOf(record, p);
    // Where a mapping names one field in several spellings, only the closest
    // is read, wherever it stands.
    std::vector<std::optional<Match>> matches;
    std::vector<Spelling> closest(plan.keyed.size(), Spelling::kLowerName);
    for (const auto& entry : node) {
      auto match = FindField(plan, entry.first.Scalar());
      if (match) closest[match->index] = std::min(closest[match->index], match->spelling);
      matches.push_back(match);
    }
    std::size_t at = 0;
    for (const auto& entry : node) {
      if (exhausted) return;
      const std::string& key = entry.first.Scalar();
      const std::optional<Match>& match = matches[at++];
      if (!match) {
        if (extras != nullptr) extras->SetUnknown(key, ToJson<nlohmann::ordered_json>(entry.second));
        continue;
      }
      if (match->spelling != closest[match->index]) continue;
      const Plan::Path& path = plan.keyed[match->index];
      if (extras != nullptr) extras->MarkRead(std::string(path.leaf->Key()));
      // A field that cannot hold null goes on as null while nothing fills it.
      if (extras != nullptr && entry.second.IsNull()) extras->MarkNull(std::string(path.leaf->Key()));
      context_.push_back({record.Name(), key});
      Assign(entry.second, ResolveForWrite(p, path), path.leaf->FieldType());
      context_.pop_back();
    }
  }

  void Mismatch(const YAML::Node& node, const Type& type) {
    if (first_error) return;
    std::string what = node.IsScalar() ? "scalar " + node.Scalar() : node.IsSequence() ? "sequence" : "mapping";
    std::string where;
    for (const auto& [record, key] : context_) {
      if (where.empty()) where = record;
      where += ".";
      where += key;
    }
    int line = node.Mark().line + 1;
    first_error = where.empty()
                      ? Errorf("yaml: line {}: cannot decode {} into a value of type {}", line, what, type.name)
                      : Errorf("yaml: line {}: cannot decode {} into field {} of type {}", line, what, where,
                               type.name);
  }

  std::vector<std::pair<std::string_view, std::string>> context_;
  std::size_t budget_;
  int depth_ = 0;
};

}  // namespace

Status DecodeYAML(std::string_view text, MutRef target) {
  YAML::Node document;
  try {
    // Read in place: a copy of a large file would double what it costs.
    std::ispanstream in(std::span<const char>(text.data(), text.size()));
    document = YAML::Load(in);
  } catch (const YAML::DeepRecursion& e) {
    return Fail(Errorf("yaml: line {}: document nested too deeply", e.mark.line + 1));
  } catch (const YAML::Exception& e) {
    return Fail(Errorf("yaml: {}", e.what()));
  }
  if (!document.IsDefined() || document.IsNull()) return Ok();
  YamlReader reader(text.size());
  try {
    reader.Assign(document, target.ptr, *target.type);
  } catch (const YAML::Exception& e) {
    return Fail(Errorf("yaml: {}", e.what()));
  }
  if (reader.too_deep) return Fail(Error("yaml: document nested too deeply"));
  if (reader.exhausted) return Fail(Error("yaml: document contains excessive aliasing"));
  if (reader.first_error) return Fail(*reader.first_error);
  return Ok();
}

}  // namespace tessocli::wire
