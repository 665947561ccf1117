#pragma once
// The declaration form of a wire record: one row per field, in the record's
// field order, gives both the struct and its table, so the two cannot drift
// apart. In the header:
//
//   // One paging link of a list answer.
//   TESSOCLI_WIRE_RECORD(Link,
//       (std::string, Rel),
//       (std::string, Href, Send),
//       (std::string, ID, Key("_id")),
//       (std::int64_t, ReplicaSetName, Yaml("replicaSetName")));
//
// and once, in a .cpp file of the same namespace, the line that builds the
// tables of the file's records (only there are the rows turned into code):
//
//   TESSOCLI_WIRE_DEFINE(Link, ListOptions);
//
// A row is (type, member, options...). The member is value-initialised
// (numbers 0, bools false); the struct compares with a defaulted ==. Options:
//   Omit           left out when empty (the default); Send: always written
//   Key("key")     JSON and query key; without it the member name with its
//                  first letter in lower case (Name -> "name", GroupID ->
//                  "groupID", ID -> "iD")
//   Yaml("key")    YAML key; without it the member name in lower case
//   Never          never encoded, but visible to templates
//   Embed          a record (or optional record) embedded flat: its keys stand
//                  at the outer level, the outer field winning a shared key;
//                  templates reach its fields directly and through the member
//   Extras         the wire::Extras member that keeps what the record does not
//                  model
//
// A type containing a comma needs an alias. A member named like its type
// needs the type qualified:  (std::optional<tesseracirra::AutoScaling>, AutoScaling)
// A record has at most 64 fields.

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "internal/wire/type.h"

namespace tessocli::wire {

// One option of a row; the names below are what rows write.
struct FieldOption {
  enum class Sets : std::uint8_t { kEmpty, kRole, kKey, kYamlKey };
  Sets sets = Sets::kEmpty;
  Empty empty = Omit;
  Role role = Role::kKeyed;
  std::string_view text;
};

namespace field_option {
inline constexpr FieldOption Omit{FieldOption::Sets::kEmpty, ::tessocli::wire::Omit};
inline constexpr FieldOption Send{FieldOption::Sets::kEmpty, ::tessocli::wire::Send};
inline constexpr FieldOption Never{FieldOption::Sets::kRole, {}, Role::kNever};
inline constexpr FieldOption Embed{FieldOption::Sets::kRole, {}, Role::kEmbedded};
inline constexpr FieldOption Extras{FieldOption::Sets::kRole, {}, Role::kExtras};
constexpr FieldOption Key(std::string_view key) { return {FieldOption::Sets::kKey, {}, {}, key}; }
constexpr FieldOption Yaml(std::string_view key) { return {FieldOption::Sets::kYamlKey, {}, {}, key}; }
}  // namespace field_option

// The field of a row, its options applied in order.
Field MakeField(std::string_view name, std::size_t offset, const Type& (*type)(),
                std::initializer_list<FieldOption> options);

// The descriptor function of a member type; an Extras member has none.
template <class T>
inline constexpr const Type& (*kTypeOf)() = &TypeOf<T>;
template <>
inline constexpr const Type& (*kTypeOf<Extras>)() = nullptr;

// The offset of a member inside a record, measured on an instance (offsetof
// is only conditionally supported on records holding library types).
inline std::size_t OffsetIn(const void* record, const void* member) {
  return static_cast<std::size_t>(static_cast<const char*>(member) - static_cast<const char*>(record));
}

template <class Record>
inline constexpr RecordInfo::Lifetime kLifetimeOf{
    [] { return static_cast<void*>(new Record()); },
    [](void* p) { delete static_cast<Record*>(p); }};

}  // namespace tessocli::wire

// The struct and, as a template instantiated only by TESSOCLI_WIRE_DEFINE, its
// table. `struct Record` in == keeps a member named like the record apart.
#define TESSOCLI_WIRE_RECORD(Record, ...)                                                    \
  struct Record {                                                                           \
    bool operator==(const struct Record&) const = default;                                  \
    TESSOCLI_WIRE_EACH_(TESSOCLI_WIRE_MEMBER_, __VA_ARGS__)                                 \
    template <class TessocliSelf>                                                           \
    static const ::tessocli::wire::Type& TessocliWireMake() {                               \
      TESSOCLI_WIRE_OPTION_NAMES_                                                           \
      const TessocliSelf probe{};                                                           \
      return ::tessocli::wire::MakeRecordType(                                              \
          #Record, ::tessocli::wire::kLifetimeOf<TessocliSelf>,                             \
          {TESSOCLI_WIRE_EACH_(TESSOCLI_WIRE_ENTRY_, __VA_ARGS__)});                        \
    }                                                                                       \
  };                                                                                        \
  const ::tessocli::wire::Type& TessocliWireType(const Record*)

