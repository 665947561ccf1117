#include "internal/wire/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "internal/utf8/utf8.h"
#include "internal/wire/compact_text.h"
#include "internal/wire/plan.h"
#include "internal/wire/untyped.h"

namespace tessocli::wire {
namespace {

using Plan = RecordInfo::Plan;

std::string FloatText(char* first, char* last, bool exponent) {
  std::string text(first, last);
  if (exponent) {
    // e-07 is written e-7
    std::size_t n = text.size();
    if (n >= 4 && text[n - 4] == 'e' && text[n - 3] == '-' && text[n - 2] == '0') {
      text.erase(n - 2, 1);
    }
  }
  return text;
}

template <class F>
std::string FormatFloat(F value) {
  F magnitude = std::fabs(value);
  bool exponent = magnitude != 0 && (magnitude < F(1e-6) || magnitude >= F(1e21));
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                              exponent ? std::chars_format::scientific : std::chars_format::fixed);
  return FloatText(buffer, result.ptr, exponent);
}

// Objects nested deeper than this within one untyped value are written from
// a tree of the deeper part, built for the while: writing from the text
// reads each byte once for each object around it, and a real document stays
// well within this.
constexpr int kObjectsWrittenFromText = 16;

class Writer {
 public:
  // Keys of maps and untyped objects are written in ascending order, except
  // in a body within a record that keeps what it does not model: such a
  // document goes back to the server as it was read, so in the order read.
  Writer(bool indent, bool escape_html, bool printed)
      : indent_(indent), escape_html_(escape_html), printed_(printed) {}

  // Hands the text on in pieces as it is made, so that a long output is
  // never held whole: to sink, or nowhere (a dry run) when sink is null.
  void SpillInto(std::ostream* sink) {
    spill_ = true;
    sink_ = sink;
  }

  Status Value(const void* p, const Type& type) {
    if (p == nullptr) {
      out_ += "null";
      return Ok();
    }
    switch (type.kind) {
      case Kind::kString: String(*static_cast<const std::string*>(p)); return Ok();
      case Kind::kBool: out_ += *static_cast<const bool*>(p) ? "true" : "false"; return Ok();
      case Kind::kInt32: Integer(*static_cast<const std::int32_t*>(p)); return Ok();
      case Kind::kInt64: Integer(*static_cast<const std::int64_t*>(p)); return Ok();
      case Kind::kFloat64: return Float(*static_cast<const double*>(p));
      case Kind::kFloat32: return Float(*static_cast<const float*>(p));
      case Kind::kOptional:
        return Value(type.optional->has(p) ? type.optional->get(p) : nullptr, *type.elem);
      case Kind::kList: return List(p, type);
      case Kind::kMap: return Map(p, type);
      case Kind::kAny: {
        if (const std::string* text = static_cast<const Any*>(p)->Text()) {
          // Held text was read within the depth that may be written, so it
          // writes without error: a dry run passes over a long one, which
          // would spill and so be written again anyway.
          if (DryRun() && text->size() >= kSpillSize) {
            passed_over_ = true;
            out_ += "null";
            return Ok();
          }
          std::size_t at = 0;
          return Compact(*text, at, !keep_order_);
        }
        const nlohmann::ordered_json* any = static_cast<const Any*>(p)->Get();
        if (any == nullptr) {
          out_ += "null";
          return Ok();
        }
        return Json(*any, !keep_order_);
      }
      case Kind::kRecord: return Record(p, *type.record);
    }
    return Ok();
  }

  // An untyped value; depth counts its own containers, the outermost being 1.
  template <class J>
  Status Json(const J& value, bool sorted, int depth = 1) {
    if (auto status = WithinDepth(value.is_object() || value.is_array(), depth); !status) return status;
    switch (value.type()) {
      case nlohmann::json::value_t::object: {
        std::vector<typename J::const_iterator> entries;
        entries.reserve(value.size());
        for (auto it = value.cbegin(); it != value.cend(); ++it) entries.push_back(it);
        if (sorted) std::ranges::sort(entries, {}, [](const auto& it) -> const std::string& { return it.key(); });
        Open('{');
        bool first = true;
        for (const auto& it : entries) {
          Key(first, it.key());
          if (auto status = Json(it.value(), sorted, depth + 1); !status) return status;
        }
        Close('}', first);
        return Ok();
      }
      case nlohmann::json::value_t::array: {
        Open('[');
        bool first = true;
        for (const auto& element : value) {
          Element(first);
          if (auto status = Json(element, sorted, depth + 1); !status) return status;
        }
        Close(']', first);
        return Ok();
      }
      case nlohmann::json::value_t::string: String(value.template get_ref<const std::string&>()); break;
      case nlohmann::json::value_t::boolean: out_ += value.template get<bool>() ? "true" : "false"; break;
      case nlohmann::json::value_t::number_integer: Integer(value.template get<std::int64_t>()); break;
      case nlohmann::json::value_t::number_unsigned: Integer(value.template get<std::uint64_t>()); break;
      case nlohmann::json::value_t::number_float: out_ += FormatFloat64(value.template get<double>()); break;
      case nlohmann::json::value_t::binary: out_ += WholeNumberDigits(value).value_or("null"); break;
      default: out_ += "null"; break;
    }
    return Ok();
  }

