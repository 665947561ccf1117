/*
 * Binds typed command-line flags to caller-owned variables. Each binder writes the default into
 * its variable, wraps the variable in a FlagValue that parses text into it, and passes both to
 * Add. Add records the default's text and keeps the flag in flags_, or, when RefusalOf names a
 * conflict, parks it in refused_flags_ with the reason in refused_, where no lookup ever searches.
 * String-slice flags bound to one vector share a SliceState, so only their first Set replaces the
 * default.
 */
#include "internal/cmdline/flags.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "internal/errors/gofmt.h"

namespace tessocli::cmdline {

// Every StringSliceValue on the same vector receives this through SliceStateFor, and nothing
// resets it, so "first use" means the first Set in this FlagSet's life.
struct FlagSet::SliceState {
  bool replaced = false;  // the default was replaced by a first use
};

namespace {

// Both errors quote the text as the user gave it, with the sign and prefix included.
Error InvalidSyntax(std::string_view text) {
  return Errorf("parsing {}: invalid syntax", errors::Quote(text));
}

Error OutOfRange(std::string_view text) {
  return Errorf("parsing {}: value out of range", errors::Quote(text));
}

// Drops a leading '+', notes a '-', and switches to base 16 on a "0x" or "0X" prefix with digits
// after it. The sign is then put back, because from_chars takes a '-' but neither a '+' nor the
// prefix. Example: "-0x1F" gives body "1F", number "-1F", base 16, value -31. "0x" alone stays
// base 10 and fails on the 'x'.
template <class Int>
Result<Int> ParseInteger(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int base = 10;
  bool negative = !digits.empty() && digits.front() == '-';
  std::string_view body = negative ? digits.substr(1) : digits;
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
    base = 16;
    body.remove_prefix(2);
  }
  std::string number = fmt::format("{}{}", negative ? "-" : "", body);
  Int value{};
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value, base);
  // Empty digits ("" or "+") and trailing text such as "12a" are bad syntax. An overlong number
  // such as "99999999999" for int consumes every digit, so it passes this check and is reported
  // below as out of range.
  if (number.empty() || ec == std::errc::invalid_argument || end != number.data() + number.size()) {
    return Fail(InvalidSyntax(text));
  }
  if (ec == std::errc::result_out_of_range) return Fail(OutOfRange(text));
  return value;
}

// Whole values below 1e15 print through int64 with no fraction, so 2.0 gives "2" and 0.0 gives
// "0", which IsZeroDefault treats as zero. Other values, infinities and NaN take fmt's own form.
std::string FormatDouble(double value) {
  if (value == std::floor(value) && std::abs(value) < 1e15) return fmt::format("{}", std::int64_t(value));
  return fmt::format("{}", value);
}

class StringValue : public FlagValue {
 public:
  explicit StringValue(std::string* target) : target_(target) {}
  Status Set(std::string_view text) override {
    *target_ = std::string(text);
    return Ok();
  }
  std::string String() const override { return *target_; }
  std::string Type() const override { return "string"; }

 private:
  std::string* target_;
};

class BoolValue : public FlagValue {
 public:
  explicit BoolValue(bool* target) : target_(target) {}
  Status Set(std::string_view text) override {
    // Only these exact spellings parse. Anything else, such as "yes" or " true", fails and leaves
    // the variable unchanged.
    static constexpr std::string_view kTrue[] = {"1", "t", "T", "true", "TRUE", "True"};
    static constexpr std::string_view kFalse[] = {"0", "f", "F", "false", "FALSE", "False"};
    if (std::ranges::find(kTrue, text) != std::end(kTrue)) {
      *target_ = true;
    } else if (std::ranges::find(kFalse, text) != std::end(kFalse)) {
      *target_ = false;
    } else {
      return Fail(InvalidSyntax(text));
    }
    return Ok();
  }
  std::string String() const override { return *target_ ? "true" : "false"; }
  std::string Type() const override { return "bool"; }

 private:
  bool* target_;
};

// type_ is what Type reports ("int" or "int64" from the binders), and it also becomes the
// placeholder shown in help.
template <class Int>
class IntegerValue : public FlagValue {
 public:
  IntegerValue(Int* target, std::string type) : target_(target), type_(std::move(type)) {}
  Status Set(std::string_view text) override {
    auto parsed = ParseInteger<Int>(text);
    if (!parsed) return Fail(parsed.error());
    *target_ = *parsed;
    return Ok();
  }
  std::string String() const override { return fmt::format("{}", *target_); }
  std::string Type() const override { return type_; }

