#pragma once
// Runtime descriptions of the values that cross the wire. Every wire record
// declares its fields once in a table (see record.h); the encoders, decoders,
// the query encoder and the template view walk these tables with plain
// functions, so declaring hundreds of records costs no deep template work.
//
// Supported C++ types: std::string, bool, std::int32_t, std::int64_t, double,
// float, std::optional<T>, wire::List<T> (a list that may be absent),
// std::vector<T> (always present), wire::Map<T> (a map that may be absent),
// std::map<std::string, T> (always present), wire::Any (an untyped JSON value)
// and declared records.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "internal/wire/any.h"
#include "internal/wire/containers.h"
#include "internal/wire/extras.h"

namespace tessocli::wire {

enum class Kind : std::uint8_t {
  kString,
  kBool,
  kInt32,
  kInt64,
  kFloat64,
  kFloat32,
  kOptional,
  kList,
  kMap,
  kRecord,
  kAny,
};

struct Type;
class RecordInfo;

// Type-erased operations on a container; the pointers passed are the address
// of the container itself.
struct OptionalOps {
  bool (*has)(const void*);
  const void* (*get)(const void*);
  void* (*emplace)(void*);  // makes it present (default value) and returns the value
  void (*reset)(void*);
};

struct ListOps {
  std::size_t (*size)(const void*);
  // Element i in place; a list holding its elements as text decodes them all first.
  const void* (*at)(const void*, std::size_t);
  // Element i for a reader that goes through them one at a time: the one in
  // place, or one decoded from its text that lives as long as the pointer.
  std::shared_ptr<const void> (*element)(const void*, std::size_t);
  // Whether the elements are held as text: decoded from an answer and not
  // changed since, so that each decodes, and encodes, without error.
  bool (*held)(const void*);
  // A list of records may hold its elements as text (see RawElements): this
  // empties it and returns the store of texts; nullptr for other lists.
  RawElements* (*hold_raw)(void*, const Type& elem);
  void* (*append)(void*);  // appends a default element and returns it
  void (*clear)(void*);
  bool (*present)(const void*);
  void (*set_present)(void*, bool);  // false also clears
};

struct MapOps {
  using Visit = void (*)(void* context, const std::string& key, const void* value);
  std::size_t (*size)(const void*);
  void (*each)(const void*, void* context, Visit visit);  // ascending key order
  // The keys in the order a document listed them (some may be gone since);
  // nullptr when the map keeps no such order.
  const std::vector<std::string>* (*read_order)(const void*);
  const void* (*find)(const void*, const std::string& key);
  void* (*slot)(void*, const std::string& key);  // a fresh value under key, replacing any
  void (*clear)(void*);
  bool (*present)(const void*);
  void (*set_present)(void*, bool);  // false also clears
};

struct Type {
  Kind kind;
  std::string name;              // type name as templates report it
  const Type* elem = nullptr;    // kOptional, kList, kMap
  const RecordInfo* record = nullptr;  // kRecord
  const OptionalOps* optional = nullptr;
  const ListOps* list = nullptr;
  const MapOps* map = nullptr;
  bool nullable = false;         // kList, kMap: keeps absent apart from empty
};

// Empty rule of a field.
enum Empty : std::uint8_t { Omit, Send };

enum class Role : std::uint8_t {
  kKeyed,     // written and read under its key
  kNever,     // visible to templates, never encoded
  kEmbedded,  // a record (or optional record) whose keys stand at the outer level
  kExtras,    // the wire::Extras of a record that keeps what it does not model
};

struct Field {
  std::string_view name;      // the field name, as templates see it
  std::string_view key;       // JSON and query key; empty: derived (see RecordInfo)
  std::string_view yaml_key;  // empty: the field name in lower case
  std::size_t offset = 0;
  const Type& (*type)() = nullptr;
  Empty empty = Omit;
  Role role = Role::kKeyed;

  std::string_view Key() const { return key.empty() ? name : key; }
  const Type& FieldType() const { return type(); }
};

// The table of one record, in declaration order.
class RecordInfo {
 public:
  // Plain function pointers keep the per-record code small.
  struct Lifetime {
    void* (*create)();
    void (*destroy)(void*);
  };
  RecordInfo(std::string_view name, Lifetime lifetime, std::initializer_list<Field> fields);
  ~RecordInfo();
  RecordInfo(const RecordInfo&) = delete;
  RecordInfo& operator=(const RecordInfo&) = delete;

  std::string_view Name() const { return name_; }
  std::span<const Field> Fields() const { return fields_; }
  // A keyed field declared without a key gets the field name with its first
  // letter in lower case; Fields() shows the key it uses.
  // The YAML key of field i: its declared YAML key, else its name in lower case.
  std::string_view YamlKey(std::size_t i) const { return yaml_keys_[i]; }
  // The offset of the wire::Extras member, when the record keeps unknown keys.
  std::optional<std::size_t> ExtrasOffset() const { return extras_offset_; }
  // A new record with every field empty.
  std::shared_ptr<void> Zero() const { return std::shared_ptr<void>(lifetime_.create(), lifetime_.destroy); }

