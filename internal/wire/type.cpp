/*
 * Builds the runtime type descriptors and, for each declared record, its field table and a
 * flattened plan. The RecordInfo constructor fills in derived JSON keys and YAML keys. It then
 * walks the fields with Collect, descending into embedded records, and keeps one field per name
 * with Dedupe. The result is a list of keyed paths indexed by JSON key, YAML key and folded key,
 * and a list of named paths indexed by field name. Resolve and ResolveForWrite follow such a path
 * from a record's address through its embeddings to the leaf field. Scalar descriptors are
 * function-local statics, and container descriptors are built from the type-erased ops passed in.
 */
#include "internal/wire/type.h"

#include <algorithm>
#include <cctype>

#include "internal/utf8/case.h"
#include "internal/wire/plan.h"

namespace tessocli::wire {
namespace {

using Plan = RecordInfo::Plan;

// The record that an embedded field expands into: the field's own record type, or the element of
// an optional record. Any other type gives nullptr, and Collect then skips the expansion.
const RecordInfo* EmbeddedRecord(const Field& field) {
  const Type& type = field.FieldType();
  if (type.kind == Kind::kRecord) return type.record;
  if (type.kind == Kind::kOptional && type.elem->kind == Kind::kRecord) return type.elem->record;
  return nullptr;
}

// A field reachable from the outer record, with the number of embeddings above it; depth 0 is a
// field of the record itself.
struct Candidate {
  Plan::Path path;
  std::size_t depth;
};

// Collects keyed fields and template names of a record, embedded ones expanded.
void Collect(const RecordInfo& record, std::vector<const Field*>& chain,
             std::vector<Candidate>& keyed, std::vector<Candidate>& named) {
  // Every field except extras becomes a named candidate, including embedded and never-encoded
  // ones; only keyed fields also become keyed candidates. An embedded field's inner fields follow
  // it at once, so candidates come out depth-first in declaration order.
  for (std::size_t i = 0; i < record.Fields().size(); ++i) {
    const Field& field = record.Fields()[i];
    if (field.role == Role::kExtras) continue;
    // The path holds the embeddings above the field and the YAML key given by the record that
    // declares the field.
    Plan::Path path{chain, &field, record.YamlKey(i)};
    named.push_back({path, chain.size()});
    if (field.role == Role::kKeyed) keyed.push_back({path, chain.size()});
    if (field.role == Role::kEmbedded) {
      const RecordInfo* inner = EmbeddedRecord(field);
      if (inner == nullptr) continue;
      // The embedding is pushed for the recursion and popped afterwards, so later sibling fields
      // carry only their own embeddings.
      chain.push_back(&field);
      Collect(*inner, chain, keyed, named);
      chain.pop_back();
    }
  }
}

// Keeps, for every name, the shallowest candidate (the first among equals), in order.
template <class KeyOf>
void Dedupe(const std::vector<Candidate>& all, KeyOf key_of, std::vector<Plan::Path>& out,
            std::unordered_map<std::string_view, std::size_t>& index) {
  // First pass: for each key, the index of the shallowest candidate. try_emplace keeps the
  // earliest one, and a later one replaces it only when strictly shallower, so ties go to
  // declaration order. For example, key k seen at depth 1 and then again at depth 0 resolves to
  // the depth 0 one.
  std::unordered_map<std::string_view, std::size_t> best;
  for (std::size_t i = 0; i < all.size(); ++i) {
    auto [it, fresh] = best.try_emplace(key_of(all[i].path), i);
    if (!fresh && all[i].depth < all[it->second].depth) it->second = i;
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    std::string_view key = key_of(all[i].path);
    // Second pass emits the winners in candidate order, each exactly once; index maps each key to
    // the winner's position in out.
    if (best[key] != i) continue;
    index.emplace(key, out.size());
    out.push_back(all[i].path);
  }
}

// Passes through unsigned char because std::tolower takes only values representable as unsigned
// char, or EOF.
char LowerChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), LowerChar);
  return lower;
}