 private:
  Int* target_;
  std::string type_;
};

class Float64Value : public FlagValue {
 public:
  explicit Float64Value(double* target) : target_(target) {}
  Status Set(std::string_view text) override {
    // strtod needs a NUL-terminated string, which a string_view need not be.
    std::string copy(text);
    char* end = nullptr;
    // Cleared so that an ERANGE below can only come from this call.
    errno = 0;
    double value = std::strtod(copy.c_str(), &end);
    // strtod skips leading whitespace itself, so " 1.5" is refused here explicitly. The end check
    // refuses trailing text such as "1.5x".
    if (copy.empty() || end != copy.c_str() + copy.size() || std::isspace(unsigned(copy[0]))) {
      return Fail(InvalidSyntax(text));
    }
    // Only overflow to infinity is an error. An underflow keeps its result even if it set ERANGE.
    if (errno == ERANGE && std::isinf(value)) return Fail(OutOfRange(text));
    *target_ = value;
    return Ok();
  }
  std::string String() const override { return FormatDouble(*target_); }
  std::string Type() const override { return "float64"; }

 private:
  double* target_;
};

// Empty text gives no items. Otherwise every comma splits and empty pieces are kept, so "a,,b"
// gives [a, "", b] and "a," gives [a, ""].
std::vector<std::string> SplitCommas(std::string_view text) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    // On the last piece comma is npos, so comma - start wraps to a huge count and substr stops at
    // the end of the text.
    parts.emplace_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return parts;
}

// An empty list gives "[]", the form IsZeroDefault matches.
std::string JoinCommas(const std::vector<std::string>& items) {
  return fmt::format("[{}]", fmt::join(items, ","));
}

class StringSliceValue : public FlagValue {
 public:
  StringSliceValue(std::vector<std::string>* target, std::shared_ptr<FlagSet::SliceState> state)
      : target_(target), state_(std::move(state)) {}
  Status Set(std::string_view text) override {
    auto parts = SplitCommas(text);
    // The first Set replaces the whole vector, default included. Later ones append, through this
    // flag or any other bound to the same vector. Example: with default [d], "x,y" gives [x y],
    // then "z" gives [x y z].
    if (!state_->replaced) {
      *target_ = std::move(parts);
      state_->replaced = true;
    } else {
      target_->insert(target_->end(), parts.begin(), parts.end());
    }
    return Ok();
  }
  std::string String() const override { return JoinCommas(*target_); }
  std::string Type() const override { return "stringSlice"; }

 private:
  std::vector<std::string>* target_;
  std::shared_ptr<FlagSet::SliceState> state_;
};

// The placeholder printed after a flag name in help, by type.
std::string_view VarName(std::string_view type) {
  // Booleans take no value, so they print no placeholder.
  if (type == "bool") return "";
  if (type == "stringSlice") return "strings";
  return type;
}

// Decides whether help leaves out the default. Numeric and custom types count "0" or empty text as
// zero.
bool IsZeroDefault(const Flag& flag) {
  const std::string& d = flag.DefValue;
  std::string type = flag.Value->Type();
  if (type == "bool") return d == "false";
  if (type == "string") return d.empty();
  if (type == "stringSlice") return d == "[]";
  return d == "0" || d.empty();
}

}  // namespace

FlagSet::FlagSet() = default;
FlagSet::~FlagSet() = default;

// Returns the first reason that applies: the name is already accepted, the shorthand is longer
// than one character, or the shorthand is already taken. Only flags_ is searched, so a refused
// definition never blocks a later one, and an empty shorthand never conflicts.
std::string FlagSet::RefusalOf(std::string_view name, std::string_view shorthand) const {
  if (Lookup(name) != nullptr) return fmt::format("flag redefined: {}", name);
  if (shorthand.size() > 1) return fmt::format("flag shorthand {} is more than one character", shorthand);
  if (!shorthand.empty() && ShorthandLookup(shorthand) != nullptr) {
    return fmt::format("unable to redefine {} shorthand in flag set", errors::Quote(shorthand));
  }
  return "";
}

