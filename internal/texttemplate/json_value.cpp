/*
 * Adapts a parsed JSON document to the template Value interface. FromJson moves the document into
 * a shared, immutable root; each JsonValue holds that shared_ptr plus a raw pointer to its own
 * node, so a child stays valid as long as any value taken from the document lives. Children are
 * made on demand by Index and MapGet, and nothing is copied beyond the first move.
 */
#include "internal/texttemplate/json_value.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace tessocli::texttemplate {
namespace {

using Json = nlohmann::ordered_json;

class JsonValue final : public Value {
 public:
  JsonValue(std::shared_ptr<const Json> root, const Json* node) : root_(std::move(root)), node_(node) {}

  Kind kind() const override {
    switch (node_->type()) {
      case Json::value_t::boolean: return Kind::Bool;
      case Json::value_t::number_integer: return Kind::Int;
      case Json::value_t::number_unsigned:
        // Non-negative integers may be stored as unsigned; they report Int while they fit int64,
        // so only values above INT64_MAX are Uint.
        return FitsInt() ? Kind::Int : Kind::Uint;
      case Json::value_t::number_float: return Kind::Float;
      case Json::value_t::string: return Kind::String;
      case Json::value_t::array: return Kind::List;
      case Json::value_t::object: return Kind::Map;
      // JSON null, and any other node type, maps to Nil.
      default: return Kind::Nil;
    }
  }
  bool Bool() const override { return node_->get<bool>(); }
  std::int64_t Int() const override { return node_->get<std::int64_t>(); }
  std::uint64_t Uint() const override { return node_->get<std::uint64_t>(); }
  double Float() const override { return node_->get<double>(); }
  std::string_view String() const override { return node_->get_ref<const std::string&>(); }
  std::size_t Len() const override { return node_->size(); }
  ValuePtr Index(std::size_t i) const override { return Child(&(*node_)[i]); }
  std::vector<std::string> MapKeys() const override {
    std::vector<std::string> keys;
    keys.reserve(node_->size());
    for (const auto& [key, value] : node_->items()) keys.push_back(key);
    // Sorting gives ascending byte order regardless of the document's own key order.
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  ValuePtr MapGet(std::string_view key) const override {
    const auto it = node_->find(key);
    // An absent key gives nullptr, which the index builtin replaces with ElemZero.
    return it == node_->end() ? nullptr : Child(&*it);
  }

 private:
  bool FitsInt() const {
    return node_->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  }
  ValuePtr Child(const Json* node) const { return std::make_shared<JsonValue>(root_, node); }

  std::shared_ptr<const Json> root_;
  const Json* node_;
};

}  // namespace

ValuePtr FromJson(nlohmann::ordered_json document) {
  auto root = std::make_shared<const Json>(std::move(document));
  const Json* node = root.get();
  return std::make_shared<JsonValue>(std::move(root), node);
}

}  // namespace tessocli::texttemplate