  // An untyped value held as compact text, written as Json writes the tree
  // the text stands for, without building it; depth as for Json. Writes the
  // value that starts at at, and leaves at where it ends.
  // objects counts the objects around the value.
  Status Compact(std::string_view text, std::size_t& at, bool sorted, int depth = 1, int objects = 0) {
    const char first = text[at];
    if (auto status = WithinDepth(first == '{' || first == '[', depth); !status) return status;
    if (first == '{' && objects == kObjectsWrittenFromText) {
      const std::size_t end = ValueEnd(text, at);
      const std::string_view deeper = text.substr(at, end - at);
      at = end;
      return Json(UntypedFromText(deeper), sorted, depth);
    }
    if (first == '{') return CompactObject(text, at, sorted, depth, objects);
    if (first == '[') return CompactArray(text, at, sorted, depth, objects);
    const std::size_t end = ValueEnd(text, at);
    const std::string_view token = text.substr(at, end - at);
    at = end;
    if (first == '"') {
      CompactString(token.substr(1, token.size() - 2));
    } else if (first == 't' || first == 'f' || first == 'n') {
      out_ += token;
    } else {
      CompactNumber(token);
    }
    return Ok();
  }

  std::string Take() { return std::move(out_); }
  // Whether the text made is not the whole output: some of it has already
  // gone to the sink (or nowhere), or a dry run passed over held text.
  bool Spilled() const { return spilled_ || passed_over_; }

 private:
  // A run that only tells whether the value can be written: spilling, with
  // nowhere to spill to.
  bool DryRun() const { return spill_ && sink_ == nullptr; }

  template <class I>
  void Integer(I value) {
    AppendIntegerText(out_, value);
  }

  template <class F>
  Status Float(F value) {
    if (!std::isfinite(value)) {
      return Fail(Errorf("unsupported value: {}", std::isnan(value) ? "NaN" : (value > 0 ? "+Inf" : "-Inf")));
    }
    out_ += FormatFloat(value);
    return Ok();
  }

  // A container at depth, counting from the untyped value's own as 1.
  static Status WithinDepth(bool container, int depth) {
    if (container && depth > kMaxDepth) {
      return Fail(Errorf("cannot write JSON nested deeper than {} levels", kMaxDepth));
    }
    return Ok();
  }

  Status CompactArray(std::string_view text, std::size_t& at, bool sorted, int depth, int objects) {
    Open('[');
    bool first = true;
    for (++at; text[at] != ']';) {
      Element(first);
      if (auto status = Compact(text, at, sorted, depth + 1, objects); !status) return status;
      if (text[at] == ',') ++at;
    }
    ++at;
    Close(']', first);
    return Ok();
  }

  // A key given twice is written once, at its first place, with its last
  // value, as the tree holds it. The entries are found before any is
  // written, so a value within objects is scanned once for each of them
  // (at most kObjectsWrittenFromText times).
  Status CompactObject(std::string_view text, std::size_t& at, bool sorted, int depth, int objects) {
    struct Entry {
      std::string_view key;  // escaped, without its quotes
      std::string_view value;
      std::size_t place;
    };
    std::vector<Entry> entries;
    for (++at; text[at] != '}';) {
      const std::size_t colon = QuotedEnd(text, at);
      const std::size_t end = ValueEnd(text, colon + 1);
      entries.push_back({text.substr(at + 1, colon - at - 2), text.substr(colon + 1, end - colon - 1), entries.size()});
      at = text[end] == ',' ? end + 1 : end;
    }
    ++at;
    std::ranges::stable_sort(entries, KeyLess, &Entry::key);
    auto kept = entries.begin();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if (kept != entries.begin() && std::prev(kept)->key == it->key) {
        std::prev(kept)->value = it->value;
      } else {
        *kept++ = *it;
      }
    }
    entries.erase(kept, entries.end());
    if (!sorted) std::ranges::sort(entries, {}, &Entry::place);

