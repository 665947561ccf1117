// JSON decoding straight from the parser's events into the target, without an
// intermediate document: answers of thousands of records decode in one pass.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "internal/utf8/case.h"
#include "internal/wire/compact_text.h"
#include "internal/wire/json.h"
#include "internal/wire/plan.h"
#include "internal/wire/untyped.h"

namespace tessocli::wire {
namespace {

using Plan = RecordInfo::Plan;
using OrderedJson = nlohmann::ordered_json;

// Where the next JSON value goes.
struct Target {
  // kFold: the value of a key that matches a field only without regard to
  // case, held by its record until the object ends.
  enum Kind { kSkip, kValue, kExtra, kFold } kind = kSkip;
  void* p = nullptr;
  const Type* type = nullptr;
  Extras* extras = nullptr;          // kExtra: the record keeping the unknown key
  std::string key;                   // kExtra, kFold
  const Plan::Path* path = nullptr;  // kFold: the field matched
  std::size_t frame = 0;             // kFold: the record's place among the open frames
};

// An untyped value read from a number token: an integer beyond 64 bits keeps
// its digits (the lexer gives it as a double), others are the double.
OrderedJson NumberJson(double value, const std::string& text) {
  return IsIntegerToken(text) && !(std::fabs(value) < 0x1p63) ? WholeNumber(text) : OrderedJson(value);
}

// Builds an untyped value (or a kept unknown value) from the events of one
// JSON value, then hands it over.
class Capture {
 public:
  virtual ~Capture() = default;
  virtual void Null() = 0;
  virtual void Boolean(bool value) = 0;
  virtual void Integer(std::int64_t value) = 0;
  virtual void Unsigned(std::uint64_t value) = 0;
  virtual void Float(double value, const std::string& text) = 0;
  virtual void String(std::string& value) = 0;
  virtual void StartObject() = 0;
  virtual void Key(std::string& key) = 0;
  virtual void EndObject() = 0;
  virtual void StartArray() = 0;
  virtual void EndArray() = 0;
  virtual void Finish() = 0;
  int depth = 0;  // open containers of the captured value
};

// Builds the value in the order read. The library's own builder looks every
// key up among those before it, which makes an object of n keys cost n^2;
// this one appends each key and indexes the keys of each open object, so a
// repeated key still keeps its first place and takes the last value.
class CaptureOrdered final : public Capture {
 public:
  explicit CaptureOrdered(std::function<void(OrderedJson&&)> done) : done_(std::move(done)) {}
  void Null() override { *Slot() = nullptr; }
  void Boolean(bool value) override { *Slot() = value; }
  void Integer(std::int64_t value) override { *Slot() = value; }
  void Unsigned(std::uint64_t value) override { *Slot() = value; }
  void Float(double value, const std::string& text) override { *Slot() = NumberJson(value, text); }
  void String(std::string& value) override { *Slot() = std::move(value); }
  void StartObject() override { Begin(OrderedJson::object()); }
  void Key(std::string& key) override;
  void EndObject() override { open_.pop_back(); }
  void StartArray() override { Begin(OrderedJson::array()); }
  void EndArray() override { open_.pop_back(); }
  void Finish() override { done_(std::move(value_)); }

 private:
  // A container being filled. Pointers into its parent stay valid: the
  // parent grows only after this one is closed.
  struct Filling {
    OrderedJson* container;
    std::unordered_map<std::string, std::size_t> positions;  // objects: key -> entry
  };

  OrderedJson* Slot() {
    if (open_.empty()) return &value_;
    OrderedJson& container = *open_.back().container;
    if (!container.is_array()) return entry_;
    container.push_back(nullptr);
    return &container.back();
  }

  void Begin(OrderedJson empty) {
    OrderedJson* slot = Slot();
    *slot = std::move(empty);
    open_.push_back({slot, {}});
  }

  OrderedJson value_;
  std::vector<Filling> open_;
  OrderedJson* entry_ = nullptr;  // the value of the object key just read
  std::function<void(OrderedJson&&)> done_;
};

void CaptureOrdered::Key(std::string& key) {
  Filling& object = open_.back();
  // The entries as the plain list they are, so that appending looks nothing up.
  OrderedJson::object_t::Container& entries = object.container->get_ref<OrderedJson::object_t&>();
  auto [at, added] = object.positions.try_emplace(key, entries.size());
  if (added) entries.emplace_back(key, nullptr);
  entry_ = &entries[at->second].second;
}

// Writes the events of a value as compact text. An untyped array or object
// is held as its text until something needs its tree: a few bytes per
// element where a tree takes dozens. Numbers keep the text they were read
// from.
class CaptureText final : public Capture {
 public:
  // Into out, which outlives the capture.
  explicit CaptureText(std::string& out) : text_(out) {}
  // Into a text of its own, which any holds once the value ends.
  explicit CaptureText(Any* any) : any_(any), text_(own_) {}
  void Null() override { text_.Literal("null"); }
  void Boolean(bool value) override { text_.Literal(value ? "true" : "false"); }
  void Integer(std::int64_t value) override { text_.Literal(IntegerText(value)); }
  void Unsigned(std::uint64_t value) override { text_.Literal(IntegerText(value)); }
  void Float(double, const std::string& text) override { text_.Literal(text); }
  void String(std::string& value) override { text_.String(value); }
  void StartObject() override { text_.Open('{'); }
  void Key(std::string& key) override { text_.Key(key); }
  void EndObject() override { text_.Close('}'); }
  void StartArray() override { text_.Open('['); }
  void EndArray() override { text_.Close(']'); }
  void Finish() override {
    if (any_ != nullptr) *any_ = Any::FromText(std::move(own_));
  }

