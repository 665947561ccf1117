#pragma once
// The declaration form of a wire record: one row per field, in the record's
// field order, gives both the struct and its table, so that the two cannot
// drift apart. In the header:
//
//   // One job that loads the sample data set into a cluster.
//   TESSOCLI_WIRE_RECORD(SampleDatasetJob,
//       (std::string, ClusterName, Send)
//       (std::string, CompleteDate)
//       (std::string, ID, Send, Key("_id"))
//       (std::string, ReplicaSetName, Yaml("replicaSetName")));
//
// and once, in a .cpp file of the same namespace, the line that builds the
// table of each record (only there are the rows turned into code):
//
//   #include "internal/wire/record_table.h"
//   TESSOCLI_WIRE_DEFINE(SampleDatasetJob);
//
// A row is (type, member, options...), rows follow each other without commas.
// The member is value-initialised (numbers 0, bools false); the struct
// compares with a defaulted ==. Options:
//   Omit          left out when empty (the default)
//   Send          always written
//   Key("key")    JSON and query key; without it the member name with its first
//                 letter in lower case: Name -> "name", GroupID -> "groupID"
//                 (so ID needs Key("id"))
//   Yaml("key")   YAML key; without it the member name in lower case
//   Never         never encoded, but visible to templates
//   Embed         a record (or optional record) embedded flat: its keys stand
//                 at the outer level, the outer field winning a shared key;
//                 templates reach its fields directly and through the member
//   Extras        the wire::Extras member that keeps what the record does not
//                 model
//
// A type containing a comma needs an alias. A member named like its type needs
// the type qualified: (std::optional<tesseracirra::AutoScaling>, AutoScaling).
// Keys hold no backslash or quote. An unknown option, or a member type that is
// not a wire type (type.h lists those), fails the build of the .cpp file that
// defines the table with an error naming the record, the row's member and the
// option or type; a record without its TESSOCLI_WIRE_DEFINE fails to link once
// used.
//
// What a header pays per record is the struct, the rows as one string and a
// list of member pointers in a template that only TESSOCLI_WIRE_DEFINE
// instantiates; the options are read from the string at compile time there.

#include "internal/wire/type.h"

namespace tessocli::wire {

// The type of a record from its rows and member pointers; defined in
// internal/wire/record_table.h.
template <class Record, class... Members>
const Type& RecordTypeOf(const char* name, Members Record::*... members);

}  // namespace tessocli::wire

// `struct Record` in == keeps a member named like the record apart.
#define TESSOCLI_WIRE_RECORD(Record, rows)                                                   \
  struct Record {                                                                           \
    bool operator==(const struct Record&) const = default;                                  \
    TESSOCLI_WIRE_SEQ_(TESSOCLI_WIRE_MEMBER_A_ rows)                                        \
    static constexpr char TessocliWireRows[] = #rows;                                       \
    template <class TessocliSelf>                                                           \
    static const ::tessocli::wire::Type& TessocliWireMake() {                               \
      return ::tessocli::wire::RecordTypeOf<TessocliSelf>(                                  \
          #Record TESSOCLI_WIRE_SEQ_(TESSOCLI_WIRE_POINTER_A_ rows));                       \
    }                                                                                       \
  };                                                                                        \
  const ::tessocli::wire::Type& TessocliWireType(const Record*)

// Builds the table of a record declared with TESSOCLI_WIRE_RECORD in this
// namespace; needs internal/wire/record_table.h.
#define TESSOCLI_WIRE_DEFINE(Record)                                                        \
  const ::tessocli::wire::Type& TessocliWireType(const Record*) {                           \
    return ::tessocli::wire::table::Define<Record>();                                       \
  }                                                                                         \
  static_assert(true)

// ---- internals ----------------------------------------------------------------------------

// Applies a pair of macros A/B to every row of a sequence (a)(b)(c): each
// expands one row and names the other for the next, and the name left after
// the last row is pasted into an empty X_END.
#define TESSOCLI_WIRE_SEQ_(...) TESSOCLI_WIRE_SEQ_END_(__VA_ARGS__)
#define TESSOCLI_WIRE_SEQ_END_(...) __VA_ARGS__##_END

#define TESSOCLI_WIRE_MEMBER_A_(...) TESSOCLI_WIRE_MEMBER_(__VA_ARGS__) TESSOCLI_WIRE_MEMBER_B_
#define TESSOCLI_WIRE_MEMBER_B_(...) TESSOCLI_WIRE_MEMBER_(__VA_ARGS__) TESSOCLI_WIRE_MEMBER_A_
#define TESSOCLI_WIRE_MEMBER_A__END
#define TESSOCLI_WIRE_MEMBER_B__END
#define TESSOCLI_WIRE_MEMBER_(Type, Member, ...) Type Member = {};

#define TESSOCLI_WIRE_POINTER_A_(...) TESSOCLI_WIRE_POINTER_(__VA_ARGS__) TESSOCLI_WIRE_POINTER_B_
#define TESSOCLI_WIRE_POINTER_B_(...) TESSOCLI_WIRE_POINTER_(__VA_ARGS__) TESSOCLI_WIRE_POINTER_A_
#define TESSOCLI_WIRE_POINTER_A__END
#define TESSOCLI_WIRE_POINTER_B__END
#define TESSOCLI_WIRE_POINTER_(Type, Member, ...) , &TessocliSelf::Member
