/*
 * Appends a record's fields to a URL path as query pairs. AddQuery checks the path, reads any
 * query it already has into a key-sorted map, then walks the record's keyed plan so that each
 * field's values replace the pairs of its key. It rebuilds the path as path, "?" and the
 * re-encoded query, then the fragment. ValueText turns each scalar, or each list element, into one
 * text.
 */
#include "internal/wire/query.h"

#include <cctype>
#include <charconv>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "internal/errors/gofmt.h"
#include "internal/wire/compact_text.h"
#include "internal/wire/json.h"
#include "internal/wire/plan.h"
#include "internal/wire/text.h"

namespace tessocli::wire {
namespace {

using Pairs = std::map<std::string, std::vector<std::string>>;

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
    // An absent optional passes nullptr down, which gives the empty text.
    case Kind::kOptional:
      return ValueText(type.optional->has(p) ? type.optional->get(p) : nullptr, *type.elem);
    default: {
      // Other kinds are encoded as a body, dropping its last character; a failed encoding gives
      // the empty text.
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
  // Fields marked Omit are skipped while empty, so any pairs their key already had from the path's
  // query stay.
  if (field.empty == Omit && IsEmpty(p, type)) return;
  std::vector<std::string> values;
  if (type.kind != Kind::kList) {
    values.push_back(ValueText(p, type));
  } else {
    for (std::size_t i = 0; i < type.list->size(p); ++i) {
      values.push_back(ValueText(type.list->at(p, i), *type.elem));
    }
  }
  // Assigning rather than appending is what lets a field override the query's own values; an empty
  // list writes nothing, so the old values stay.
  if (!values.empty()) pairs[std::string(field.Key())] = std::move(values);
}

std::string EncodeQuery(const Pairs& pairs) {
  std::string query;
  // std::map orders keys, so the output is sorted by key and the path's original pair order is
  // lost: {"b":["1"],"a":["x y"]} gives "a=x+y&b=1".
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

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Query unescaping: "+" is a blank; nullopt for a malformed escape.
std::optional<std::string> QueryUnescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] != '%') {
      out += text[i];
    } else if (i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// The reasons a path does not parse as a URL reference.
Status CheckPath(std::string_view path) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(path[i]);
    if (c < 0x20 || c == 0x7F) {
      return Fail(Errorf("parse {}: invalid control character in URL", errors::Quote(path)));
    }
    if (c == '%' && (i + 2 >= path.size() || HexValue(path[i + 1]) < 0 || HexValue(path[i + 2]) < 0)) {
      // Clamps the reported escape to the text that exists, so "a%4" reports "%4".
      auto end = std::min(path.size(), i + 3);
      return Fail(Errorf("parse {}: invalid URL escape {}", errors::Quote(path),
                         errors::Quote(path.substr(i, end - i))));
    }
  }
  return Ok();
}

// The pairs of a query as read; malformed pairs are dropped.
void ReadQuery(std::string_view query, Pairs& pairs) {
  while (!query.empty()) {
    auto amp = query.find('&');
    std::string_view part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    // Empty parts such as those from "&&" are skipped, and any part containing ';' is dropped
    // whole.
    if (part.empty() || part.find(';') != std::string_view::npos) continue;
    auto eq = part.find('=');
    auto key = QueryUnescape(part.substr(0, eq));
    // A key without '=' gets the empty value; a bad escape in either half drops the pair.
    auto value = QueryUnescape(eq == std::string_view::npos ? "" : part.substr(eq + 1));
    if (key && value) pairs[*key].push_back(*value);
  }
}

}  // namespace

std::string QueryEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    // Letters, digits and "-_.~" pass through, a blank becomes '+', and every other byte becomes
    // '%' plus two uppercase hex digits, so "a/b" gives "a%2Fb".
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
  // With no options, or an absent optional, the path comes back unchanged and is not checked.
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
  // The check covers the whole path, fragment included, before it is split.
  if (auto status = CheckPath(path); !status) return Fail(status.error());
  // path [ "?" query ] [ "#" fragment ]
  auto hash = path.find('#');
  // The fragment keeps its '#' and is appended last, after the new query.
  std::string_view fragment = hash == std::string_view::npos ? "" : path.substr(hash);
  std::string_view rest = path.substr(0, hash);
  auto question = rest.find('?');
  Pairs pairs;
  if (question != std::string_view::npos) ReadQuery(rest.substr(question + 1), pairs);
  for (const auto& keyed : type->record->GetPlan().keyed) {
    // Resolve gives nullptr when an absent optional embedding lies on the way; such fields add
    // nothing.
    if (const void* value = Resolve(record, keyed)) AddField(value, *keyed.leaf, pairs);
  }
  // With no '?', question is npos and the whole rest is kept.
  std::string out(rest.substr(0, question));
  std::string query = EncodeQuery(pairs);
  if (!query.empty()) out += "?" + query;
  out += fragment;
  return out;
}

}  // namespace tessocli::wire