 private:
  Any* any_ = nullptr;
  std::string own_;
  CompactText text_;
};

// Hands the parser's events of one value to a capture.
class CaptureEvents {
 public:
  explicit CaptureEvents(Capture& capture) : capture_(capture) {}
  bool null() { return capture_.Null(), true; }
  bool boolean(bool value) { return capture_.Boolean(value), true; }
  bool number_integer(std::int64_t value) { return capture_.Integer(value), true; }
  bool number_negative_zero() { return capture_.Float(-0.0, "-0"), true; }
  bool number_unsigned(std::uint64_t value) { return capture_.Unsigned(value), true; }
  bool number_float(double value, const std::string& text) { return capture_.Float(value, text), true; }
  bool string(std::string& value) { return capture_.String(value), true; }
  bool binary(nlohmann::json::binary_t&) { return true; }
  bool start_object(std::size_t) { return capture_.StartObject(), true; }
  bool key(std::string& key) { return capture_.Key(key), true; }
  bool end_object() { return capture_.EndObject(), true; }
  bool start_array(std::size_t) { return capture_.StartArray(), true; }
  bool end_array() { return capture_.EndArray(), true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  Capture& capture_;
};

class Reader {
 public:
  using number_integer_t = std::int64_t;
  using number_unsigned_t = std::uint64_t;
  using number_float_t = double;
  using string_t = std::string;
  using binary_t = nlohmann::json::binary_t;

  // With hold_raw, a list of records whose ListOps can hold elements as text
  // keeps each element's compact text (checked by decoding it) instead of
  // the decoded element.
  explicit Reader(MutRef root, bool hold_raw = true) : hold_raw_(hold_raw) {
    next_ = Target{Target::kValue, root.ptr, root.type};
  }

  std::optional<Error> first_error;
  std::optional<Error> syntax_error;

  // ---- events: each is also written into the text of an element held as text
  bool null() {
    return ValueEvent([](Capture& c) { c.Null(); }, [&] { return ReadNull(); });
  }
  bool boolean(bool value) {
    return ValueEvent([&](Capture& c) { c.Boolean(value); }, [&] { return ReadBoolean(value); });
  }
  bool number_integer(std::int64_t value) {
    return ValueEvent([&](Capture& c) { c.Integer(value); }, [&] { return ReadInteger(value); });
  }
  bool number_negative_zero() {
    return ValueEvent([](Capture& c) { c.Float(-0.0, "-0"); }, [&] { return ReadNegativeZero(); });
  }
  bool number_unsigned(std::uint64_t value) {
    return ValueEvent([&](Capture& c) { c.Unsigned(value); }, [&] { return ReadUnsigned(value); });
  }
  bool number_float(double value, const std::string& text) {
    return ValueEvent([&](Capture& c) { c.Float(value, text); }, [&] { return ReadFloat(value, text); });
  }
  bool string(std::string& value) {
    return ValueEvent([&](Capture& c) { c.String(value); }, [&] { return ReadString(value); });
  }
  bool binary(binary_t&) { return true; }  // JSON text has no binary values
  bool start_object(std::size_t) {
    return ValueEvent([](Capture& c) { c.StartObject(); }, [&] { return ReadStartObject(); });
  }
  bool key(std::string& key) {
    return KeyEvent([&](Capture& c) { c.Key(key); }, [&] { return ReadKey(key); });
  }
  bool end_object() {
    return EndEvent([](Capture& c) { c.EndObject(); }, [&] { return ReadEndObject(); });
  }
  bool start_array(std::size_t) {
    return ValueEvent([](Capture& c) { c.StartArray(); }, [&] { return ReadStartArray(); });
  }
  bool end_array() {
    return EndEvent([](Capture& c) { c.EndArray(); }, [&] { return ReadEndArray(); });
  }

