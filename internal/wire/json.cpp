#include "internal/wire/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <ostream>
#include <set>
#include <unordered_map>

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

// JSON text, made as a value is walked (see Walk).
class TextOut {
 public:
  TextOut(bool indent, bool escape_html) : indent_(indent), escape_html_(escape_html) {}

  // Hands the text on in pieces as it is made, so that a long output is
  // never held whole: to sink, or nowhere (a dry run) when sink is null.
  void SpillInto(std::ostream* sink) {
    spill_ = true;
    sink_ = sink;
  }

  void Null() { out_ += "null"; }
  void Bool(bool value) { out_ += value ? "true" : "false"; }
  template <class I>
  void Integer(I value) {
    AppendIntegerText(out_, value);
  }
  template <class F>
  void Float(F value) {
    out_ += FormatFloat(value);
  }
  // A number token of held text: an integer token (also "-0" and one beyond
  // 64 bits) is written as the tree writes the value read from it, which is
  // the token itself; other numbers are written in their shortest form.
  void Number(std::string_view token) {
    if (IsIntegerToken(token)) {
      out_ += token;
    } else {
      out_ += FormatFloat64(std::strtod(std::string(token).c_str(), nullptr));
    }
  }
  void WholeNumber(std::string_view digits) { out_ += digits; }
  void String(std::string_view text);

