/*
 * Builds the template engine's read-only views over wire values through their type descriptors.
 * View dispatches on a Type's kind. Scalars are copied into engine values, while lists, maps,
 * records and untyped JSON objects become view objects that read the underlying memory when asked.
 * Each view carries a Keep holding any value the view had to create, such as a zero record or a
 * list element made on demand. Nothing holds the caller's own value, which must outlive the view.
 */
#include "internal/wire/template_value.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "internal/wire/plan.h"
#include "internal/wire/untyped.h"

namespace tessocli::wire {
namespace {

namespace tt = texttemplate;
using Plan = RecordInfo::Plan;
using Keep = std::shared_ptr<void>;  // owns a zero value that a view refers to

// pointer marks a record reached through a present optional, so its view reports a "*" type name
// and IsPointer.
tt::ValuePtr View(const void* p, const Type& type, const Keep& keep, bool pointer = false);

// An integer that keeps its wire Type, so TypeName reports e.g. int64 rather than a bare engine
// int.
class TypedInt final : public tt::Value {
 public:
  TypedInt(std::int64_t value, const Type& type) : value_(value), type_(type) {}
  tt::Kind kind() const override { return tt::Kind::Int; }
  std::int64_t Int() const override { return value_; }
  std::string TypeName() const override { return type_.name; }

 private:
  std::int64_t value_;
  const Type& type_;
};

class ListView final : public tt::Value {
 public:
  ListView(const void* p, const Type& type, Keep keep) : p_(p), type_(type), keep_(std::move(keep)) {}
  tt::Kind kind() const override { return tt::Kind::List; }
  std::size_t Len() const override { return p_ == nullptr ? 0 : type_.list->size(p_); }
  // An element decoded from its text is kept by the view of it alone.
  tt::ValuePtr Index(std::size_t i) const override {
    std::shared_ptr<const void> element = type_.list->element(p_, i);
    // A use_count of 0 means the pointer owns nothing and points into the list, so the list's own
    // Keep holds it; otherwise the element was made for this call and its view owns it.
    if (element.use_count() == 0) return View(element.get(), *type_.elem, keep_);
    const void* p = element.get();
    return View(p, *type_.elem, std::const_pointer_cast<void>(std::move(element)));
  }
  std::string TypeName() const override { return type_.name; }

 private:
  const void* p_;  // nullptr: no elements
  const Type& type_;
  Keep keep_;
};

tt::ValuePtr Zero(const Type& type);

class MapView final : public tt::Value {
 public:
  MapView(const void* p, const Type& type, Keep keep) : p_(p), type_(type), keep_(std::move(keep)) {}
  tt::Kind kind() const override { return tt::Kind::Map; }
  std::size_t Len() const override { return p_ == nullptr ? 0 : type_.map->size(p_); }
  std::vector<std::string> MapKeys() const override {
    std::vector<std::string> keys;
    if (p_ == nullptr) return keys;
    // each passes the context pointer back, so a captureless lambda, convertible to a plain
    // function pointer, can collect the keys.
    type_.map->each(p_, &keys, [](void* context, const std::string& key, const void*) {
      static_cast<std::vector<std::string>*>(context)->push_back(key);
    });
    return keys;
  }
  tt::ValuePtr MapGet(std::string_view key) const override {
    if (p_ == nullptr) return nullptr;
    const void* value = type_.map->find(p_, std::string(key));
    // nullptr here means no such key, which differs from an engine nil value.
    return value == nullptr ? nullptr : View(value, *type_.elem, keep_);
  }
  // Made from the element type alone, so it also works on an absent map whose p_ is null.
  tt::ValuePtr ElemZero() const override { return Zero(*type_.elem); }
  std::string TypeName() const override { return type_.name; }