 private:
  // ---- scalar events
  bool ReadNull() {
    if (Capturing()) return Captured().Null(), true;
    Target t = Next();
    if (Kept(t)) return Keep(t, OrderedJson());
    if (t.kind == Target::kValue) {
      SetNull(t.p, *t.type);
      MarkNull();
    }
    return true;
  }
  bool ReadBoolean(bool value) {
    if (Capturing()) return Captured().Boolean(value), true;
    return Scalar([&] { return OrderedJson(value); }, [&](void* p, const Type& type) {
      if (type.kind != Kind::kBool) return false;
      *static_cast<bool*>(p) = value;
      return true;
    }, [] { return std::string("bool"); });
  }
  bool ReadInteger(std::int64_t value) {
    if (Capturing()) return Captured().Integer(value), true;
    return Scalar([&] { return OrderedJson(value); },
                  [&](void* p, const Type& type) { return Integer(value, p, type); },
                  [&] { return "number " + std::to_string(value); });
  }
  // "-0" is an integer token, but what a negative zero was written from
  // keeps its sign: a floating-point, untyped or kept value reads it as -0.0.
  bool ReadNegativeZero() {
    if (Capturing()) return Captured().Float(-0.0, "-0"), true;
    return Scalar([] { return OrderedJson(-0.0); },
                  [](void* p, const Type& type) { return Float(-0.0, p, type) || Integer(std::int64_t{0}, p, type); },
                  [] { return std::string("number -0"); });
  }
  bool ReadUnsigned(std::uint64_t value) {
    if (Capturing()) return Captured().Unsigned(value), true;
    return Scalar([&] { return OrderedJson(value); },
                  [&](void* p, const Type& type) { return Integer(value, p, type); },
                  [&] { return "number " + std::to_string(value); });
  }
  bool ReadFloat(double value, const std::string& text) {
    OrderedJson json = NumberJson(value, text);
    if (!std::isfinite(value) && !json.is_binary()) return OutOfRange("number " + text);
    if (Capturing()) return Captured().Float(value, text), true;
    return Scalar([&] { return std::move(json); },
                  [&](void* p, const Type& type) { return Float(value, p, type); },
                  [&] { return "number " + text; });
  }
  bool ReadString(std::string& value) {
    if (Capturing()) return Captured().String(value), true;
    // The lexer's text is taken, not copied: a long text is held once.
    return Scalar([&] { return OrderedJson(std::move(value)); }, [&](void* p, const Type& type) {
      if (type.kind != Kind::kString) return false;
      *static_cast<std::string*>(p) = std::move(value);
      return true;
    }, [] { return std::string("string"); });
  }
  // ---- containers
  bool ReadStartObject() {
    if (Capturing()) return Deeper() && (Captured().StartObject(), true);
    Target t = Next();
    if (t.kind == Target::kSkip) return Push(Frame{Frame::kSkip});
    if (Kept(t)) return StartKeep(std::move(t), &Capture::StartObject);
    void* p = Unwrap(t);
    const Type& type = *t.type;
    if (type.kind == Kind::kAny) return StartAny(p, &Capture::StartObject);
    if (type.kind == Kind::kRecord) return Push(Frame{Frame::kRecord, p, &type});
    if (type.kind == Kind::kMap) {
      type.map->set_present(p, true);
      return Push(Frame{Frame::kMap, p, &type});
    }
    Mismatch("object", type);
    return Push(Frame{Frame::kSkip});
  }
  bool ReadKey(std::string& key) {
    if (Capturing()) return Captured().Key(key), true;
    Frame& frame = frames_.back();
    if (frame.mode == Frame::kMap) {
      next_ = Target{Target::kValue, frame.type->map->slot(frame.p, key), frame.type->elem};
    } else if (frame.mode == Frame::kRecord) {
      RecordKey(frame, key);
    } else {
      next_ = Target{};
    }
    return true;
  }
  bool ReadEndObject() { return End(&Capture::EndObject); }
  bool ReadStartArray() {
    if (Capturing()) return Deeper() && (Captured().StartArray(), true);
    Target t = Next();
    if (t.kind == Target::kSkip) return Push(Frame{Frame::kSkip});
    if (Kept(t)) return StartKeep(std::move(t), &Capture::StartArray);
    void* p = Unwrap(t);
    const Type& type = *t.type;
    if (type.kind == Kind::kAny) return StartAny(p, &Capture::StartArray);
    if (type.kind == Kind::kList) {
      type.list->clear(p);
      type.list->set_present(p, true);
      Frame frame{Frame::kList, p, &type};
      if (hold_raw_ && !echo_ && !replaying_ && type.list->hold_raw != nullptr) {
        frame.raw = type.list->hold_raw(p, *type.elem);
        frame.element_type = type.elem;
        while (frame.element_type->kind == Kind::kOptional) frame.element_type = frame.element_type->elem;
      }
      return Push(std::move(frame));
    }
    Mismatch("array", type);
    return Push(Frame{Frame::kSkip});
  }
  bool ReadEndArray() { return End(&Capture::EndArray); }

