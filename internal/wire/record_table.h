#pragma once
// Turns the rows of records declared with TESSOCLI_WIRE_RECORD into their
// tables. Only the .cpp files that hold TESSOCLI_WIRE_DEFINE include this.
//
// The rows arrive as the text the declaration wrote, e.g.
//   (std::string, ID, Send, Key("_id")) (std::string, Name)
// and are read at compile time: a misspelt option or key, or a member type
// that is not a wire type, fails the build of the file that defines the
// table. The error of an option or a type names the record, the row's member
// and what is wrong with it, e.g.
//   RecordRowHasAnUnknownOption<SampleDatasetJob, Text<12>{"ClusterName"}, Text<5>{"Sned"}>
//   RecordRowHasAnUnsupportedType<SampleDatasetJob, Text<6>{"Count"}, long unsigned int>

#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "internal/wire/record.h"
#include "internal/wire/type.h"

namespace tessocli::wire::table {

// What a row says besides its type and member.
struct Row {
  std::string_view name;
  std::string_view key;
  std::string_view yaml_key;
  Empty empty = Omit;
  Role role = Role::kKeyed;
};

// The first unknown option of a table's rows, when there is one.
struct UnknownOption {
  std::string_view member;  // the row's member
  std::string_view option;  // empty: none
};

// Never constexpr: a constant evaluation that reaches it fails the build with
// the function's name in the message.
void RecordRowsAreMalformed();

// A text as a template argument, so that the compiler's message shows it.
template <std::size_t N>
struct Text {
  char chars[N]{};
  constexpr explicit Text(std::string_view text) {
    for (std::size_t i = 0; i + 1 < N; ++i) chars[i] = text[i];
  }
};

// Never defined: the build of a table stops at the first use of one, the
// message naming the record, the row's member and the option or type.
template <class Record, Text Member, Text Option>
struct RecordRowHasAnUnknownOption;
template <class Record, Text Member, class MemberType>
struct RecordRowHasAnUnsupportedType;

// Reads row text from left to right.
class RowReader {
 public:
  constexpr explicit RowReader(std::string_view text) : text_(text) {}

  constexpr bool AtEnd() {
    SkipSpaces();
    return at_ == text_.size();
  }

  constexpr Row Next() {
    Expect('(');
    SkipPart();  // the type
    Expect(',');
    Row row{Identifier()};
    while (!Take(')')) {
      Expect(',');
      ApplyOption(row);
    }
    return row;
  }

  // The first option not understood, with its row's member.
  constexpr UnknownOption Unknown() const { return unknown_; }

 private:
  constexpr void SkipSpaces() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }

  constexpr bool Take(char c) {
    SkipSpaces();
    if (at_ == text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  constexpr void Expect(char c) {
    if (!Take(c)) RecordRowsAreMalformed();
  }

  // Everything up to the next comma outside brackets.
  constexpr void SkipPart() {
    int depth = 0;
    for (; at_ < text_.size(); ++at_) {
      char c = text_[at_];
      if (depth == 0 && (c == ',' || c == ')')) return;
      if (c == '(' || c == '<' || c == '[') ++depth;
      if (c == ')' || c == '>' || c == ']') --depth;
    }
  }

  constexpr std::string_view Identifier() {
    SkipSpaces();
    std::size_t start = at_;
    while (at_ < text_.size() && IsWordChar(text_[at_])) ++at_;
    if (at_ == start) RecordRowsAreMalformed();
    return text_.substr(start, at_ - start);
  }

  // ("text"): the text between the quotes, which holds no escapes.
  constexpr std::string_view Quoted() {
    Expect('(');
    Expect('"');
    std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] != '"') {
      if (text_[at_] == '\\') RecordRowsAreMalformed();
      ++at_;
    }
    std::string_view quoted = text_.substr(start, at_ - start);
    Expect('"');
    Expect(')');
    return quoted;
  }

  constexpr void ApplyOption(Row& row) {
    std::string_view option = Identifier();
    if (option == "Omit") {
      row.empty = Omit;
    } else if (option == "Send") {
      row.empty = Send;
    } else if (option == "Never") {
      row.role = Role::kNever;
    } else if (option == "Embed") {
      row.role = Role::kEmbedded;
    } else if (option == "Extras") {
      row.role = Role::kExtras;
    } else if (option == "Key") {
      row.key = Quoted();
    } else if (option == "Yaml") {
      row.yaml_key = Quoted();
    } else {
      if (unknown_.option.empty()) unknown_ = {row.name, option};
      SkipPart();  // its argument, if any
    }
  }