  void Open(char bracket, std::size_t /*size*/) {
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

  // The walk has written each key of an object once, but for keys that may
  // repeat ones before them: the text keeps those as they come.
  void Key(bool& first, std::string_view key, bool /*may_repeat*/ = false) {
    Element(first);
    String(key);
    out_ += indent_ ? ": " : ":";
  }

  // Whether held text of size bytes, which is known to write without error,
  // is passed over, stand_in written in its place: a dry run passes over a
  // long one, which would spill and so be written again anyway.
  bool PassesOver(std::size_t size, std::string_view stand_in) {
    if (!DryRun() || size < kSpillSize) return false;
    passed_over_ = true;
    out_ += stand_in;
    return true;
  }

  std::string Take() { return std::move(out_); }
  // Whether the text made is not the whole output: some of it has already
  // gone to the sink (or nowhere), or a dry run passed over held text.
  bool Spilled() const { return spilled_ || passed_over_; }

 private:
  // A run that only tells whether the value can be written: spilling, with
  // nowhere to spill to.
  bool DryRun() const { return spill_ && sink_ == nullptr; }

  void NewLine() {
    if (!indent_) return;
    out_ += '\n';
    out_.append(2 * depth_, ' ');
  }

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
  int depth_ = 0;
  std::string out_;
  bool spill_ = false;
  bool spilled_ = false;
  bool passed_over_ = false;
  std::ostream* sink_ = nullptr;
};

void TextOut::String(std::string_view text) {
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

// The generic value that the printed JSON text reads back as without a
// schema, built as the value is walked (see Walk) in place of writing the
// text and reading it again: every number a 64-bit floating-point value (a
// zero without its sign, as its text "-0" reads back as the integer 0; a
// 32-bit one as its own shortest text reads), each byte of a text that is not
// UTF-8 as U+FFFD, a key given twice once, at its first place, with its last
// value.
class TreeOut {
 public:
  using Json = nlohmann::ordered_json;

  void Null() { Put(nullptr); }
  void Bool(bool value) { Put(value); }
  template <class I>
  void Integer(I value) {
    Put(static_cast<double>(value));
  }
  void Float(double value) { Put(value == 0 ? 0.0 : value); }
  void Float(float value) { Number(FormatFloat(value)); }
  void Number(std::string_view token) { Float(std::strtod(std::string(token).c_str(), nullptr)); }
  void WholeNumber(std::string_view digits) { Number(digits); }
  void String(std::string_view text) { Put(ValidText(text)); }

  void Open(char bracket, std::size_t size) {
    if (open_ == frames_.size()) frames_.emplace_back();
    Frame& frame = frames_[open_++];
    frame.object = bracket == '{';
    frame.may_repeat = false;
    if (frame.object) {
      frame.entries.reserve(size);
    } else {
      frame.elements.reserve(size);
    }
  }

  void Close(char /*bracket*/, bool /*empty*/) {
    Frame& frame = frames_[open_ - 1];
    Json value = frame.object ? TakeObject(frame) : TakeArray(frame);
    --open_;
    Put(std::move(value));
  }

  void Element(bool& first) { first = false; }

  void Key(bool& first, std::string_view key, bool may_repeat = false) {
    first = false;
    Frame& frame = frames_[open_ - 1];
    frame.key = ValidText(key);
    // A key of bytes that are not UTF-8 may now equal another.
    frame.may_repeat = frame.may_repeat || may_repeat || frame.key != key;
  }

  bool PassesOver(std::size_t /*size*/, std::string_view /*stand_in*/) { return false; }

  Json Take() { return std::move(root_); }

 private:
  // An array or object being filled. Its entries wait here until it closes,
  // then move into room of their exact number; the frames are kept for the
  // next container at their depth.
  struct Frame {
    bool object = false;
    bool may_repeat = false;
    std::string key;  // objects: the key of the next value
    std::vector<std::pair<std::string, Json>> entries;
    std::vector<Json> elements;
  };

  static std::string ValidText(std::string_view text) {
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (std::ranges::all_of(text, ascii)) return std::string(text);
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
      const auto [rune, size] = utf8::DecodeRune(text, i);
      if (rune == utf8::kReplacement && size == 1) {
        utf8::AppendRune(valid, rune);
      } else {
        valid.append(text.substr(i, size));
      }
      i += size;
    }
    return valid;
  }

  void Put(Json value) {
    if (open_ == 0) {
      root_ = std::move(value);
      return;
    }
    Frame& frame = frames_[open_ - 1];
    if (frame.object) {
      frame.entries.emplace_back(std::move(frame.key), std::move(value));
    } else {
      frame.elements.push_back(std::move(value));
    }
  }

  static Json TakeObject(Frame& frame) {
    if (frame.may_repeat) KeepLastOfEachKey(frame.entries);
    Json object = Json::object();
    auto& entries = object.get_ref<Json::object_t&>();
    entries.Container::reserve(frame.entries.size());
    for (auto& [key, value] : frame.entries) entries.Container::emplace_back(std::move(key), std::move(value));
    frame.entries.clear();
    return object;
  }

  static Json TakeArray(Frame& frame) {
    Json array = Json::array();
    auto& elements = array.get_ref<Json::array_t&>();
    elements.reserve(frame.elements.size());
    std::ranges::move(frame.elements, std::back_inserter(elements));
    frame.elements.clear();
    return array;
  }

  static void KeepLastOfEachKey(std::vector<std::pair<std::string, Json>>& entries) {
    std::unordered_map<std::string, std::size_t> places;
    std::vector<std::pair<std::string, Json>> kept;
    for (auto& entry : entries) {
      auto [at, added] = places.try_emplace(entry.first, kept.size());
      if (added) {
        kept.push_back(std::move(entry));
      } else {
        kept[at->second].second = std::move(entry.second);
      }
    }
    entries = std::move(kept);
  }

  std::vector<Frame> frames_;
  std::size_t open_ = 0;  // the frames in use, outermost first
  Json root_;
};

// Walks a value as its JSON text stands for it, handing each part to out
// (TextOut or TreeOut).
template <class Out>
class Walk {
 public:
  // Keys of maps and untyped objects are walked in ascending order, except
  // in a body within a record that keeps what it does not model: such a
  // document goes back to the server as it was read, so in the order read.
  Walk(Out& out, bool printed) : out_(out), printed_(printed) {}