 public:
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e);

 private:
  // The value of a key that matched a field only without regard to case.
  struct Folded {
    std::string key;
    const Plan::Path* path;
    OrderedJson value;
  };

  struct Frame {
    enum Mode { kRecord, kList, kMap, kSkip, kCapture } mode;
    void* p = nullptr;
    const Type* type = nullptr;
    std::string_view key;  // kRecord: the key being read, for messages
    std::unique_ptr<Capture> capture;  // kCapture
    std::size_t exact_from = 0;  // kRecord: where its fields matched exactly start in exact_
    std::vector<Folded> folded;  // kRecord
    RawElements* raw = nullptr;  // kList: keeps its elements as text
    const Type* element_type = nullptr;  // kList with raw: the record of each element
    std::shared_ptr<void> element;  // kList with raw: the element being read, to check it
    bool echoed = true;  // within a held element: its events are written into the text
  };

  // The events of an element held as text are written into its text, but
  // for keys that its record neither reads nor keeps, with their values:
  // reading the text gives the same element. A value that starts an element
  // opens its text and one that completes it closes it.
  template <class Write, class Read>
  bool ValueEvent(Write write, Read read) {
    StartHeldElement();
    const bool echo = Echoes() && !SkippedInRecord();
    if (echo) write(*echo_);
    const std::size_t open = frames_.size();
    if (!read()) return false;
    if (echo_ && frames_.size() > open) frames_.back().echoed = echo;
    EndHeldElement();
    return true;
  }

  template <class Write, class Read>
  bool KeyEvent(Write write, Read read) {
    if (!read()) return false;
    if (Echoes() && !SkippedInRecord()) write(*echo_);
    return true;
  }

  template <class Write, class Read>
  bool EndEvent(Write write, Read read) {
    if (Echoes()) write(*echo_);
    if (!read()) return false;
    EndHeldElement();
    return true;
  }

  bool Echoes() const { return echo_ && !replaying_ && (frames_.empty() || frames_.back().echoed); }
  // The value of the key just read goes nowhere.
  bool SkippedInRecord() const {
    return !frames_.empty() && frames_.back().mode == Frame::kRecord && next_.kind == Target::kSkip;
  }

  void StartHeldElement() {
    if (echo_ || replaying_ || frames_.empty() || frames_.back().raw == nullptr) return;
    Frame& frame = frames_.back();
    echo_.emplace(frame.raw->Begin());
    // Decoded only to be checked: a held element reads without error later.
    frame.element = frame.element_type->record->Zero();
  }

  void EndHeldElement() {
    if (!echo_ || replaying_ || frames_.empty() || frames_.back().raw == nullptr) return;
    frames_.back().raw->End();
    frames_.back().element.reset();
    echo_.reset();
  }

  bool Push(Frame frame) {
    frame.exact_from = exact_.size();
    frames_.push_back(std::move(frame));
    next_ = Target{};
    return true;
  }

  // The target of the value that starts now.
  Target Next() {
    if (frames_.empty()) {
      Target root = std::move(next_);
      next_ = Target{};
      return root;
    }
    Frame& frame = frames_.back();
    if (frame.mode == Frame::kList && frame.raw != nullptr) {
      return Target{Target::kValue, frame.element.get(), frame.element_type};
    }
    if (frame.mode == Frame::kList) {
      return Target{Target::kValue, frame.type->list->append(frame.p), frame.type->elem};
    }
    Target t = std::move(next_);
    next_ = Target{};
    return t;
  }

  // Makes optional targets present (a value that is not null arrived).
  static void* Unwrap(Target& t) {
    void* p = t.p;
    while (t.type->kind == Kind::kOptional) {
      p = t.type->optional->emplace(p);
      t.type = t.type->elem;
    }
    return p;
  }

  // raw() gives the value as JSON, describe() names it in messages; both
  // are only called when needed.
  template <class Raw, class Assign, class Describe>
  bool Scalar(Raw raw, Assign assign, Describe describe) {
    Target t = Next();
    if (t.kind == Target::kSkip) return true;
    if (Kept(t)) return Keep(t, raw());
    void* p = Unwrap(t);
    if (t.type->kind == Kind::kAny) {
      static_cast<Any*>(p)->Set(raw());
      return true;
    }
    if (!assign(p, *t.type)) Mismatch(describe(), *t.type);
    return true;
  }

  // A number beyond the range of a double: skipped like any value that is
  // not read, an error wherever it would be kept.
  bool OutOfRange(const std::string& what) {
    if (Capturing()) {
      Captured().Null();
    } else {
      Target t = Next();
      if (t.kind == Target::kSkip) return true;
      if (t.kind == Target::kValue && Unwrap(t) && t.type->kind != Kind::kAny) {
        Mismatch(what, *t.type);
        return true;
      }
    }
    Mismatch(what, Float64Type());
    return true;
  }