 private:
  const void* p_;  // nullptr: no entries
  const Type& type_;
  Keep keep_;
};

class RecordView final : public tt::Value {
 public:
  RecordView(const void* p, const Type& type, Keep keep, bool pointer)
      : p_(p), type_(type), keep_(std::move(keep)), pointer_(pointer) {}
  tt::Kind kind() const override { return tt::Kind::Record; }
  tt::ValuePtr Field(std::string_view name) const override {
    // The plan maps every reachable name, own fields and those promoted from embedded records, to
    // a path through the embeddings; Resolve follows it and yields null when an embedded optional
    // record on the way is absent.
    const Plan& plan = type_.record->GetPlan();
    auto it = plan.by_name.find(name);
    if (it == plan.by_name.end()) return nullptr;
    const Plan::Path& path = plan.named[it->second];
    const void* value = Resolve(p_, path);
    const Type& type = path.leaf->FieldType();
    if (value == nullptr) return tt::MakeNil(type.name);  // behind an absent embedded record
    return View(value, type, keep_);
  }
  // Lists this record's direct fields only, an embedded record as one value, skipping the Extras
  // member; Never fields are still included.
  std::vector<tt::ValuePtr> Fields() const override {
    std::vector<tt::ValuePtr> fields;
    for (const wire::Field& field : type_.record->Fields()) {
      if (field.role == Role::kExtras) continue;
      fields.push_back(View(static_cast<const char*>(p_) + field.offset, field.FieldType(), keep_));
    }
    return fields;
  }
  std::string TypeName() const override { return pointer_ ? "*" + type_.name : type_.name; }
  bool IsPointer() const override { return pointer_; }

 private:
  const void* p_;
  const Type& type_;
  Keep keep_;
  bool pointer_;
};

// A map over an untyped JSON object, holding a reference into JSON that keep_ or the caller keeps
// alive.
template <class J>
class JsonMapView final : public tt::Value {
 public:
  explicit JsonMapView(const J& object, Keep keep) : object_(object), keep_(std::move(keep)) {}
  tt::Kind kind() const override { return tt::Kind::Map; }
  std::size_t Len() const override { return object_.size(); }
  std::vector<std::string> MapKeys() const override {
    std::vector<std::string> keys;
    for (const auto& it : Sorted()) keys.push_back(it.key());
    return keys;
  }
  tt::ValuePtr MapGet(std::string_view key) const override;
  std::string TypeName() const override { return "map[string]interface {}"; }

 private:
  // The entries by key, made when the keys are asked for: a range over the
  // map then looks up every key, and an ordered object would be scanned for
  // each.
  const std::vector<typename J::const_iterator>& Sorted() const {
    if (sorted_.size() != object_.size()) {
      sorted_.clear();
      for (auto it = object_.cbegin(); it != object_.cend(); ++it) sorted_.push_back(it);
      // Iterators sorted by key give MapKeys its order and let MapGet binary-search instead of
      // scanning the object.
      std::ranges::sort(sorted_, {}, [](const auto& it) -> const std::string& { return it.key(); });
    }
    return sorted_;
  }