    Open('{');
    bool first = true;
    for (const Entry& entry : entries) {
      if (entry.key.find('\\') == std::string_view::npos) {
        Key(first, entry.key);
      } else {
        Key(first, Unescaped(entry.key));
      }
      std::size_t from = 0;
      if (auto status = Compact(entry.value, from, sorted, depth + 1, objects + 1); !status) return status;
    }
    Close('}', first);
    return Ok();
  }

  void CompactString(std::string_view escaped) {
    if (escaped.find('\\') == std::string_view::npos) return String(escaped);
    String(Unescaped(escaped));
  }

  // An integer token (also "-0" and one beyond 64 bits) is written as the
  // tree writes the value read from it, which is the token itself; other
  // numbers are written in their shortest form.
  void CompactNumber(std::string_view token) {
    if (IsIntegerToken(token)) {
      out_ += token;
    } else {
      out_ += FormatFloat64(std::strtod(std::string(token).c_str(), nullptr));
    }
  }

  Status List(const void* p, const Type& type) {
    if (!type.list->present(p)) {
      out_ += "null";
      return Ok();
    }
    if (DryRun() && type.list->held(p)) {
      // Elements held as text encode without error, so a dry run need not
      // decode them; its text is then not the output.
      passed_over_ = true;
      out_ += "[]";
      return Ok();
    }
    Open('[');
    bool first = true;
    std::size_t size = type.list->size(p);
    for (std::size_t i = 0; i < size; ++i) {
      Element(first);
      // One element at a time: a list held as text is never decoded whole.
      const std::shared_ptr<const void> element = type.list->element(p, i);
      if (auto status = Value(element.get(), *type.elem); !status) return status;
    }
    Close(']', first);
    return Ok();
  }

  struct MapVisit {
    Writer* writer;
    const Type* elem;
    bool first = true;
    Status status;
    std::set<std::string, std::less<>> written;
    bool skip_written = false;
  };

  static void MapEntry(void* context, const std::string& key, const void* value) {
    auto& v = *static_cast<MapVisit*>(context);
    if (!v.status || (v.skip_written && v.written.contains(key))) return;
    v.writer->Key(v.first, key);
    v.status = v.writer->Value(value, *v.elem);
  }

  Status Map(const void* p, const Type& type) {
    if (!type.map->present(p)) {
      out_ += "null";
      return Ok();
    }
    Open('{');
    MapVisit visit{this, type.elem};
    const std::vector<std::string>* order = keep_order_ ? type.map->read_order(p) : nullptr;
    if (order != nullptr) {
      // The keys read, each once, in their order; those added since follow.
      for (const std::string& key : *order) {
        const void* value = type.map->find(p, key);
        if (value != nullptr && visit.written.insert(key).second) MapEntry(&visit, key, value);
      }
      visit.skip_written = true;
    }
    type.map->each(p, &visit, MapEntry);
    if (!visit.status) return visit.status;
    Close('}', visit.first);
    return Ok();
  }

  Status Record(const void* p, const RecordInfo& record) {
    const Extras* extras = ExtrasOf(record, p);
    const bool outer_order = keep_order_;
    keep_order_ = keep_order_ || (extras != nullptr && !printed_);
    Status status = Fields(p, record, extras);
    keep_order_ = outer_order;
    return status;
  }

  Status Fields(const void* p, const RecordInfo& record, const Extras* extras) {
    Open('{');
    bool first = true;
    for (const Plan::Path& path : record.GetPlan().keyed) {
      const void* value = Resolve(p, path);
      if (value == nullptr) continue;
      const Field& field = *path.leaf;
      const Type& type = field.FieldType();
      if (field.empty == Omit && IsEmpty(value, type) &&
          !(extras != nullptr && extras->WasRead(std::string(field.Key())))) {
        continue;
      }
      Key(first, field.Key());
      if (extras != nullptr && extras->WasNull(std::string(field.Key())) && StillEmpty(value, type)) {
        out_ += "null";  // as read, while nothing filled it since
        continue;
      }
      if (auto status = Value(value, type); !status) return status;
    }
    if (extras != nullptr) {
      for (const std::string& key : extras->UnknownKeys()) {
        Key(first, key);
        // Unknown keys keep their order everywhere.
        if (auto status = Json(*extras->Unknown(key), false); !status) return status;
      }
    }
    Close('}', first);
    return Ok();
  }

  // Whether a field is as a null left it: empty, or a record held in place
  // that nothing has filled (it writes as a new one does).
  static bool StillEmpty(const void* p, const Type& type) {
    if (type.kind != Kind::kRecord) return IsEmpty(p, type);
    const std::shared_ptr<void> zero = type.record->Zero();
    Writer value(false, false, false);
    Writer fresh(false, false, false);
    return value.Value(p, type) && fresh.Value(zero.get(), type) && value.Take() == fresh.Take();
  }