// Only the first byte is lowered: ReplicaSetName becomes replicaSetName, whereas Lower gives
// replicasetname.
std::string LowerFirst(std::string_view text) {
  std::string key(text);
  if (!key.empty()) key[0] = LowerChar(key[0]);
  return key;
}

Type Scalar(Kind kind, std::string name) {
  Type type{kind, std::move(name)};
  return type;
}

}  // namespace

RecordInfo::RecordInfo(std::string_view name, Lifetime lifetime,
                       std::initializer_list<Field> fields)
    : name_(name), lifetime_(lifetime), fields_(fields), derived_keys_(fields_.size()) {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    Field& field = fields_[i];
    // If several fields have the extras role, the offset of the last one is kept.
    if (field.role == Role::kExtras) extras_offset_ = field.offset;
    // A keyed field without a key gets its name with the first letter lowered (PageNum becomes
    // pageNum), and its key then views that stored string.
    if (field.role == Role::kKeyed && field.key.empty()) {
      derived_keys_[i] = LowerFirst(field.name);
      field.key = derived_keys_[i];
    }
    // Every field, whatever its role, gets a YAML key, so yaml_keys_ stays index-aligned with
    // fields_; Members becomes members unless a YAML key is declared.
    yaml_keys_.push_back(field.yaml_key.empty() ? Lower(field.name) : std::string(field.yaml_key));
  }
  plan_ = std::make_unique<Plan>();
  std::vector<const Field*> chain;
  std::vector<Candidate> keyed;
  std::vector<Candidate> named;
  // The plan is built only after every key is set, because Collect and Dedupe read the keys.
  Collect(*this, chain, keyed, named);
  // Keyed fields are deduplicated by JSON key, and named fields (below) by field name, each with
  // its own winners.
  Dedupe(keyed, [](const Plan::Path& p) { return p.leaf->Key(); }, plan_->keyed, plan_->by_key);
  for (std::size_t i = 0; i < plan_->keyed.size(); ++i) {
    plan_->by_yaml_key.emplace(plan_->keyed[i].yaml_key, i);
    // emplace keeps an existing entry, so when two winners share a YAML key or fold to the same
    // text, the earlier one in plan order keeps the index.
    plan_->by_folded_key.emplace(utf8::FoldCase(plan_->keyed[i].leaf->Key()), i);
  }
  Dedupe(named, [](const Plan::Path& p) { return p.leaf->name; }, plan_->named, plan_->by_name);
}

RecordInfo::~RecordInfo() = default;

const Type& MakeRecordType(std::string_view name, RecordInfo::Lifetime lifetime,
                           std::initializer_list<Field> fields) {
  // Record tables live as long as the program.
  auto* type = new Type{Kind::kRecord, std::string(name)};
  type->record = new RecordInfo(name, lifetime, fields);
  return *type;
}

// Each scalar descriptor is built on the first call and then returned at the same address every
// time.
const Type& StringType() {
  static const Type type = Scalar(Kind::kString, "string");
  return type;
}
const Type& BoolType() {
  static const Type type = Scalar(Kind::kBool, "bool");
  return type;
}
const Type& Int32Type() {
  static const Type type = Scalar(Kind::kInt32, "int32");
  return type;
}
const Type& Int64Type() {
  static const Type type = Scalar(Kind::kInt64, "int64");
  return type;
}
const Type& Float64Type() {
  static const Type type = Scalar(Kind::kFloat64, "float64");
  return type;
}
const Type& Float32Type() {
  static const Type type = Scalar(Kind::kFloat32, "float32");
  return type;
}
const Type& AnyType() {
  static const Type type = Scalar(Kind::kAny, "interface {}");
  return type;
}

// The name prefixes the element's name, as in *string, []int64 or map[string]bool; only elem's
// address is kept, so elem must outlive the result.
Type MakeOptionalType(const Type& elem, const OptionalOps* ops) {
  Type type{Kind::kOptional, "*" + elem.name};
  type.elem = &elem;
  type.optional = ops;
  return type;
}

