#pragma once
// The read-only view through which templates see their data. Records, lists,
// maps and scalars of any origin (wire records, decoded JSON, the engine's own
// literals and function results) implement Value; the engine never needs to
// know the concrete type behind it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessocli::texttemplate {

enum class Kind { Nil, Bool, Int, Uint, Float, String, List, Map, Record };

class Value;
using ValuePtr = std::shared_ptr<const Value>;

class Value {
 public:
  virtual ~Value() = default;

  virtual Kind kind() const = 0;

  // Scalars; each is only asked of a value of the matching kind.
  virtual bool Bool() const { return false; }
  virtual std::int64_t Int() const { return 0; }
  virtual std::uint64_t Uint() const { return 0; }
  virtual double Float() const { return 0; }
  // A single-precision number prints with the shortest form that reads back
  // as a float, not as a double.
  virtual bool IsFloat32() const { return false; }
  // Kind::String only; the view stays valid as long as the value lives.
  virtual std::string_view String() const { return {}; }

  // Number of elements of a list or entries of a map (the engine takes the
  // length of a string from String()).
  virtual std::size_t Len() const { return 0; }
  // Element i (< Len()) of a list.
  virtual ValuePtr Index(std::size_t /*i*/) const { return nullptr; }
  // Keys of a map in ascending order.
  virtual std::vector<std::string> MapKeys() const { return {}; }
  // The entry under key, or nullptr when the map has none.
  virtual ValuePtr MapGet(std::string_view /*key*/) const { return nullptr; }
  // What an element of this list or map holds when it is not there (the
  // result of `index` on a missing map key); an untyped nil by default.
  virtual ValuePtr ElemZero() const;

  // Record field by its upper-camel-case name, including the fields promoted
  // from embedded records and the embedded record itself under its type name;
  // nullptr when the record has no such field.
  virtual ValuePtr Field(std::string_view /*name*/) const { return nullptr; }
  // Every field value in declaration order (the "{a b c}" print form).
  virtual std::vector<ValuePtr> Fields() const { return {}; }
  // A record is false in conditions when all its fields are empty.
  virtual bool Empty() const;

  // Name of the type for error messages ("can't evaluate field X in type T").
  virtual std::string TypeName() const;
  // A present optional record: "%v" prints it as "&{...}", an action as
  // "{...}". An absent optional record is a Kind::Nil value (printed "<nil>")
  // with the record's TypeName.
  virtual bool IsPointer() const { return false; }
  // Written by the template itself: a literal, or what functions made of
  // literals alone. Such text is printed as it stands, never escaped.
  virtual bool Own() const { return false; }
};

// Whether `if`, `with`, `and`, `or` and `not` take the value as true: false,
// zero, empty texts, lists and maps, records with only empty fields and nil
// are false.
bool IsTrue(const Value& value);

// The engine's own values: literals, variables and function results.
ValuePtr MakeNil(std::string type_name = "");
ValuePtr MakeBool(bool value);
ValuePtr MakeInt(std::int64_t value);
ValuePtr MakeUint(std::uint64_t value);
ValuePtr MakeFloat(double value, bool is_float32 = false);
ValuePtr MakeString(std::string value);
ValuePtr MakeList(std::vector<ValuePtr> elements);
// value, marked as the template's own (see Value::Own).
ValuePtr MakeOwn(ValuePtr value);

}  // namespace tessocli::texttemplate
