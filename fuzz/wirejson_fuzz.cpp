// An answer body decoded into records. What decodes without error must write
// the same text whether its long lists hold their elements as text or decoded,
// and write out and read back to a record that writes the same text (not
// always an equal record: an empty list under an omitted key reads back
// absent).

#include "fuzz/records.h"
#include "fuzz/targets.h"
#include "internal/wire/json.h"

namespace tessocli::fuzz {
namespace {

template <class Record>
void DecodeAnswer(std::string_view input, Record& record) {
  if (!wire::Decode(input, record)) return;
  auto body = wire::EncodeBody(wire::RefOf(record));
  Require(body.has_value(), "a decoded record encodes");
  Require(wire::EncodeOutput(wire::RefOf(record)).has_value(), "a decoded record prints");
  // Comparing decodes every element that a list held as text.
  Record decoded = record;
  Require(decoded == record, "a copy is equal");
  auto decoded_body = wire::EncodeBody(wire::RefOf(decoded));
  Require(decoded_body.has_value() && *decoded_body == *body, "held elements write as decoded ones");
  Record again;
  Require(wire::DecodeWhole(*body, again).has_value(), "an encoded record decodes");
  auto body_again = wire::EncodeBody(wire::RefOf(again));
  Require(body_again.has_value() && *body_again == *body, "an encoded record reads back to the same text");
}

// An untyped value held as the text read writes as the tree it stands for.
void DecodeUntyped(std::string_view input) {
  wire::Any text;
  if (!wire::Decode(input, text)) return;
  wire::Any tree = text;
  tree.Get();
  for (auto encode : {wire::EncodeBody, wire::EncodeOutput}) {
    auto from_text = encode(wire::RefOf(text));
    auto from_tree = encode(wire::RefOf(tree));
    Require(from_text.has_value() == from_tree.has_value() && (!from_text || *from_text == *from_tree),
            "an untyped value writes from its text as from its tree");
  }
}

}  // namespace

void FuzzWireJson(std::string_view input) {
  ForEachRecord([&](auto& record) { DecodeAnswer(input, record); });
  DecodeUntyped(input);
}

}  // namespace tessocli::fuzz