  static bool Kept(const Target& t) { return t.kind == Target::kExtra || t.kind == Target::kFold; }

  bool Keep(const Target& t, OrderedJson&& value) {
    if (t.kind == Target::kFold) {
      frames_[t.frame].folded.push_back({t.key, t.path, std::move(value)});
    } else {
      t.extras->SetUnknown(t.key, std::move(value));
    }
    return true;
  }

  template <class I>
  static bool Integer(I value, void* p, const Type& type) {
    switch (type.kind) {
      case Kind::kInt32: return Narrow<std::int32_t>(value, p);
      case Kind::kInt64: return Narrow<std::int64_t>(value, p);
      case Kind::kFloat64: *static_cast<double*>(p) = static_cast<double>(value); return true;
      case Kind::kFloat32: *static_cast<float*>(p) = static_cast<float>(value); return true;
      default: return false;
    }
  }

  template <class To, class From>
  static bool Narrow(From value, void* p) {
    if (!std::in_range<To>(value)) return false;
    *static_cast<To*>(p) = static_cast<To>(value);
    return true;
  }

  static bool Float(double value, void* p, const Type& type) {
    if (type.kind == Kind::kFloat64 && std::isfinite(value)) {
      *static_cast<double*>(p) = value;
      return true;
    }
    if (type.kind == Kind::kFloat32 && std::fabs(value) <= std::numeric_limits<float>::max()) {
      *static_cast<float*>(p) = static_cast<float>(value);
      return true;
    }
    return false;  // a fraction or exponent for an integer, or too large
  }

  // A key matches a field exactly, else without regard to case. The value of
  // the latter waits for the end of the object (see ApplyFolded): an exact
  // key of the same field may still follow, and it wins wherever it stands.
  void RecordKey(Frame& frame, const std::string& key) {
    const RecordInfo& record = *frame.type->record;
    const Plan& plan = record.GetPlan();
    Extras* extras = ExtrasOf(record, frame.p);
    frame.key = {};
    if (auto it = plan.by_key.find(key); it != plan.by_key.end()) {
      const Plan::Path& path = plan.keyed[it->second];
      exact_.push_back(&path);
      ReadField(frame, path);
    } else if (const Plan::Path* folded = FindFolded(plan, key)) {
      // A record keeping unknown keys holds the key's place among them.
      if (extras != nullptr) extras->SetUnknown(key, nullptr);
      next_ = Target{Target::kFold, nullptr, nullptr, nullptr, key, folded, frames_.size() - 1};
    } else {
      next_ = extras != nullptr ? Target{Target::kExtra, nullptr, nullptr, extras, key} : Target{};
    }
  }

  // The next value goes into the field at path.
  void ReadField(Frame& frame, const Plan::Path& path) {
    Extras* extras = ExtrasOf(*frame.type->record, frame.p);
    if (extras != nullptr) extras->MarkRead(std::string(path.leaf->Key()));
    frame.key = path.leaf->Key();
    next_ = Target{Target::kValue, ResolveForWrite(frame.p, path), &path.leaf->FieldType()};
  }

  // The first field whose key matches without regard to case. Texts that
  // match share their folded form; the check keeps bytes that are not UTF-8
  // from matching by it.
  static const Plan::Path* FindFolded(const Plan& plan, const std::string& key) {
    auto it = plan.by_folded_key.find(utf8::FoldCase(key));
    if (it == plan.by_folded_key.end()) return nullptr;
    const Plan::Path& path = plan.keyed[it->second];
    return utf8::EqualFold(path.leaf->Key(), key) ? &path : nullptr;
  }

  // At the end of the record's object, the held values of keys that matched
  // a field without regard to case: a field that an exact key filled keeps
  // its value, and a record that keeps what it does not model keeps the
  // other key as it came; any other field takes the value as if read there.
  void ApplyFolded() {
    const std::size_t at = frames_.size() - 1;
    std::vector<Folded> folded = std::move(frames_[at].folded);
    for (Folded& entry : folded) {
      Frame& frame = frames_[at];
      Extras* extras = ExtrasOf(*frame.type->record, frame.p);
      const bool exact = std::find(exact_.begin() + static_cast<std::ptrdiff_t>(frame.exact_from), exact_.end(),
                                   entry.path) != exact_.end();
      if (exact) {
        if (extras != nullptr) extras->SetUnknown(entry.key, entry.value);
        continue;
      }
      if (extras != nullptr) extras->EraseUnknown(entry.key);
      ReadField(frame, *entry.path);
      // Its events are in the text of a held element already.
      const bool replaying = std::exchange(replaying_, true);
      Replay(entry.value);
      replaying_ = replaying;
    }
  }

