/*
 * Provides the engine's own Value kinds. Small final classes each hold one scalar, a string or a
 * list, and override only the accessors of their kind, leaving the base defaults (false, zero,
 * empty, nullptr) for the rest. OwnValue wraps any other value and forwards every accessor to it,
 * so only Own() differs. The Make functions build all of these and return shared pointers to
 * const. Truth is decided by IsTrue together with Value::Empty, and Empty asks IsTrue of each
 * field in turn.
 */
#include "internal/texttemplate/value.h"

#include <utility>

namespace tessocli::texttemplate {
namespace {

class NilValue final : public Value {
 public:
  explicit NilValue(std::string type_name) : type_name_(std::move(type_name)) {}
  Kind kind() const override { return Kind::Nil; }
  // An empty name falls back to the untyped-nil name, so MakeNil() with its default argument
  // reports "interface {}". A name given for an absent optional record is reported unchanged.
  std::string TypeName() const override { return type_name_.empty() ? "interface {}" : type_name_; }

 private:
  std::string type_name_;
};

class BoolValue final : public Value {
 public:
  explicit BoolValue(bool value) : value_(value) {}
  Kind kind() const override { return Kind::Bool; }
  bool Bool() const override { return value_; }

 private:
  bool value_;
};

class IntValue final : public Value {
 public:
  explicit IntValue(std::int64_t value) : value_(value) {}
  Kind kind() const override { return Kind::Int; }
  std::int64_t Int() const override { return value_; }

 private:
  std::int64_t value_;
};

class UintValue final : public Value {
 public:
  explicit UintValue(std::uint64_t value) : value_(value) {}
  Kind kind() const override { return Kind::Uint; }
  std::uint64_t Uint() const override { return value_; }

 private:
  std::uint64_t value_;
};

class FloatValue final : public Value {
 public:
  FloatValue(double value, bool is_float32) : value_(value), is_float32_(is_float32) {}
  Kind kind() const override { return Kind::Float; }
  double Float() const override { return value_; }
  bool IsFloat32() const override { return is_float32_; }

 private:
  double value_;
  bool is_float32_;
};

class StringValue final : public Value {
 public:
  explicit StringValue(std::string value) : value_(std::move(value)) {}
  Kind kind() const override { return Kind::String; }
  std::string_view String() const override { return value_; }

 private:
  std::string value_;
};

class ListValue final : public Value {
 public:
  explicit ListValue(std::vector<ValuePtr> elements) : elements_(std::move(elements)) {}
  Kind kind() const override { return Kind::List; }
  std::size_t Len() const override { return elements_.size(); }
  // at() throws std::out_of_range for i >= Len() rather than reading past the vector.
  ValuePtr Index(std::size_t i) const override { return elements_.at(i); }
  std::string TypeName() const override { return "[]interface {}"; }

 private:
  std::vector<ValuePtr> elements_;
};

// Another value seen unchanged but for its origin.
class OwnValue final : public Value {
 public:
  explicit OwnValue(ValuePtr value) : value_(std::move(value)) {}
  Kind kind() const override { return value_->kind(); }
  bool Bool() const override { return value_->Bool(); }
  std::int64_t Int() const override { return value_->Int(); }
  std::uint64_t Uint() const override { return value_->Uint(); }
  double Float() const override { return value_->Float(); }
  bool IsFloat32() const override { return value_->IsFloat32(); }
  std::string_view String() const override { return value_->String(); }
  std::size_t Len() const override { return value_->Len(); }
  ValuePtr Index(std::size_t i) const override { return value_->Index(i); }
  std::vector<std::string> MapKeys() const override { return value_->MapKeys(); }
  ValuePtr MapGet(std::string_view key) const override { return value_->MapGet(key); }
  ValuePtr ElemZero() const override { return value_->ElemZero(); }
  ValuePtr Field(std::string_view name) const override { return value_->Field(name); }
  std::vector<ValuePtr> Fields() const override { return value_->Fields(); }
  bool Empty() const override { return value_->Empty(); }
  std::string TypeName() const override { return value_->TypeName(); }
  bool IsPointer() const override { return value_->IsPointer(); }
  // Own() is the only answer that differs from the wrapped value. TypeName, IsPointer and all the
  // accessors come from the wrapped value, so the wrapper keeps its kind and its printing.
  bool Own() const override { return true; }

 private:
  ValuePtr value_;
};

}  // namespace

// The base answer is an untyped nil, so `index` on a missing key yields "interface {}" unless a
// map overrides this.
ValuePtr Value::ElemZero() const { return MakeNil(); }

// A record is empty when no field is true, so a record with no fields, or with only null entries,
// is empty. Each field goes through IsTrue, which recurses into nested records through their own
// Empty.
bool Value::Empty() const {
  for (const ValuePtr& field : Fields()) {
    if (field && IsTrue(*field)) return false;
  }
  return true;
}

std::string Value::TypeName() const {
  switch (kind()) {
    case Kind::Nil: return "interface {}";
    case Kind::Bool: return "bool";
    case Kind::Int: return "int";
    case Kind::Uint: return "uint";
    // The precision flag picks the name: MakeFloat(1.5, true) reports "float32", and the default
    // reports "float64".
    case Kind::Float: return IsFloat32() ? "float32" : "float64";
    case Kind::String: return "string";
    case Kind::List: return "[]interface {}";
    case Kind::Map: return "map[string]interface {}";
    case Kind::Record: return "struct";
  }
  // This fallback is reached only for a Kind value outside the enumerators.
  return "interface {}";
}

bool IsTrue(const Value& value) {
  switch (value.kind()) {
    case Kind::Nil: return false;
    case Kind::Bool: return value.Bool();
    case Kind::Int: return value.Int() != 0;
    case Kind::Uint: return value.Uint() != 0;
    // Compared as a double: -0.0 equals 0 and is false, while NaN compares unequal to 0 and is
    // true.
    case Kind::Float: return value.Float() != 0;
    case Kind::String: return !value.String().empty();
    case Kind::List:
    case Kind::Map: return value.Len() != 0;
    // A record's truth comes from Empty, which a record implementation may override.
    case Kind::Record: return !value.Empty();
  }
  return false;
}

ValuePtr MakeNil(std::string type_name) { return std::make_shared<NilValue>(std::move(type_name)); }
ValuePtr MakeBool(bool value) { return std::make_shared<BoolValue>(value); }
ValuePtr MakeInt(std::int64_t value) { return std::make_shared<IntValue>(value); }
ValuePtr MakeUint(std::uint64_t value) { return std::make_shared<UintValue>(value); }
ValuePtr MakeFloat(double value, bool is_float32) {
  return std::make_shared<FloatValue>(value, is_float32);
}
ValuePtr MakeString(std::string value) { return std::make_shared<StringValue>(std::move(value)); }
ValuePtr MakeOwn(ValuePtr value) {
  // value must not be null, since it is dereferenced. A value that is already Own is returned as
  // it is, so marking twice never nests one wrapper inside another.
  if (value->Own()) return value;
  return std::make_shared<OwnValue>(std::move(value));
}
ValuePtr MakeList(std::vector<ValuePtr> elements) {
  return std::make_shared<ListValue>(std::move(elements));
}

}  // namespace tessocli::texttemplate
