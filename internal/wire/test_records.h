#pragma once
// Small records that exercise what the real wire records do not: embedding,
// kept unknown keys, 32-bit numbers and declared YAML keys.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/type.h"

namespace tessocli::wire::testing {

struct Paging {
  std::int64_t PageNum = 0;
  std::string Name;  // shadowed by the outer record's "name"
  bool operator==(const Paging&) const = default;
};
TESSOCLI_WIRE_DECLARE(Paging);

struct Measures {
  std::string Granularity;
  List<std::int64_t> Points;
  bool operator==(const Measures&) const = default;
};
TESSOCLI_WIRE_DECLARE(Measures);

// Embeds one record in place and one optional record.
struct Outer {
  std::string Name;
  testing::Paging Paging;
  std::optional<testing::Measures> Measures;
  std::string Secret;  // never encoded
  bool operator==(const Outer&) const = default;
};
TESSOCLI_WIRE_DECLARE(Outer);

// Keeps what it does not model.
struct Document {
  std::int64_t Version = 0;
  List<std::string> Tags;
  std::optional<bool> Enabled;
  Extras Rest;
  bool operator==(const Document&) const = default;
};
TESSOCLI_WIRE_DECLARE(Document);

struct Numbers {
  float Ratio = 0;
  std::int32_t Small = 0;
  double Value = 0;
  Any Free;
  bool operator==(const Numbers&) const = default;
};
TESSOCLI_WIRE_DECLARE(Numbers);

struct Described {
  std::string ReplicaSetName;  // YAML key of its own
  std::int64_t Members = 0;    // YAML key: members
  bool operator==(const Described&) const = default;
};
TESSOCLI_WIRE_DECLARE(Described);

}  // namespace tessocli::wire::testing
