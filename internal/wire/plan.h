#pragma once
// Internal: the flattened views of a record's table, built once with the
// table. Embedded records are expanded in place; a key or name that the outer
// record (or a shallower embedding) already has hides the deeper one.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "internal/wire/type.h"

namespace tessocli::wire {

struct RecordInfo::Plan {
  // A field reached from the record through zero or more embedded fields.
  struct Path {
    std::vector<const Field*> embeddings;  // outermost first
    const Field* leaf = nullptr;
    std::string_view yaml_key;
  };
  std::vector<Path> keyed;  // keyed fields in encoding order
  std::unordered_map<std::string_view, std::size_t> by_key;
  std::unordered_map<std::string_view, std::size_t> by_yaml_key;
  // The first keyed field of each key in utf8::FoldCase form, to find the
  // field of a key that matches one only without regard to case.
  std::unordered_map<std::string, std::size_t> by_folded_key;
  std::vector<Path> named;  // every field templates can name, promoted ones included
  std::unordered_map<std::string_view, std::size_t> by_name;
};

// The address of the value at path inside the record at base; nullptr when
// an absent optional embedding lies on the way.
const void* Resolve(const void* base, const RecordInfo::Plan::Path& path);
// The same for writing: absent optional embeddings are made present.
void* ResolveForWrite(void* base, const RecordInfo::Plan::Path& path);

// The record's Extras, or nullptr when it keeps none.
const Extras* ExtrasOf(const RecordInfo& record, const void* base);
Extras* ExtrasOf(const RecordInfo& record, void* base);

// Whether the value at p counts as empty for a field that is left out when
// empty: "", false, zero, an absent optional, any or an empty list or map.
// A record is never empty.
bool IsEmpty(const void* p, const Type& type);

// Sets the value at p as a JSON or YAML null does: optionals, lists, maps and
// any values become absent; texts, numbers, booleans and records stay.
void SetNull(void* p, const Type& type);

}  // namespace tessocli::wire