  Status Value(const void* p, const Type& type) {
    if (p == nullptr) {
      out_.Null();
      return Ok();
    }
    switch (type.kind) {
      case Kind::kString: out_.String(*static_cast<const std::string*>(p)); return Ok();
      case Kind::kBool: out_.Bool(*static_cast<const bool*>(p)); return Ok();
      case Kind::kInt32: out_.Integer(*static_cast<const std::int32_t*>(p)); return Ok();
      case Kind::kInt64: out_.Integer(*static_cast<const std::int64_t*>(p)); return Ok();
      case Kind::kFloat64: return Float(*static_cast<const double*>(p));
      case Kind::kFloat32: return Float(*static_cast<const float*>(p));
      case Kind::kOptional:
        return Value(type.optional->has(p) ? type.optional->get(p) : nullptr, *type.elem);
      case Kind::kList: return List(p, type);
      case Kind::kMap: return Map(p, type);
      case Kind::kAny: {
        if (const std::string* text = static_cast<const Any*>(p)->Text()) {
          // Held text was read within the depth that may be written, so it
          // writes without error.
          if (out_.PassesOver(text->size(), "null")) return Ok();
          std::size_t at = 0;
          return Compact(*text, at, !keep_order_);
        }
        const nlohmann::ordered_json* any = static_cast<const Any*>(p)->Get();
        if (any == nullptr) {
          out_.Null();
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
        out_.Open('{', entries.size());
        bool first = true;
        for (const auto& it : entries) {
          out_.Key(first, it.key());
          if (auto status = Json(it.value(), sorted, depth + 1); !status) return status;
        }
        out_.Close('}', first);
        return Ok();
      }
      case nlohmann::json::value_t::array: {
        out_.Open('[', value.size());
        bool first = true;
        for (const auto& element : value) {
          out_.Element(first);
          if (auto status = Json(element, sorted, depth + 1); !status) return status;
        }
        out_.Close(']', first);
        return Ok();
      }
      case nlohmann::json::value_t::string: out_.String(value.template get_ref<const std::string&>()); break;
      case nlohmann::json::value_t::boolean: out_.Bool(value.template get<bool>()); break;
      case nlohmann::json::value_t::number_integer: out_.Integer(value.template get<std::int64_t>()); break;
      case nlohmann::json::value_t::number_unsigned: out_.Integer(value.template get<std::uint64_t>()); break;
      case nlohmann::json::value_t::number_float: out_.Float(value.template get<double>()); break;
      case nlohmann::json::value_t::binary:
        if (auto digits = WholeNumberDigits(value)) {
          out_.WholeNumber(*digits);
        } else {
          out_.Null();
        }
        break;
      default: out_.Null(); break;
    }
    return Ok();
  }

  // An untyped value held as compact text, walked as Json walks the tree
  // the text stands for, without building it; depth as for Json. Walks the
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
    } else if (first == 't' || first == 'f') {
      out_.Bool(first == 't');
    } else if (first == 'n') {
      out_.Null();
    } else {
      out_.Number(token);
    }
    return Ok();
  }

 private:
  template <class F>
  Status Float(F value) {
    if (!std::isfinite(value)) {
      return Fail(Errorf("unsupported value: {}", std::isnan(value) ? "NaN" : (value > 0 ? "+Inf" : "-Inf")));
    }
    out_.Float(value);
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
    out_.Open('[', 0);
    bool first = true;
    for (++at; text[at] != ']';) {
      out_.Element(first);
      if (auto status = Compact(text, at, sorted, depth + 1, objects); !status) return status;
      if (text[at] == ',') ++at;
    }
    ++at;
    out_.Close(']', first);
    return Ok();
  }

  // A key given twice is walked once, at its first place, with its last
  // value, as the tree holds it. The entries are found before any is
  // walked, so a value within objects is scanned once for each of them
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