  const J& object_;
  Keep keep_;
  mutable std::vector<typename J::const_iterator> sorted_;
};

// Converts a JSON node: scalars by value, arrays at once into a list of converted elements,
// objects into a JsonMapView that converts on lookup.
tt::ValuePtr JsonView(const nlohmann::ordered_json& value, const Keep& keep) {
  switch (value.type()) {
    case nlohmann::json::value_t::boolean: return tt::MakeBool(value.get<bool>());
    case nlohmann::json::value_t::number_integer: return tt::MakeInt(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned: {
      auto number = value.get<std::uint64_t>();
      // Unsigned numbers that fit in int64 read as Int, e.g. 9007199254740993; only larger ones
      // stay Uint.
      if (number <= static_cast<std::uint64_t>(INT64_MAX)) return tt::MakeInt(static_cast<std::int64_t>(number));
      return tt::MakeUint(number);
    }
    case nlohmann::json::value_t::number_float: return tt::MakeFloat(value.get<double>());
    case nlohmann::json::value_t::binary: {
      // A binary node yields its digits through WholeNumberDigits, e.g.
      // 123456789012345678901234567890 becomes the double 1.2345678901234568e+29; with no digits
      // it reads as nil.
      const std::string digits(WholeNumberDigits(value).value_or(""));
      return digits.empty() ? tt::MakeNil() : tt::MakeFloat(std::strtod(digits.c_str(), nullptr));
    }
    case nlohmann::json::value_t::string: return tt::MakeString(value.get<std::string>());
    case nlohmann::json::value_t::array: {
      std::vector<tt::ValuePtr> elements;
      for (const auto& element : value) elements.push_back(JsonView(element, keep));
      return tt::MakeList(std::move(elements));
    }
    case nlohmann::json::value_t::object: return std::make_shared<JsonMapView<nlohmann::ordered_json>>(value, keep);
    default: return tt::MakeNil();
  }
}

template <class J>
tt::ValuePtr JsonMapView<J>::MapGet(std::string_view key) const {
  if (sorted_.empty()) {  // one lookup: no index is worth making for it
    auto it = object_.find(std::string(key));
    return it == object_.end() ? nullptr : JsonView(*it, keep_);
  }
  // Only a lower bound whose key is exactly equal counts as a hit; comparing as string_view avoids
  // copying each key.
  auto at = std::ranges::lower_bound(sorted_, key, {}, [](const auto& it) { return std::string_view(it.key()); });
  return at == sorted_.end() || at->key() != key ? nullptr : JsonView(at->value(), keep_);
}

// Absent lists and maps get views over a null pointer that read as empty; a record gets a freshly
// made zero instance, which its view keeps alive.
tt::ValuePtr Zero(const Type& type) {
  switch (type.kind) {
    case Kind::kRecord: {
      Keep zero = type.record->Zero();
      return View(zero.get(), type, zero);
    }
    case Kind::kList: return std::make_shared<ListView>(nullptr, type, nullptr);
    case Kind::kMap: return std::make_shared<MapView>(nullptr, type, nullptr);
    // An absent optional is nil carrying the optional's type name, e.g. *int64.
    case Kind::kOptional: return tt::MakeNil(type.name);
    case Kind::kAny: return tt::MakeNil();
    case Kind::kString: return tt::MakeString("");
    case Kind::kBool: return tt::MakeBool(false);
    case Kind::kInt32:
    case Kind::kInt64: return std::make_shared<TypedInt>(0, type);
    case Kind::kFloat64: return tt::MakeFloat(0);
    case Kind::kFloat32: return tt::MakeFloat(0, true);
  }
  return tt::MakeNil();
}

tt::ValuePtr View(const void* p, const Type& type, const Keep& keep, bool pointer) {
  switch (type.kind) {
    case Kind::kString: return tt::MakeString(*static_cast<const std::string*>(p));
    case Kind::kBool: return tt::MakeBool(*static_cast<const bool*>(p));
    case Kind::kInt32: return std::make_shared<TypedInt>(*static_cast<const std::int32_t*>(p), type);
    case Kind::kInt64: return std::make_shared<TypedInt>(*static_cast<const std::int64_t*>(p), type);
    case Kind::kFloat64: return tt::MakeFloat(*static_cast<const double*>(p));
    case Kind::kFloat32: return tt::MakeFloat(*static_cast<const float*>(p), true);
    case Kind::kOptional:
      // A present optional is viewed as its held value with pointer set; records then show "*" and
      // IsPointer, while scalars ignore the flag.
      if (!type.optional->has(p)) return tt::MakeNil(type.name);
      return View(type.optional->get(p), *type.elem, keep, true);
    case Kind::kList: return std::make_shared<ListView>(p, type, keep);
    case Kind::kMap: return std::make_shared<MapView>(p, type, keep);
    case Kind::kAny: {
      const nlohmann::ordered_json* value = static_cast<const Any*>(p)->Get();
      return value == nullptr ? tt::MakeNil() : JsonView(*value, keep);
    }
    case Kind::kRecord: return std::make_shared<RecordView>(p, type, keep, pointer);
  }
  return tt::MakeNil();
}

}  // namespace

texttemplate::ValuePtr TemplateValue(Ref value) {
  // A nil Ref gives nil with the Ref's type name, or an empty name when it has no type.
  if (value.IsNil()) return tt::MakeNil(value.type == nullptr ? "" : value.type->name);
  // No Keep: the caller owns the value.
  return View(value.ptr, *value.type, nullptr);
}

}  // namespace tessocli::wire