  // Reads a value held as JSON again, as the events of its text. The value
  // was read within the depth bound, so the recursion is bounded too.
  void Replay(const OrderedJson& value) {
    switch (value.type()) {
      case nlohmann::json::value_t::object:
        start_object(value.size());
        for (const auto& [entry_key, entry] : value.items()) {
          std::string name = entry_key;
          key(name);
          Replay(entry);
        }
        end_object();
        return;
      case nlohmann::json::value_t::array:
        start_array(value.size());
        for (const OrderedJson& element : value) Replay(element);
        end_array();
        return;
      case nlohmann::json::value_t::string: {
        std::string text = value.get<std::string>();
        string(text);
        return;
      }
      case nlohmann::json::value_t::boolean: boolean(value.get<bool>()); return;
      case nlohmann::json::value_t::number_integer: number_integer(value.get<std::int64_t>()); return;
      case nlohmann::json::value_t::number_unsigned: number_unsigned(value.get<std::uint64_t>()); return;
      case nlohmann::json::value_t::number_float: {
        const double number = value.get<double>();
        if (number == 0 && std::signbit(number)) return void(number_negative_zero());
        number_float(number, FormatFloat64(number));
        return;
      }
      case nlohmann::json::value_t::binary: {
        const std::string digits(WholeNumberDigits(value).value_or("0"));
        number_float(std::strtod(digits.c_str(), nullptr), digits);
        return;
      }
      default: null(); return;
    }
  }

  // A field read as null, for a record that writes it back.
  void MarkNull() {
    if (frames_.empty() || frames_.back().mode != Frame::kRecord || frames_.back().key.empty()) return;
    const Frame& frame = frames_.back();
    if (Extras* extras = ExtrasOf(*frame.type->record, frame.p)) extras->MarkNull(std::string(frame.key));
  }

  // ---- capturing untyped values

  using Start = void (Capture::*)();

  bool Capturing() const { return !frames_.empty() && frames_.back().mode == Frame::kCapture; }
  Capture& Captured() { return *frames_.back().capture; }

  // A container opens within the captured value. Only what is kept is
  // bounded (what is skipped is never built): past kMaxDepth, reading stops.
  bool Deeper() {
    if (++Captured().depth <= kMaxDepth) return true;
    syntax_error = Errorf("JSON nested deeper than {} levels", kMaxDepth);
    return false;
  }

  bool StartAny(void* p, Start start) {
    return StartCapture(std::make_unique<CaptureText>(static_cast<Any*>(p)), start);
  }

  bool StartKeep(Target t, Start start) {
    return StartCapture(
        std::make_unique<CaptureOrdered>([this, t](OrderedJson&& value) { Keep(t, std::move(value)); }), start);
  }

  bool StartCapture(std::unique_ptr<Capture> capture, Start start) {
    ((*capture).*start)();
    capture->depth = 1;
    Frame frame{Frame::kCapture};
    frame.capture = std::move(capture);
    frames_.push_back(std::move(frame));
    return true;
  }

  bool End(void (Capture::*end)()) {
    Frame& frame = frames_.back();
    if (frame.mode == Frame::kCapture) {
      (frame.capture.get()->*end)();
      if (--frame.capture->depth > 0) return true;
      frame.capture->Finish();
    } else if (frame.mode == Frame::kRecord) {
      if (!frame.folded.empty()) ApplyFolded();
      exact_.resize(frames_.back().exact_from);
    }
    frames_.pop_back();
    next_ = Target{};
    return true;
  }

  void Mismatch(const std::string& what, const Type& type) {
    if (first_error) return;
    std::string where;
    for (const Frame& frame : frames_) {
      if (frame.mode != Frame::kRecord || frame.key.empty()) continue;
      if (where.empty()) where = frame.type->record->Name();
      where += ".";
      where += frame.key;
    }
    first_error = where.empty()
                      ? Errorf("cannot decode JSON {} into a value of type {}", what, type.name)
                      : Errorf("cannot decode JSON {} into field {} of type {}", what, where, type.name);
  }

