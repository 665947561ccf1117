#pragma once
// The declaration form of a wire record. In the header, next to the struct:
//
//   struct Link {
//     std::string Rel;
//     std::string Href;
//   };
//   TESSOCLI_WIRE_DECLARE(Link);
//
// and once, in a .cpp file of the same namespace, one line per field in the
// record's field order:
//
//   TESSOCLI_RECORD(Link,
//       TESSOCLI_FIELD(Rel, "rel", Omit),
//       TESSOCLI_FIELD(Href, "href", Omit));
//
// TESSOCLI_FIELD(Member, "key", Omit|Send) is a keyed field; append
// .Yaml("key") for a YAML key of its own (else the member name in lower case).
// TESSOCLI_NEVER(Member) is never encoded but visible to templates.
// TESSOCLI_EMBED(Member) embeds a record (or optional record) flat: its keys
// stand at the outer level, the outer field winning a shared key; templates
// reach its fields directly and through the member's name.
// TESSOCLI_EXTRAS(Member) names the wire::Extras member of a record that keeps
// what it does not model.
//
// A member named like its type needs the type qualified in the struct:
//   std::optional<tesseracirra::AutoScaling> AutoScaling;

#include <cstddef>

#include "internal/wire/type.h"

#define TESSOCLI_FIELD(Member, Key, EmptyRule)                                            \
  ::tessocli::wire::Field {                                                               \
    #Member, Key, {}, offsetof(Self, Member), &::tessocli::wire::TypeOf<decltype(Self::Member)>, \
        ::tessocli::wire::EmptyRule, ::tessocli::wire::Role::kKeyed                        \
  }

#define TESSOCLI_NEVER(Member)                                                             \
  ::tessocli::wire::Field {                                                               \
    #Member, {}, {}, offsetof(Self, Member), &::tessocli::wire::TypeOf<decltype(Self::Member)>, \
        ::tessocli::wire::Omit, ::tessocli::wire::Role::kNever                             \
  }

#define TESSOCLI_EMBED(Member)                                                             \
  ::tessocli::wire::Field {                                                               \
    #Member, {}, {}, offsetof(Self, Member), &::tessocli::wire::TypeOf<decltype(Self::Member)>, \
        ::tessocli::wire::Omit, ::tessocli::wire::Role::kEmbedded                          \
  }

#define TESSOCLI_EXTRAS(Member)                                                          \
  ::tessocli::wire::Field {                                                             \
    #Member, {}, {}, offsetof(Self, Member), nullptr, ::tessocli::wire::Omit,           \
        ::tessocli::wire::Role::kExtras                                                  \
  }

// Defines the table of Record (declared with TESSOCLI_WIRE_DECLARE). offsetof
// on records holding library types is supported by the compiler we build with.
#define TESSOCLI_RECORD(Record, ...)                                                   \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") \
  const ::tessocli::wire::Type& TessocliWireType(const Record*) {                        \
    using Self = Record;                                                                 \
    static const ::tessocli::wire::Type& type =                                          \
        ::tessocli::wire::MakeRecordType(                                               \
            #Record,                                                                    \
            {[] { return static_cast<void*>(new Self()); },                              \
             [](void* p) { delete static_cast<Self*>(p); }},                            \
            {__VA_ARGS__});                                                              \
    return type;                                                                         \
  }                                                                                      \
  _Pragma("GCC diagnostic pop")