Type MakeListType(const Type& elem, const ListOps* ops, bool nullable) {
  Type type{Kind::kList, "[]" + elem.name};
  type.elem = &elem;
  type.list = ops;
  type.nullable = nullable;
  return type;
}

Type MakeMapType(const Type& elem, const MapOps* ops, bool nullable) {
  Type type{Kind::kMap, "map[string]" + elem.name};
  type.elem = &elem;
  type.map = ops;
  type.nullable = nullable;
  return type;
}

// Adds each embedding's offset in turn, stepping into the held value of an optional embedding. An
// absent optional yields nullptr, so the leaf reads as missing instead of being reached through an
// empty optional.
const void* Resolve(const void* base, const Plan::Path& path) {
  const char* at = static_cast<const char*>(base);
  for (const Field* embedding : path.embeddings) {
    const void* member = at + embedding->offset;
    const Type& type = embedding->FieldType();
    if (type.kind == Kind::kOptional) {
      if (!type.optional->has(member)) return nullptr;
      member = type.optional->get(member);
    }
    at = static_cast<const char*>(member);
  }
  return at + path.leaf->offset;
}

// Unlike Resolve, this emplaces every absent optional embedding on the way, so writing one
// embedded key makes that whole embedded record present with default fields.
void* ResolveForWrite(void* base, const Plan::Path& path) {
  char* at = static_cast<char*>(base);
  for (const Field* embedding : path.embeddings) {
    void* member = at + embedding->offset;
    const Type& type = embedding->FieldType();
    if (type.kind == Kind::kOptional) member = type.optional->emplace(member);
    at = static_cast<char*>(member);
  }
  return at + path.leaf->offset;
}

// nullptr when the record declares no extras field; otherwise the Extras member at the recorded
// offset.
const Extras* ExtrasOf(const RecordInfo& record, const void* base) {
  auto offset = record.ExtrasOffset();
  if (!offset) return nullptr;
  return reinterpret_cast<const Extras*>(static_cast<const char*>(base) + *offset);
}

Extras* ExtrasOf(const RecordInfo& record, void* base) {
  auto offset = record.ExtrasOffset();
  if (!offset) return nullptr;
  return reinterpret_cast<Extras*>(static_cast<char*>(base) + *offset);
}

// The emptiness behind an Omit rule: empty text, false, zero numbers, absent optionals and Any,
// and lists or maps of size zero whether absent or present. A record is never empty.
bool IsEmpty(const void* p, const Type& type) {
  switch (type.kind) {
    case Kind::kString: return static_cast<const std::string*>(p)->empty();
    case Kind::kBool: return !*static_cast<const bool*>(p);
    case Kind::kInt32: return *static_cast<const std::int32_t*>(p) == 0;
    case Kind::kInt64: return *static_cast<const std::int64_t*>(p) == 0;
    case Kind::kFloat64: return *static_cast<const double*>(p) == 0;
    case Kind::kFloat32: return *static_cast<const float*>(p) == 0;
    case Kind::kOptional: return !type.optional->has(p);
    case Kind::kList: return type.list->size(p) == 0;
    case Kind::kMap: return type.map->size(p) == 0;
    case Kind::kAny: return !static_cast<const Any*>(p)->Present();
    case Kind::kRecord: return false;
  }
  return false;
}

// Makes a value absent: optionals and Any reset, and lists and maps turn absent, which also clears
// them. Scalars and records are left unchanged.
void SetNull(void* p, const Type& type) {
  switch (type.kind) {
    case Kind::kOptional: type.optional->reset(p); return;
    case Kind::kList: type.list->set_present(p, false); return;
    case Kind::kMap: type.map->set_present(p, false); return;
    case Kind::kAny: static_cast<Any*>(p)->Reset(); return;
    default: return;
  }
}

}  // namespace tessocli::wire