  struct Plan;  // flattened views of embedded records (internal/wire/plan.h)
  const Plan& GetPlan() const { return *plan_; }

 private:
  std::string name_;
  Lifetime lifetime_;
  std::vector<Field> fields_;
  std::vector<std::string> derived_keys_;  // fields_ keys view these; never resized
  std::vector<std::string> yaml_keys_;
  std::optional<std::size_t> extras_offset_;
  std::unique_ptr<Plan> plan_;
};

// Builds the type of a declared record (used by TESSOCLI_WIRE_DEFINE).
const Type& MakeRecordType(std::string_view name, RecordInfo::Lifetime lifetime,
                           std::initializer_list<Field> fields);

// Scalar types.
const Type& StringType();
const Type& BoolType();
const Type& Int32Type();
const Type& Int64Type();
const Type& Float64Type();
const Type& Float32Type();
const Type& AnyType();

Type MakeOptionalType(const Type& elem, const OptionalOps* ops);
Type MakeListType(const Type& elem, const ListOps* ops, bool nullable);
Type MakeMapType(const Type& elem, const MapOps* ops, bool nullable);

// The error of a type that is not a wire type, listing those that are.
template <class T>
struct NotAWireType {
  static_assert(sizeof(T) == 0,
                "not a wire type: a record row takes std::string, bool, std::int32_t, std::int64_t, "
                "double, float, wire::Any or a record declared with TESSOCLI_WIRE_RECORD, or one of "
                "them in std::optional, wire::List, std::vector, wire::Map or std::map<std::string, T>");
};

// Specialised below for every supported C++ type.
template <class T>
struct TypeTraits : NotAWireType<T> {};

template <class T>
concept DeclaredRecord = requires(const T* p) {
  { TessocliWireType(p) } -> std::same_as<const Type&>;
};

// Whether TypeTraits<T> (or a declared record) describes T, all the way
// down: a record's table checks its rows' types with it, so that the error
// names the row (see record_table.h). Specialised below beside TypeTraits.
template <class T>
inline constexpr bool kWireType = DeclaredRecord<T>;

// The descriptor of T.
template <class T>
const Type& TypeOf() {
  if constexpr (DeclaredRecord<T>) {
    return TessocliWireType(static_cast<const T*>(nullptr));
  } else {
    return TypeTraits<T>::Get();
  }
}

// A read-only view of a value with its type. A null ptr is an absent value
// (written as null).
struct Ref {
  const void* ptr = nullptr;
  const Type* type = nullptr;
  bool IsNil() const { return ptr == nullptr; }
};

// A writable view of a value with its type.
struct MutRef {
  void* ptr = nullptr;
  const Type* type = nullptr;
  operator Ref() const { return Ref{ptr, type}; }
};

template <class T>
Ref RefOf(const T& value) {
  return Ref{&value, &TypeOf<T>()};
}

// A view of a value that may be absent (a null pointer is written as null).
template <class T>
Ref RefOf(const T* value) {
  return Ref{value, &TypeOf<T>()};
}

template <class T>
MutRef MutRefOf(T& value) {
  return MutRef{&value, &TypeOf<T>()};
}

// ---- specialisations ------------------------------------------------------

template <>
struct TypeTraits<std::string> {
  static const Type& Get() { return StringType(); }
};
template <>
struct TypeTraits<bool> {
  static const Type& Get() { return BoolType(); }
};
template <>
struct TypeTraits<std::int32_t> {
  static const Type& Get() { return Int32Type(); }
};
template <>
struct TypeTraits<std::int64_t> {
  static const Type& Get() { return Int64Type(); }
};
template <>
struct TypeTraits<double> {
  static const Type& Get() { return Float64Type(); }
};
template <>
struct TypeTraits<float> {
  static const Type& Get() { return Float32Type(); }
};
template <>
struct TypeTraits<Any> {
  static const Type& Get() { return AnyType(); }
};
template <>
inline constexpr bool kWireType<std::string> = true;
template <>
inline constexpr bool kWireType<bool> = true;
template <>
inline constexpr bool kWireType<std::int32_t> = true;
template <>
inline constexpr bool kWireType<std::int64_t> = true;
template <>
inline constexpr bool kWireType<double> = true;
template <>
inline constexpr bool kWireType<float> = true;
template <>
inline constexpr bool kWireType<Any> = true;

template <class T>
struct TypeTraits<std::optional<T>> {
  using O = std::optional<T>;
  static constexpr OptionalOps kOps{
      [](const void* p) { return static_cast<const O*>(p)->has_value(); },
      [](const void* p) -> const void* { return &**static_cast<const O*>(p); },
      [](void* p) -> void* {
        auto* o = static_cast<O*>(p);
        if (!o->has_value()) o->emplace();
        return &**o;
      },
      [](void* p) { static_cast<O*>(p)->reset(); },
  };
  static const Type& Get() {
    static const Type type = MakeOptionalType(TypeOf<T>(), &kOps);
    return type;
  }
};

template <class T>
inline constexpr bool kWireType<std::optional<T>> = kWireType<T>;

template <class T>
inline constexpr bool kRecordLike = DeclaredRecord<T>;
template <class T>
inline constexpr bool kRecordLike<std::optional<T>> = DeclaredRecord<T>;

template <class L>
struct ListOpsOf {
  using T = typename L::value_type;
  static constexpr bool kHoldsRaw = std::same_as<L, List<T>> && kRecordLike<T>;