  std::vector<Frame> frames_;
  std::vector<const Plan::Path*> exact_;  // fields matched exactly, of the open records
  Target next_;
  bool hold_raw_;
  std::optional<CaptureText> echo_;  // writes the text of the held element being read
  bool replaying_ = false;
};

std::string ParseMessage(const nlohmann::detail::exception& e) {
  std::string what = e.what();
  // Drop the library's "[json.exception.parse_error.101] " prefix.
  if (auto end = what.find("] "); !what.empty() && what[0] == '[' && end != std::string::npos) {
    what = what.substr(end + 2);
  }
  return what;
}

// Checks the syntax of the first JSON value (or of the whole text) without
// building anything, so that a malformed text leaves the target untouched.
struct SyntaxCheck {
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(std::int64_t) { return true; }
  bool number_negative_zero() { return true; }
  bool number_unsigned(std::uint64_t) { return true; }
  bool number_float(double, const std::string&) { return true; }
  bool string(std::string&) { return true; }
  bool binary(nlohmann::json::binary_t&) { return true; }
  bool start_object(std::size_t) { return true; }
  bool key(std::string&) { return true; }
  bool end_object() { return true; }
  bool start_array(std::size_t) { return true; }
  bool end_array() { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error = Error(ParseMessage(e));
    return false;
  }
  std::optional<Error> error;
};

using TextInput = nlohmann::detail::iterator_input_adapter<const char*>;
using Token = nlohmann::detail::lexer_base<nlohmann::json>::token_type;

// The bytes of a stream as the lexer asks for them, one buffer full at a time:
// a long answer is decoded while it arrives and never held whole.
class StreamInput {
 public:
  using char_type = char;

  // The buffer and the first read error, shared by the input and its reader.
  struct Source {
    explicit Source(ByteSource& stream) : stream(stream), buffer(kBufferSize) {}
    static constexpr std::size_t kBufferSize = 64 * 1024;
    ByteSource& stream;
    std::vector<char> buffer;
    std::optional<Error> error;
  };

  explicit StreamInput(Source& source) : source_(&source) {}

  std::char_traits<char>::int_type get_character() {
    if (next_ == end_ && !Refill()) return std::char_traits<char>::eof();
    return std::char_traits<char>::to_int_type(*next_++);
  }

 private:
  bool Refill() {
    if (source_->error) return false;
    auto n = source_->stream.Read(source_->buffer);
    if (!n) source_->error = n.error();
    if (!n || *n == 0) return false;
    next_ = source_->buffer.data();
    end_ = next_ + *n;
    return true;
  }

  Source* source_;
  const char* next_ = nullptr;
  const char* end_ = nullptr;
};

// The library's lexer driven by a loop of our own: the library's parser
// refuses a number beyond the range of a double before the handler sees it,
// so that one such number under a key that nobody reads would fail a whole
// answer. Here the handler decides. Events, messages and the end of reading
// are otherwise the library parser's.
template <class Handler, class Input>
class Parser {
 public:
  using Lexer = nlohmann::detail::lexer<nlohmann::json, Input>;

  Parser(Input input, Handler& handler) : lexer_(std::move(input)), handler_(handler) {}

  // Reads the first value; with whole, nothing but blanks may follow it.
  // With blank_ok, a text of blanks alone reads as no value at all.
  bool Parse(bool whole, bool blank_ok = false) {
    if (Scan() == Token::end_of_input && blank_ok) return true;
    if (!Values()) return false;
    if (whole && Scan() != Token::end_of_input) return Fail(Token::end_of_input, "value");
    return true;
  }

 private:
  Token Scan() { return token_ = lexer_.scan(); }

  // One value and all that it contains, without recursion however deep the
  // containers nest; the first token is read.
  bool Values() {
    for (;;) {
      bool opened = false;
      if (!Value(opened)) return false;
      if (opened) continue;
      // A value ended: close what ends with it, or start the next element.
      for (;;) {
        if (open_.empty()) return true;
        const bool array = open_.back();
        if (Scan() == Token::value_separator) {
          Scan();
          if (!array && !Key()) return false;
          break;
        }
        if (token_ != (array ? Token::end_array : Token::end_object)) {
          return Fail(array ? Token::end_array : Token::end_object, array ? "array" : "object");
        }
        if (!(array ? handler_.end_array() : handler_.end_object())) return false;
        open_.pop_back();
      }
    }
  }

  // A scalar or an empty container, else the start of a container that is
  // left open with the token of its first element read.
  bool Value(bool& opened) {
    switch (token_) {
      case Token::begin_object:
        if (!handler_.start_object(std::size_t(-1))) return false;
        if (Scan() == Token::end_object) return handler_.end_object();
        if (!Key()) return false;
        open_.push_back(false);
        opened = true;
        return true;
      case Token::begin_array:
        if (!handler_.start_array(std::size_t(-1))) return false;
        if (Scan() == Token::end_array) return handler_.end_array();
        open_.push_back(true);
        opened = true;
        return true;
      case Token::value_float: return handler_.number_float(lexer_.get_number_float(), lexer_.get_string());
      case Token::value_integer:
        if (lexer_.get_number_integer() == 0 && lexer_.get_string().starts_with('-')) {
          return handler_.number_negative_zero();
        }
        return handler_.number_integer(lexer_.get_number_integer());
      case Token::value_unsigned: return handler_.number_unsigned(lexer_.get_number_unsigned());
      case Token::value_string: return handler_.string(lexer_.get_string());
      case Token::literal_true: return handler_.boolean(true);
      case Token::literal_false: return handler_.boolean(false);
      case Token::literal_null: return handler_.null();
      case Token::parse_error: return Fail(Token::uninitialized, "value");
      default: return Fail(Token::literal_or_value, "value");
    }
  }