// Builds the tables of the named records, declared with TESSOCLI_WIRE_RECORD in
// this namespace.
#define TESSOCLI_WIRE_DEFINE(...) TESSOCLI_WIRE_EACH_(TESSOCLI_WIRE_TABLE_, __VA_ARGS__) static_assert(true)

// ---- internals of the two forms ---------------------------------------------------------

// Local names win over the record's members and the namespace's names.
#define TESSOCLI_WIRE_OPTION_NAMES_                                                         \
  [[maybe_unused]] constexpr const auto& Omit = ::tessocli::wire::field_option::Omit;       \
  [[maybe_unused]] constexpr const auto& Send = ::tessocli::wire::field_option::Send;       \
  [[maybe_unused]] constexpr const auto& Never = ::tessocli::wire::field_option::Never;     \
  [[maybe_unused]] constexpr const auto& Embed = ::tessocli::wire::field_option::Embed;     \
  [[maybe_unused]] constexpr const auto& Extras = ::tessocli::wire::field_option::Extras;   \
  [[maybe_unused]] constexpr auto* Key = &::tessocli::wire::field_option::Key;              \
  [[maybe_unused]] constexpr auto* Yaml = &::tessocli::wire::field_option::Yaml;

#define TESSOCLI_WIRE_MEMBER_(row) TESSOCLI_WIRE_MEMBER_ROW_ row
#define TESSOCLI_WIRE_MEMBER_ROW_(Type, Member, ...) Type Member{};

#define TESSOCLI_WIRE_ENTRY_(row) TESSOCLI_WIRE_ENTRY_ROW_ row
#define TESSOCLI_WIRE_ENTRY_ROW_(Type, Member, ...)                                         \
  ::tessocli::wire::MakeField(#Member, ::tessocli::wire::OffsetIn(&probe, &probe.Member),   \
                              ::tessocli::wire::kTypeOf<decltype(TessocliSelf::Member)>,    \
                              {__VA_ARGS__}),

#define TESSOCLI_WIRE_TABLE_(Record)                                                        \
  const ::tessocli::wire::Type& TessocliWireType(const Record*) {                           \
    static const ::tessocli::wire::Type& type = Record::TessocliWireMake<Record>();         \
    return type;                                                                            \
  }

// Applies m to every argument, counting them first.
#define TESSOCLI_WIRE_EACH_(m, ...) \
  TESSOCLI_WIRE_CAT_(TESSOCLI_WIRE_EACH_, TESSOCLI_WIRE_COUNT_(__VA_ARGS__))(m, __VA_ARGS__)
#define TESSOCLI_WIRE_CAT_(a, b) TESSOCLI_WIRE_CAT2_(a, b)
#define TESSOCLI_WIRE_CAT2_(a, b) a##b##_
#define TESSOCLI_WIRE_COUNT_(...) TESSOCLI_WIRE_NTH_(__VA_ARGS__, 64, 63, 62, 61, 60, 59, 58, \
    57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, \
    34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, \
    11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define TESSOCLI_WIRE_NTH_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, \
    _16, _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, \
    _34, _35, _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, \
    _52, _53, _54, _55, _56, _57, _58, _59, _60, _61, _62, _63, _64, n, ...) n
#define TESSOCLI_WIRE_EACH_1_(m, a) m(a)
#define TESSOCLI_WIRE_EACH_2_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_1_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_3_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_2_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_4_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_3_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_5_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_4_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_6_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_5_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_7_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_6_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_8_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_7_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_9_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_8_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_10_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_9_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_11_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_10_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_12_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_11_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_13_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_12_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_14_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_13_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_15_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_14_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_16_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_15_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_17_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_16_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_18_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_17_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_19_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_18_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_20_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_19_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_21_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_20_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_22_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_21_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_23_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_22_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_24_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_23_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_25_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_24_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_26_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_25_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_27_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_26_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_28_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_27_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_29_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_28_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_30_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_29_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_31_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_30_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_32_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_31_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_33_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_32_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_34_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_33_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_35_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_34_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_36_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_35_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_37_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_36_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_38_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_37_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_39_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_38_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_40_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_39_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_41_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_40_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_42_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_41_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_43_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_42_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_44_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_43_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_45_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_44_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_46_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_45_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_47_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_46_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_48_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_47_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_49_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_48_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_50_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_49_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_51_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_50_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_52_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_51_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_53_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_52_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_54_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_53_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_55_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_54_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_56_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_55_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_57_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_56_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_58_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_57_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_59_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_58_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_60_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_59_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_61_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_60_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_62_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_61_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_63_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_62_(m, __VA_ARGS__)
#define TESSOCLI_WIRE_EACH_64_(m, a, ...) m(a) TESSOCLI_WIRE_EACH_63_(m, __VA_ARGS__)