  static constexpr bool IsWordChar(char c) {
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  }

  std::string_view text_;
  std::size_t at_ = 0;
  UnknownOption unknown_;
};

template <std::size_t N>
struct Rows {
  std::array<Row, N> rows{};
  UnknownOption unknown;
};

template <std::size_t N>
constexpr Rows<N> ReadRows(std::string_view text) {
  Rows<N> read;
  RowReader reader(text);
  for (Row& row : read.rows) row = reader.Next();
  if (!reader.AtEnd()) RecordRowsAreMalformed();
  read.unknown = reader.Unknown();
  return read;
}

// The rows of Record, read once.
template <class Record, std::size_t N>
inline constexpr Rows<N> kRowsOf = ReadRows<N>(Record::TessocliWireRows);

// A member type a row may have: a wire type, or the Extras of the record.
template <class T>
inline constexpr bool kRowType = kWireType<T> || std::same_as<T, Extras>;

// Stops the build at a member type that is not a wire type: row I of N.
template <class Record, std::size_t N, std::size_t I, class Member>
constexpr void CheckRowType() {
  if constexpr (!kRowType<Member>) {
    constexpr std::string_view member = kRowsOf<Record, N>.rows[I].name;
    (void)sizeof(RecordRowHasAnUnsupportedType<Record, Text<member.size() + 1>(member), Member>);
    (void)sizeof(NotAWireType<Member>);  // the types a row takes
  }
}
template <class Record, class... Members, std::size_t... I>
constexpr void CheckRowTypes(std::index_sequence<I...>) {
  (CheckRowType<Record, sizeof...(Members), I, Members>(), ...);
}

// Stops the build at an unknown option, or at a member type that is not a
// wire type (Members in row order); true otherwise. Evaluated as a constant,
// so that its error comes before any other the rows cause.
template <class Record, class... Members>
constexpr bool CheckRows() {
  constexpr UnknownOption unknown = kRowsOf<Record, sizeof...(Members)>.unknown;
  if constexpr (!unknown.option.empty()) {
    (void)sizeof(RecordRowHasAnUnknownOption<Record, Text<unknown.member.size() + 1>(unknown.member),
                                             Text<unknown.option.size() + 1>(unknown.option)>);
  }
  if constexpr (!(kRowType<Members> && ...)) CheckRowTypes<Record, Members...>(std::index_sequence_for<Members...>{});
  return true;
}

// The descriptor function of a member type; an Extras member has none.
template <class T>
inline constexpr const Type& (*kTypeOf)() = &TypeOf<T>;
template <>
inline constexpr const Type& (*kTypeOf<Extras>)() = nullptr;

template <class Record>
inline constexpr RecordInfo::Lifetime kLifetimeOf{
    [] { return static_cast<void*>(new Record()); },
    [](void* p) { delete static_cast<Record*>(p); }};

// The offset of a member, measured on an instance (offsetof is only
// conditionally supported on records that hold library types).
inline std::size_t OffsetIn(const void* record, const void* member) {
  return static_cast<std::size_t>(static_cast<const char*>(member) -
                                  static_cast<const char*>(record));
}

inline Field FieldOf(const Row& row, std::size_t offset, const Type& (*type)()) {
  return Field{row.name, row.key, row.yaml_key, offset, type, row.empty, row.role};
}

// The table of Record, built on first use.
template <class Record>
const Type& Define() {
  static const Type& type = Record::template TessocliWireMake<Record>();
  return type;
}

}  // namespace tessocli::wire::table

namespace tessocli::wire {

template <class Record, class... Members>
const Type& RecordTypeOf(const char* name, Members Record::*... members) {
  static_assert(table::CheckRows<Record, Members...>());
  constexpr const auto& rows = table::kRowsOf<Record, sizeof...(Members)>.rows;
  const Record probe{};
  std::size_t i = 0;
  return MakeRecordType(
      name, table::kLifetimeOf<Record>,
      {table::FieldOf(rows[i++], table::OffsetIn(&probe, &(probe.*members)), table::kTypeOf<Members>)...});
}

}  // namespace tessocli::wire