    out_.Open('{', entries.size());
    bool first = true;
    for (const Entry& entry : entries) {
      if (entry.key.find('\\') == std::string_view::npos) {
        out_.Key(first, entry.key);
      } else {
        out_.Key(first, Unescaped(entry.key));
      }
      std::size_t from = 0;
      if (auto status = Compact(entry.value, from, sorted, depth + 1, objects + 1); !status) return status;
    }
    out_.Close('}', first);
    return Ok();
  }

  void CompactString(std::string_view escaped) {
    if (escaped.find('\\') == std::string_view::npos) return out_.String(escaped);
    out_.String(Unescaped(escaped));
  }

  Status List(const void* p, const Type& type) {
    if (!type.list->present(p)) {
      out_.Null();
      return Ok();
    }
    // Elements held as text encode without error: a dry run need not decode
    // them, and its text is then not the output.
    if (type.list->held(p) && out_.PassesOver(std::numeric_limits<std::size_t>::max(), "[]")) return Ok();
    std::size_t size = type.list->size(p);
    out_.Open('[', size);
    bool first = true;
    for (std::size_t i = 0; i < size; ++i) {
      out_.Element(first);
      // One element at a time: a list held as text is never decoded whole.
      const std::shared_ptr<const void> element = type.list->element(p, i);
      if (auto status = Value(element.get(), *type.elem); !status) return status;
    }
    out_.Close(']', first);
    return Ok();
  }

  struct MapVisit {
    Walk* walk;
    const Type* elem;
    bool first = true;
    Status status;
    std::set<std::string, std::less<>> written;
    bool skip_written = false;
  };

  static void MapEntry(void* context, const std::string& key, const void* value) {
    auto& v = *static_cast<MapVisit*>(context);
    if (!v.status || (v.skip_written && v.written.contains(key))) return;
    v.walk->out_.Key(v.first, key);
    v.status = v.walk->Value(value, *v.elem);
  }

  Status Map(const void* p, const Type& type) {
    if (!type.map->present(p)) {
      out_.Null();
      return Ok();
    }
    out_.Open('{', type.map->size(p));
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
    out_.Close('}', visit.first);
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
    const Plan& plan = record.GetPlan();
    out_.Open('{', plan.keyed.size());
    bool first = true;
    for (const Plan::Path& path : plan.keyed) {
      const void* value = Resolve(p, path);
      if (value == nullptr) continue;
      const Field& field = *path.leaf;
      const Type& type = field.FieldType();
      if (field.empty == Omit && IsEmpty(value, type) &&
          !(extras != nullptr && extras->WasRead(std::string(field.Key())))) {
        continue;
      }
      out_.Key(first, field.Key());
      if (extras != nullptr && extras->WasNull(std::string(field.Key())) && StillEmpty(value, type)) {
        out_.Null();  // as read, while nothing filled it since
        continue;
      }
      if (auto status = Value(value, type); !status) return status;
    }
    if (extras != nullptr) {
      for (const auto& [key, unknown] : extras->Unknowns()) {
        // Unknown keys keep their order everywhere; one set in code may
        // repeat a field's.
        out_.Key(first, key, true);
        if (auto status = Json(unknown, false); !status) return status;
      }
    }
    out_.Close('}', first);
    return Ok();
  }

  // Whether a field is as a null left it: empty, or a record held in place
  // that nothing has filled (it writes as a new one does).
  static bool StillEmpty(const void* p, const Type& type) {
    if (type.kind != Kind::kRecord) return IsEmpty(p, type);
    const std::shared_ptr<void> zero = type.record->Zero();
    TextOut value(false, false);
    TextOut fresh(false, false);
    return Walk<TextOut>(value, false).Value(p, type) && Walk<TextOut>(fresh, false).Value(zero.get(), type) &&
           value.Take() == fresh.Take();
  }

  Out& out_;
  bool printed_;
  bool keep_order_ = false;
};

// Printed output written to out as it is made. A dry run comes first, so
// that nothing is written when the value cannot be encoded; when the whole
// text fitted in one piece, the dry run's text is the output, and a second
// run is needed only for a long one.
Status WriteEncoded(std::ostream& out, Ref value) {
  TextOut dry(true, true);
  dry.SpillInto(nullptr);
  if (auto status = Walk(dry, true).Value(value.ptr, *value.type); !status) return status;
  if (!dry.Spilled()) {
    out << dry.Take() << '\n';
    return Ok();
  }
  TextOut text(true, true);
  text.SpillInto(&out);
  if (auto status = Walk(text, true).Value(value.ptr, *value.type); !status) return status;
  out << text.Take() << '\n';
  return Ok();
}

Result<std::string> Encode(Ref value, bool indent, bool escape_html, bool printed) {
  TextOut text(indent, escape_html);
  if (auto status = Walk(text, printed).Value(value.ptr, *value.type); !status) return Fail(status.error());
  std::string out = text.Take();
  out += '\n';
  return out;
}

}  // namespace

std::string FormatFloat64(double value) { return FormatFloat(value); }
std::string FormatFloat32(float value) { return FormatFloat(value); }

Result<std::string> EncodeBody(Ref value) { return Encode(value, false, false, false); }

Result<std::string> EncodeOutput(Ref value) { return Encode(value, true, true, true); }

Status WriteOutput(std::ostream& out, Ref value) { return WriteEncoded(out, value); }

Result<nlohmann::ordered_json> ToGeneric(Ref value) {
  TreeOut tree;
  if (auto status = Walk(tree, true).Value(value.ptr, *value.type); !status) return Fail(status.error());
  return tree.Take();
}

}  // namespace tessocli::wire