  static constexpr ListOps kOps{
      [](const void* p) { return static_cast<const L*>(p)->size(); },
      [](const void* p, std::size_t i) -> const void* { return &(*static_cast<const L*>(p))[i]; },
      [](const void* p, std::size_t i) -> std::shared_ptr<const void> {
        const L& list = *static_cast<const L*>(p);
        if constexpr (requires { list.Element(i); }) {
          return list.Element(i);
        } else {
          return std::shared_ptr<const void>(std::shared_ptr<const void>(), &list[i]);
        }
      },
      [](const void* p) {
        const L& list = *static_cast<const L*>(p);
        if constexpr (requires { list.Held(); }) {
          return list.Held();
        } else {
          return false;
        }
      },
      kHoldsRaw ? +[](void* p, const Type& elem) -> RawElements* {
        if constexpr (kHoldsRaw) {
          return &static_cast<L*>(p)->HoldRaw(elem);
        } else {
          return nullptr;
        }
      }
                : nullptr,
      [](void* p) -> void* { return &static_cast<L*>(p)->emplace_back(); },
      [](void* p) { static_cast<L*>(p)->clear(); },
      [](const void* p) { return ContainerPresent(*static_cast<const L*>(p)); },
      [](void* p, bool present) { SetContainerPresent(*static_cast<L*>(p), present); },
  };
};

template <class M>
struct MapOpsOf {
  static constexpr MapOps kOps{
      [](const void* p) { return static_cast<const M*>(p)->size(); },
      [](const void* p, void* context, MapOps::Visit visit) {
        for (const auto& [key, value] : *static_cast<const M*>(p)) visit(context, key, &value);
      },
      [](const void* p) -> const std::vector<std::string>* {
        const M& m = *static_cast<const M*>(p);
        if constexpr (requires { m.ReadOrder(); }) {
          return &m.ReadOrder();
        } else {
          return nullptr;
        }
      },
      [](const void* p, const std::string& key) -> const void* {
        const M& m = *static_cast<const M*>(p);
        auto it = m.find(key);
        return it == m.end() ? nullptr : &it->second;
      },
      [](void* p, const std::string& key) -> void* {
        M& m = *static_cast<M*>(p);
        if constexpr (requires { m.ReadSlot(key); }) {
          return &m.ReadSlot(key);
        } else {
          m.erase(key);
          return &m[key];
        }
      },
      [](void* p) { static_cast<M*>(p)->clear(); },
      [](const void* p) { return ContainerPresent(*static_cast<const M*>(p)); },
      [](void* p, bool present) { SetContainerPresent(*static_cast<M*>(p), present); },
  };
};

template <class T>
struct TypeTraits<List<T>> {
  static const Type& Get() {
    static const Type type = MakeListType(TypeOf<T>(), &ListOpsOf<List<T>>::kOps, true);
    return type;
  }
};
template <class T>
struct TypeTraits<std::vector<T>> {
  static const Type& Get() {
    static const Type type = MakeListType(TypeOf<T>(), &ListOpsOf<std::vector<T>>::kOps, false);
    return type;
  }
};
template <class T>
struct TypeTraits<Map<T>> {
  static const Type& Get() {
    static const Type type = MakeMapType(TypeOf<T>(), &MapOpsOf<Map<T>>::kOps, true);
    return type;
  }
};
template <class T>
struct TypeTraits<std::map<std::string, T>> {
  static const Type& Get() {
    static const Type type =
        MakeMapType(TypeOf<T>(), &MapOpsOf<std::map<std::string, T>>::kOps, false);
    return type;
  }
};

template <class T>
inline constexpr bool kWireType<List<T>> = kWireType<T>;
template <class T>
inline constexpr bool kWireType<std::vector<T>> = kWireType<T>;
template <class T>
inline constexpr bool kWireType<Map<T>> = kWireType<T>;
template <class T>
inline constexpr bool kWireType<std::map<std::string, T>> = kWireType<T>;

}  // namespace tessocli::wire