  void Open(char bracket) {
    out_ += bracket;
    ++depth_;
  }

  void Close(char bracket, bool empty) {
    --depth_;
    if (!empty) NewLine();
    out_ += bracket;
  }

  void Element(bool& first) {
    Spill();
    if (!first) out_ += ',';
    first = false;
    NewLine();
  }

  void Key(bool& first, std::string_view key) {
    Element(first);
    String(key);
    out_ += indent_ ? ": " : ":";
  }

  void NewLine() {
    if (!indent_) return;
    out_ += '\n';
    out_.append(2 * depth_, ' ');
  }

  void String(std::string_view text);

  static constexpr std::size_t kSpillSize = 64 * 1024;

  void Spill() {
    if (!spill_ || out_.size() < kSpillSize) return;
    if (sink_ != nullptr) sink_->write(out_.data(), static_cast<std::streamsize>(out_.size()));
    out_.clear();
    spilled_ = true;
  }

  // A long run of a text, appended a piece at a time.
  void Append(std::string_view run) {
    while (run.size() > kSpillSize) {
      out_.append(run.substr(0, kSpillSize));
      Spill();
      run.remove_prefix(kSpillSize);
    }
    out_.append(run);
    Spill();
  }

  bool indent_;
  bool escape_html_;
  bool printed_;
  bool keep_order_ = false;
  int depth_ = 0;
  std::string out_;
  bool spill_ = false;
  bool spilled_ = false;
  bool passed_over_ = false;
  std::ostream* sink_ = nullptr;
};

void Writer::String(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  std::size_t start = 0;
  auto flush = [&](std::size_t end) { Append(text.substr(start, end - start)); };
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      bool html = escape_html_ && (c == '<' || c == '>' || c == '&');
      if (c >= 0x20 && c != '"' && c != '\\' && !html) {
        ++i;
        continue;
      }
      flush(i);
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
          out_ += "\\u00";
          out_ += kHex[c >> 4];
          out_ += kHex[c & 0xF];
      }
      start = ++i;
      continue;
    }
    auto decoded = utf8::Decode(text, i);
    if (!decoded) {
      flush(i);
      out_ += "\\ufffd";
      start = ++i;
      continue;
    }
    const auto [cp, n] = *decoded;
    if (cp == 0x2028 || cp == 0x2029) {
      flush(i);
      out_ += cp == 0x2028 ? "\\u2028" : "\\u2029";
      start = i + n;
    } else if (cp >= 0x80 && cp <= 0x9F) {
      // A C1 control (U+009B alone starts a terminal sequence) is written
      // escaped, as the C0 controls are.
      flush(i);
      out_ += "\\u00";
      out_ += kHex[cp >> 4];
      out_ += kHex[cp & 0xF];
      start = i + n;
    }
    i += n;
  }
  flush(text.size());
  out_ += '"';
}

// Printed output written to out as it is made. A dry run comes first, so
// that nothing is written when the value cannot be encoded; when the whole
// text fitted in one piece, the dry run's text is the output, and a second
// run is needed only for a long one.
Status WriteEncoded(std::ostream& out, Ref value) {
  Writer dry(true, true, true);
  dry.SpillInto(nullptr);
  if (auto status = dry.Value(value.ptr, *value.type); !status) return status;
  if (!dry.Spilled()) {
    out << dry.Take() << '\n';
    return Ok();
  }
  Writer writer(true, true, true);
  writer.SpillInto(&out);
  if (auto status = writer.Value(value.ptr, *value.type); !status) return status;
  out << writer.Take() << '\n';
  return Ok();
}

Result<std::string> Encode(Ref value, bool indent, bool escape_html, bool printed) {
  Writer writer(indent, escape_html, printed);
  if (auto status = writer.Value(value.ptr, *value.type); !status) return Fail(status.error());
  std::string out = writer.Take();
  out += '\n';
  return out;
}

}  // namespace

std::string FormatFloat64(double value) { return FormatFloat(value); }
std::string FormatFloat32(float value) { return FormatFloat(value); }

Result<std::string> EncodeBody(Ref value) { return Encode(value, false, false, false); }

Result<std::string> EncodeOutput(Ref value) { return Encode(value, true, true, true); }

Status WriteOutput(std::ostream& out, Ref value) { return WriteEncoded(out, value); }

Result<nlohmann::ordered_json> ToJSON(Ref value) {
  auto text = Encode(value, false, false, true);
  if (!text) return Fail(text.error());
  return nlohmann::ordered_json::parse(*text);
}

}  // namespace tessocli::wire