// The Flag is built in full even when refused, so the caller's reference works either way. Each
// Flag sits behind a unique_ptr, so references stay valid as the vectors grow.
Flag& FlagSet::Add(std::unique_ptr<FlagValue> value, std::string_view name,
                   std::string_view shorthand, std::string_view usage) {
  std::string refusal = RefusalOf(name, shorthand);
  auto flag = std::make_unique<Flag>();
  flag->Name = std::string(name);
  flag->Shorthand = std::string(shorthand);
  flag->Usage = std::string(usage);
  // Read back from the value, so each binder writes the default into its variable before calling
  // Add.
  flag->DefValue = value->String();
  if (value->Type() == "bool") flag->NoOptDefVal = "true";
  flag->Value = std::move(value);
  if (!refusal.empty()) {
    refused_.push_back(std::move(refusal));
    refused_flags_.push_back(std::move(flag));
    return *refused_flags_.back();
  }
  flags_.push_back(std::move(flag));
  return *flags_.back();
}

Flag& FlagSet::Var(std::unique_ptr<FlagValue> value, std::string_view name,
                   std::string_view shorthand, std::string_view usage) {
  return Add(std::move(value), name, shorthand, usage);
}

Flag& FlagSet::StringVar(std::string* target, std::string_view name, std::string_view shorthand,
                         std::string value, std::string_view usage) {
  *target = std::move(value);
  return Add(std::make_unique<StringValue>(target), name, shorthand, usage);
}
// The overloads without a shorthand pass an empty one, which counts as none.
Flag& FlagSet::StringVar(std::string* target, std::string_view name, std::string value,
                         std::string_view usage) {
  return StringVar(target, name, "", std::move(value), usage);
}

Flag& FlagSet::BoolVar(bool* target, std::string_view name, std::string_view shorthand, bool value,
                       std::string_view usage) {
  *target = value;
  return Add(std::make_unique<BoolValue>(target), name, shorthand, usage);
}
Flag& FlagSet::BoolVar(bool* target, std::string_view name, bool value, std::string_view usage) {
  return BoolVar(target, name, "", value, usage);
}

Flag& FlagSet::IntVar(int* target, std::string_view name, std::string_view shorthand, int value,
                      std::string_view usage) {
  *target = value;
  return Add(std::make_unique<IntegerValue<int>>(target, "int"), name, shorthand, usage);
}
Flag& FlagSet::IntVar(int* target, std::string_view name, int value, std::string_view usage) {
  return IntVar(target, name, "", value, usage);
}

Flag& FlagSet::Int64Var(std::int64_t* target, std::string_view name, std::string_view shorthand,
                        std::int64_t value, std::string_view usage) {
  *target = value;
  return Add(std::make_unique<IntegerValue<std::int64_t>>(target, "int64"), name, shorthand, usage);
}
Flag& FlagSet::Int64Var(std::int64_t* target, std::string_view name, std::int64_t value,
                        std::string_view usage) {
  return Int64Var(target, name, "", value, usage);
}

Flag& FlagSet::Float64Var(double* target, std::string_view name, std::string_view shorthand,
                          double value, std::string_view usage) {
  *target = value;
  return Add(std::make_unique<Float64Value>(target), name, shorthand, usage);
}
Flag& FlagSet::Float64Var(double* target, std::string_view name, double value,
                          std::string_view usage) {
  return Float64Var(target, name, "", value, usage);
}

// Keyed by the vector's address: the first binding creates the state and every later binding to
// that vector shares it.
std::shared_ptr<FlagSet::SliceState> FlagSet::SliceStateFor(std::vector<std::string>* target) {
  auto& state = slice_states_[target];
  if (!state) state = std::make_shared<SliceState>();
  return state;
}

Flag& FlagSet::StringSliceVar(std::vector<std::string>* target, std::string_view name,
                              std::string_view shorthand, std::vector<std::string> value,
                              std::string_view usage) {
  *target = std::move(value);
  return Add(std::make_unique<StringSliceValue>(target, SliceStateFor(target)), name, shorthand,
             usage);
}
Flag& FlagSet::StringSliceVar(std::vector<std::string>* target, std::string_view name,
                              std::vector<std::string> value, std::string_view usage) {
  return StringSliceVar(target, name, "", std::move(value), usage);
}

