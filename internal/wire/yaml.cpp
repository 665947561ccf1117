#include "internal/wire/yaml.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <spanstream>
#include <vector>

#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include "internal/wire/plan.h"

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
      case Kind::kAny: static_cast<Any*>(p)->Emplace() = ToJson<nlohmann::json>(node, false); return;
      case Kind::kRecord: return Record(node, p, type);
    }
  }

  std::optional<Error> first_error;
  bool exhausted = false;

 private:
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
    // A field is matched by its YAML key or by its JSON key; when a mapping
    // holds both, the YAML key wins wherever it stands.
    std::vector<bool> by_yaml(plan.keyed.size(), false);
    for (const auto& entry : node) {
      if (auto it = plan.by_yaml_key.find(entry.first.Scalar()); it != plan.by_yaml_key.end()) {
        by_yaml[it->second] = true;
      }
    }
    for (const auto& entry : node) {
      if (exhausted) return;
      const std::string& key = entry.first.Scalar();
      std::optional<std::size_t> index;
      if (auto it = plan.by_yaml_key.find(key); it != plan.by_yaml_key.end()) {
        index = it->second;
      } else if (auto json = plan.by_key.find(key); json != plan.by_key.end()) {
        if (by_yaml[json->second]) continue;
        index = json->second;
      }
      if (!index) {
        if (extras != nullptr) extras->SetUnknown(key, ToJson<nlohmann::ordered_json>(entry.second));
        continue;
      }
      const Plan::Path& path = plan.keyed[*index];
      if (extras != nullptr) extras->MarkRead(std::string(path.leaf->Key()));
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
};

}  // namespace

Status DecodeYAML(std::string_view text, MutRef target) {
  YAML::Node document;
  try {
    // Read in place: a copy of a large file would double what it costs.
    std::ispanstream in(std::span<const char>(text.data(), text.size()));
    document = YAML::Load(in);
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
  if (reader.exhausted) return Fail(Error("yaml: document contains excessive aliasing"));
  if (reader.first_error) return Fail(*reader.first_error);
  return Ok();
}

}  // namespace tessocli::wire