  // A key and its separator; the token after them is read.
  bool Key() {
    if (token_ != Token::value_string) return Fail(Token::value_string, "object key");
    if (!handler_.key(lexer_.get_string())) return false;
    if (Scan() != Token::name_separator) return Fail(Token::name_separator, "object separator");
    Scan();
    return true;
  }

  bool Fail(Token expected, std::string_view context) {
    std::string message = fmt::format("syntax error while parsing {} - ", context);
    if (token_ == Token::parse_error) {
      message += fmt::format("{}; last read: '{}'", lexer_.get_error_message(), lexer_.get_token_string());
    } else {
      message += fmt::format("unexpected {}", Lexer::token_type_name(token_));
    }
    if (expected != Token::uninitialized) message += fmt::format("; expected {}", Lexer::token_type_name(expected));
    return handler_.parse_error(lexer_.get_position().chars_read_total, lexer_.get_token_string(),
                                nlohmann::detail::parse_error::create(101, lexer_.get_position(), message, nullptr));
  }

  Lexer lexer_;
  Handler& handler_;
  Token token_ = Token::uninitialized;
  std::vector<bool> open_;  // the containers open around the value: true for an array
};

template <class Handler>
bool Parse(std::string_view text, Handler& handler, bool whole) {
  return Parser<Handler, TextInput>(TextInput(text.data(), text.data() + text.size()), handler).Parse(whole);
}

bool OnlyWhiteSpace(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool Reader::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
  syntax_error = Error(ParseMessage(e));
  return false;
}

Status DecodeText(std::string_view text, MutRef target, bool whole) {
  Reader reader(target);
  try {
    SyntaxCheck check;
    Parse(text, check, whole);
    if (check.error) return Fail(*check.error);
    // Unless whole, text after the first value is left unread.
    Parse(text, reader, whole);
  } catch (const nlohmann::json::exception& e) {
    return Fail(Errorf("{}", e.what()));
  }
  if (reader.syntax_error) return Fail(*reader.syntax_error);
  if (reader.first_error) return Fail(*reader.first_error);
  return Ok();
}

}  // namespace

Status DecodeStream(ByteSource& stream, MutRef target) {
  StreamInput::Source source(stream);
  Reader reader(target);
  try {
    // One pass, so nothing checks the syntax ahead of the target.
    Parser<Reader, StreamInput>(StreamInput(source), reader).Parse(false, true);
  } catch (const nlohmann::json::exception& e) {
    return Fail(Errorf("{}", e.what()));
  }
  if (source.error) return Fail(*source.error);
  if (reader.syntax_error) return Fail(*reader.syntax_error);
  if (reader.first_error) return Fail(*reader.first_error);
  return Ok();
}

Status Decode(std::string_view text, MutRef target) {
  if (OnlyWhiteSpace(text)) return Ok();
  return DecodeText(text, target, false);
}

Status DecodeWhole(std::string_view text, MutRef target) { return DecodeText(text, target, true); }

void RawElements::End() {
  if (next_.size() >= kBlockSize) {
    // As long as a block: it becomes one, without a copy.
    block_starts_.push_back(ends_.size());
    blocks_.push_back(std::exchange(next_, std::string()));
    ends_.push_back(blocks_.back().size());
    return;
  }
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < next_.size()) {
    block_starts_.push_back(ends_.size());
    blocks_.emplace_back().reserve(std::max(kBlockSize, next_.size()));
  }
  blocks_.back() += next_;
  ends_.push_back(blocks_.back().size());
}

std::string_view RawElements::Text(std::size_t i) const {
  const auto block = std::upper_bound(block_starts_.begin(), block_starts_.end(), i) - block_starts_.begin() - 1;
  const std::size_t start = i == block_starts_[block] ? 0 : ends_[i - 1];
  return std::string_view(blocks_[block]).substr(start, ends_[i] - start);
}

void RawElements::DecodeInto(std::size_t i, void* target) const {
  Reader reader(MutRef{target, elem_}, false);
  try {
    Parse(Text(i), reader, false);
  } catch (const nlohmann::json::exception&) {
    // Not reached: the text decoded once already.
  }
}

OrderedJson UntypedFromText(std::string_view compact) {
  OrderedJson tree;
  CaptureOrdered capture([&tree](OrderedJson&& value) { tree = std::move(value); });
  CaptureEvents events(capture);
  try {
    // The text was written by CompactText from a value read within bounds.
    if (Parse(compact, events, true)) capture.Finish();
  } catch (const nlohmann::json::exception&) {
  }
  return tree;
}

}  // namespace tessocli::wire