// A linear search in definition order over accepted flags only.
Flag* FlagSet::Lookup(std::string_view name) const {
  for (const auto& flag : flags_) {
    if (flag->Name == name) return flag.get();
  }
  return nullptr;
}

Flag* FlagSet::ShorthandLookup(std::string_view shorthand) const {
  if (shorthand.empty()) return nullptr;
  for (const auto& flag : flags_) {
    if (flag->Shorthand == shorthand) return flag.get();
  }
  return nullptr;
}

bool FlagSet::Changed(std::string_view name) const {
  const Flag* flag = Lookup(name);
  return flag != nullptr && flag->Changed;
}

// Changed is set only after the value accepts the text. A failure from the value is returned as it
// came.
Status FlagSet::Set(std::string_view name, std::string_view value) {
  Flag* flag = Lookup(name);
  if (flag == nullptr) return Fail(Errorf("no such flag -{}", name));
  if (auto set = flag->Value->Set(value); !set) return set;
  flag->Changed = true;
  return Ok();
}

// An empty message is refused before the flag changes. Being hidden too, the flag drops out of
// help and HasAvailableFlags.
Status FlagSet::MarkDeprecated(std::string_view name, std::string_view message) {
  Flag* flag = Lookup(name);
  if (flag == nullptr) return Fail(Errorf("flag {} does not exist", errors::Quote(name)));
  if (message.empty()) {
    return Fail(Errorf("deprecated message for flag {} must be set", errors::Quote(name)));
  }
  flag->Deprecated = std::string(message);
  flag->Hidden = true;
  return Ok();
}

Status FlagSet::MarkHidden(std::string_view name) {
  Flag* flag = Lookup(name);
  if (flag == nullptr) return Fail(Errorf("flag {} does not exist", errors::Quote(name)));
  flag->Hidden = true;
  return Ok();
}

Status FlagSet::SetAnnotation(std::string_view name, std::string_view key,
                              std::vector<std::string> values) {
  Flag* flag = Lookup(name);
  if (flag == nullptr) return Fail(Errorf("no such flag -{}", name));
  flag->Annotations[std::string(key)] = std::move(values);
  return Ok();
}

bool FlagSet::HasAvailableFlags() const {
  return std::ranges::any_of(flags_, [](const auto& f) { return !f->Hidden; });
}

std::string FlagSet::FlagUsages() const {
  std::vector<const Flag*> flags;
  for (const auto& flag : flags_) flags.push_back(flag.get());
  return cmdline::FlagUsages(flags);
}

std::string FlagUsages(const std::vector<const Flag*>& all) {
  std::vector<const Flag*> flags;
  std::ranges::copy_if(all, std::back_inserter(flags), [](const Flag* f) { return !f->Hidden; });
  std::ranges::sort(flags, {}, &Flag::Name);

  std::vector<std::pair<std::string, std::string>> lines;
  size_t width = 0;
  for (const Flag* flag : flags) {
    // Six spaces make "--" line up with the "  -x, --" form.
    std::string head = flag->Shorthand.empty()
                           ? fmt::format("      --{}", flag->Name)
                           : fmt::format("  -{}, --{}", flag->Shorthand, flag->Name);
    const std::string type = flag->Value->Type();
    if (std::string_view var = VarName(type); !var.empty()) fmt::format_to(std::back_inserter(head), " {}", var);
    std::string usage = flag->Usage;
    // String defaults go through errors::Quote. Other defaults print as stored, e.g. (default 3)
    // or (default [a,b]).
    if (!IsZeroDefault(*flag)) {
      bool quoted = flag->Value->Type() == "string";
      usage += fmt::format(" (default {})", quoted ? errors::Quote(flag->DefValue) : flag->DefValue);
    }
    // Example: heads "  -v, --verbose" (15 characters) and "      --count int" (17) give width 17,
    // so their usages start after 5 and 3 spaces, in one column.
    width = std::max(width, head.size());
    lines.emplace_back(std::move(head), std::move(usage));
  }
  std::string out;
  for (const auto& [head, usage] : lines) {
    out += head;
    out.append(width - head.size() + 3, ' ');
    out += usage;
    out += '\n';
  }
  return out;
}

}  // namespace tessocli::cmdline
