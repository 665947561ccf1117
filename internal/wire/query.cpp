#include "internal/wire/query.h"

#include <cctype>
#include <charconv>
#include <map>
#include <vector>

#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>

#include "internal/errors/gofmt.h"
#include "internal/wire/json.h"
#include "internal/wire/plan.h"
#include "internal/wire/text.h"

namespace tessocli::wire {
namespace {

using Pairs = std::map<std::string, std::vector<std::string>>;

bool IsEmptyValue(const void* p, const Type& type) {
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

template <class I>
std::string IntegerText(I value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The text of one scalar value; an absent optional value is the empty text.
std::string ValueText(const void* p, const Type& type) {
  if (p == nullptr) return "";
  switch (type.kind) {
    case Kind::kString: return *static_cast<const std::string*>(p);
    case Kind::kBool: return *static_cast<const bool*>(p) ? "true" : "false";
    case Kind::kInt32: return IntegerText(*static_cast<const std::int32_t*>(p));
    case Kind::kInt64: return IntegerText(*static_cast<const std::int64_t*>(p));
    case Kind::kFloat64: return FormatNumberText(*static_cast<const double*>(p));
    case Kind::kFloat32: return FormatNumberText(*static_cast<const float*>(p));
    case Kind::kOptional:
      return ValueText(type.optional->has(p) ? type.optional->get(p) : nullptr, *type.elem);
    default: {
      auto body = EncodeBody(Ref{p, &type});
      if (!body) return "";
      body->pop_back();
      return *body;
    }
  }
}

// A field's pairs replace those of its key; a list without elements gives none.
void AddField(const void* p, const Field& field, Pairs& pairs) {
  const Type& type = field.FieldType();
  if (field.empty == Omit && IsEmptyValue(p, type)) return;
  std::vector<std::string> values;
  if (type.kind != Kind::kList) {
    values.push_back(ValueText(p, type));
  } else {
    for (std::size_t i = 0; i < type.list->size(p); ++i) {
      values.push_back(ValueText(type.list->at(p, i), *type.elem));
    }
  }
  if (!values.empty()) pairs[std::string(field.Key())] = std::move(values);
}

std::string EncodeQuery(const Pairs& pairs) {
  std::string query;
  for (const auto& [key, values] : pairs) {
    for (const std::string& value : values) {
      if (!query.empty()) query += '&';
      query += QueryEscape(key);
      query += '=';
      query += QueryEscape(value);
    }
  }
  return query;
}

}  // namespace

std::string QueryEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

Result<std::string> AddQuery(std::string_view path, Ref options) {
  if (options.IsNil()) return std::string(path);
  const Type* type = options.type;
  const void* record = options.ptr;
  if (type->kind == Kind::kOptional) {
    if (!type->optional->has(record)) return std::string(path);
    record = type->optional->get(record);
    type = type->elem;
  }
  if (type->kind != Kind::kRecord) {
    return Fail(Errorf("query options must be a record, not {}", type->name));
  }
  auto parsed = boost::urls::parse_uri_reference(path);
  if (!parsed) {
    return Fail(Errorf("parse {}: {}", gofmt::Quote(path), parsed.error().message()));
  }
  boost::urls::url url(*parsed);
  Pairs pairs;
  for (const auto& param : url.params()) {
    pairs[std::string(param.key)].push_back(param.has_value ? std::string(param.value) : "");
  }
  for (const auto& keyed : type->record->GetPlan().keyed) {
    if (const void* value = Resolve(record, keyed)) AddField(value, *keyed.leaf, pairs);
  }
  std::string query = EncodeQuery(pairs);
  if (query.empty()) {
    url.remove_query();
  } else {
    url.set_encoded_query(query);
  }
  return std::string(url.buffer());
}

}  // namespace tessocli::wire
