/*
 * Formats template values with printf-style verbs, flags, widths and precisions. Sprintf hands the
 * format to a Printer, whose Printf walks it. For each '%', Directive reads the flags, an optional
 * [n] argument index, a width and a precision (from digits or a '*' argument) and the verb. Print
 * then dispatches on the value's kind to Integer, Rune, Float, String or Composite, and all of
 * them pad through Pad. Mistakes become inline markers such as %!d(type=value), %!(MISSING),
 * %!(BADINDEX) or %!(EXTRA …) rather than errors. Sprint, Sprintln and AppendDefault use the same
 * Printer with verb v, and floats without a precision use the shortest digits that read back to
 * the same value.
 */
#include "internal/texttemplate/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "internal/errors/gofmt.h"
#include "internal/utf8/utf8.h"

namespace tessocli::texttemplate {
namespace {

// has_width and has_prec tell an absent width or precision from a zero one. %.0d of 0 prints
// nothing, while %d of 0 prints 0.
struct Flags {
  bool minus = false;
  bool plus = false;
  bool sharp = false;
  bool space = false;
  bool zero = false;
  bool has_width = false;
  bool has_prec = false;
  int width = 0;
  int prec = 0;
};

bool IsString(const ValuePtr& v) { return v && v->kind() == Kind::String; }

std::string TypeNameOf(const Value* v) { return v ? v->TypeName() : "<nil>"; }

// Splits the shortest scientific form into its digits and decimal exponent.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros, at least one digit
  int exp = 0;         // exponent of the first digit
};

// to_chars in scientific form with no precision gives the shortest digits that read back to the
// same value. For float32 the value is rounded through float first, so 0.1f gives "1e-01" rather
// than seventeen digits. For example, 1234.5 gives "1.2345e+03", which becomes digits 12345 and
// exp 3.
Decimal ShortestDecimal(double value, bool is_float32) {
  char buf[64];
  const auto result = is_float32
                          ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value),
                                          std::chars_format::scientific)
                          : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const std::string_view text(buf, result.ptr - buf);
  Decimal d;
  std::size_t i = 0;
  if (text[0] == '-') d.negative = true, i = 1;
  const std::size_t e = text.find('e');
  for (; i < e; ++i) {
    if (text[i] != '.') d.digits.push_back(text[i]);
  }
  // atoi accepts the leading '+', so "+03" gives 3.
  d.exp = std::atoi(std::string(text.substr(e + 1)).c_str());
  return d;
}

// The exponent always has at least two digits: digits 12345 with exp 3 give 1.2345e+03, and exp
// -10 gives e-10.
std::string ExponentForm(const Decimal& d, char e) {
  std::string out = d.negative ? "-" : "";
  out.push_back(d.digits[0]);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  out.push_back(e);
  out += d.exp < 0 ? '-' : '+';
  const int magnitude = std::abs(d.exp);
  if (magnitude < 10) out.push_back('0');
  out += std::to_string(magnitude);
  return out;
}

// Digits 12345 with exp 3 give 1234.5; digits 5 with exp -3 give 0.005; digits 12 with exp 4 give
// 12000.
std::string PlainForm(const Decimal& d) {
  std::string out = d.negative ? "-" : "";
  const int nd = static_cast<int>(d.digits.size());
  if (d.exp < 0) {
    out += "0." + std::string(-d.exp - 1, '0') + d.digits;
    return out;
  }
  const int int_digits = d.exp + 1;
  if (nd <= int_digits) {
    out += d.digits + std::string(int_digits - nd, '0');
  } else {
    out += d.digits.substr(0, int_digits) + "." + d.digits.substr(int_digits);
  }
  return out;
}

std::string ShortestG(double value, bool is_float32, char e) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  const Decimal d = ShortestDecimal(value, is_float32);
  // Scientific below exponent -4 or from exponent 6 up: 1e6 gives 1e+06, 123456 stays 123456,
  // 0.0001 stays 0.0001, and 0.00001 gives 1e-05.
  if (d.exp < -4 || d.exp >= 6) return ExponentForm(d, e);
  return PlainForm(d);
}

class Printer {
 public:
  explicit Printer(std::string& out, bool deref_top = false) : out_(out), deref_top_(deref_top) {}

  // Width counts runes, not bytes, so a two-byte é takes one column. Text as wide as the width or
  // wider is left whole. Zero fill applies only without minus. Integer and Float clear zero before
  // calling, since they do their own zero padding, but strings do zero-pad here.
  void Pad(std::string_view text, const Flags& flags) {
    const std::size_t runes = flags.has_width ? utf8::RuneCount(text) : 0;
    const std::size_t width = flags.has_width ? static_cast<std::size_t>(flags.width) : 0;
    if (runes >= width) {
      out_ += text;
      return;
    }
    const std::size_t fill = width - runes;
    if (flags.minus) {
      out_ += text;
      out_.append(fill, ' ');
    } else {
      out_.append(fill, flags.zero ? '0' : ' ');
      out_ += text;
    }
  }

  // A value named with its type, as the error forms show it: "<nil>" or type=value.
  void TypedValue(const Value* v) {
    if (!v || v->kind() == Kind::Nil) {
      out_ += "<nil>";
    } else {
      out_ += v->TypeName() + "=";
      AppendDefault(out_, *v);
    }
  }

  void BadVerb(char32_t verb, const Value* v) {
    out_ += "%!";
    utf8::AppendRune(out_, verb);
    out_ += '(';
    TypedValue(v);
    out_ += ')';
  }

  // Worked case, -5 under %05d: with no precision, zero and width give prec 5, one less for the
  // sign, so 4. The digits become 0005, then -0005, which already fills width 5.
  void Integer(std::uint64_t u, bool negative, int base, char32_t verb, const Flags& flags) {
    const bool upper = verb == 'X';
    std::string digits;
    // Precision 0 with value 0 prints no digits, so %.0d of 0 gives an empty string, which width
    // can still pad.
    if (!(flags.has_prec && flags.prec == 0 && u == 0)) {
      do {
        const int d = static_cast<int>(u % base);
        digits.insert(digits.begin(), static_cast<char>(d < 10 ? '0' + d : (upper ? 'A' : 'a') + d - 10));
        u /= base;
      } while (u != 0);
    }
    int prec = 0;
    if (flags.has_prec) {
      prec = flags.prec;
    } else if (flags.zero && flags.has_width && !flags.minus) {
      prec = flags.width;
      if (negative || flags.plus || flags.space) --prec;
    }
    // Zero padding sizes the digits to the whole width before any 0x or 0o goes in front. %#06x of
    // 255 therefore gives 0x0000ff, wider than 6.
    if (static_cast<int>(digits.size()) < prec) digits.insert(0, prec - digits.size(), '0');
    if (flags.sharp) {
      if (base == 2) digits.insert(0, "0b");
      // #o adds a leading 0 only when the digits do not start with one already. O puts 0o in front
      // of whatever is there.
      if (base == 8 && (digits.empty() || digits[0] != '0')) digits.insert(0, "0");
      if (base == 16) digits.insert(0, upper ? "0X" : "0x");
    }
    if (verb == 'O') digits.insert(0, "0o");
    if (negative) {
      digits.insert(0, "-");
    } else if (flags.plus) {
      digits.insert(0, "+");
    } else if (flags.space) {
      digits.insert(0, " ");
    }
    Flags padding = flags;
    padding.zero = false;
    Pad(digits, padding);
  }

  // Code points past 0x10FFFF print as the replacement character under c and q. U still shows the
  // number it was given, e.g. U+110000, and %#U of 0x41 gives U+0041 'A'.
  void Rune(std::uint64_t u, char32_t verb, const Flags& flags) {
    const char32_t r = u > 0x10FFFF ? utf8::kReplacement : static_cast<char32_t>(u);
    std::string text;
    utf8::AppendRune(text, r);
    if (verb == 'c') return Pad(text, flags);
    if (verb == 'q') return Pad(QuoteRune(text), flags);
    std::string out = fmt::format("U+{:04X}", static_cast<std::uint32_t>(u));
    if (flags.sharp) out += " '" + text + "'";
    Pad(out, flags);
  }

  // Reuses string quoting and moves the result to single-quote rules: an escaped double quote
  // loses its backslash, and a single quote gains one.
  static std::string QuoteRune(const std::string& text) {
    const std::string quoted = errors::Quote(text);
    std::string inner = quoted.substr(1, quoted.size() - 2);
    if (inner == "\\\"") inner = "\"";
    if (inner == "'") inner = "\\'";
    return "'" + inner + "'";
  }

  // v, g and G with no precision take the shortest form. Everything else goes through snprintf
  // with precision 6 by default, where v maps to %g and F to %f.
  void Float(double value, bool is_float32, char32_t verb, const Flags& flags) {
    std::string num;
    const bool special = std::isnan(value) || std::isinf(value);
    if (special) {
      num = std::isnan(value) ? "NaN" : value > 0 ? "+Inf" : "-Inf";
    } else if ((verb == 'v' || verb == 'g' || verb == 'G') && !flags.has_prec) {
      num = ShortestG(value, is_float32, verb == 'G' ? 'E' : 'e');
    } else {
      const int prec = flags.has_prec ? flags.prec : 6;
      char conv = static_cast<char>(verb == 'v' ? 'g' : verb == 'F' ? 'f' : verb);
      const char format[] = {'%', '.', '*', conv, '\0'};
      // Measured first: a large precision or magnitude prints hundreds of digits.
      num.resize(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, prec, value)));
      // The size plus one lets snprintf write its closing NUL into the terminator byte that
      // std::string keeps past the end.
      std::snprintf(num.data(), num.size() + 1, format, prec, value);
    }
    char sign = '+';
    // The sign is taken off so zero padding can go between it and the digits: %08.2f of -3.5 gives
    // -0003.50.
    if (num[0] == '-' || num[0] == '+') {
      sign = num[0];
      num.erase(0, 1);
    }
    std::string prefix;
    if (sign == '-') {
      prefix = "-";
    } else if (flags.plus) {
      prefix = "+";
    } else if (flags.space) {
      prefix = " ";
    }
    if (num == "Inf" && prefix.empty() && !special) prefix = "+";
    // Infinity and NaN never zero-pad; they get spaces from Pad instead, so %05f of NaN gives "
    // NaN".
    if (flags.zero && !flags.minus && flags.has_width && !special &&
        flags.width > static_cast<int>(prefix.size() + num.size())) {
      out_ += prefix;
      out_.append(flags.width - prefix.size() - num.size(), '0');
      out_ += num;
      return;
    }
    Flags padding = flags;
    padding.zero = false;
    Pad(prefix + num, padding);
  }

  // Precision counts runes, not bytes, so %.2s of "héllo" gives "hé". q, x and X ignore precision.
  // Print sends no other verb here.
  void String(std::string_view text, char32_t verb, const Flags& flags) {
    switch (verb) {
      case 'v':
      case 's':
        if (flags.has_prec) {
          std::size_t i = 0;
          for (int n = 0; n < flags.prec && i < text.size(); ++n) i += utf8::DecodeRune(text, i).second;
          text = text.substr(0, i);
        }
        return Pad(text, flags);
      case 'q': return Pad(errors::Quote(text), flags);
      case 'x':
      case 'X': {
        std::string hex;
        for (char c : text) {
          const auto byte = static_cast<unsigned char>(c);
          hex += verb == 'x' ? fmt::format("{:02x}", byte) : fmt::format("{:02X}", byte);
        }
        return Pad(hex, flags);
      }
      default: break;
    }
  }

  // T works on any value, nil included. A nil value prints <nil> only under v; every other verb
  // gives a bad-verb marker.
  void Print(const Value* v, char32_t verb, const Flags& flags, int depth) {
    if (verb == 'T') return Pad(TypeNameOf(v), flags);
    if (!v || v->kind() == Kind::Nil) {
      if (verb == 'v') return Pad("<nil>", flags);
      return BadVerb(verb, v);
    }
    switch (v->kind()) {
      case Kind::Bool:
        if (verb == 't' || verb == 'v') return Pad(v->Bool() ? "true" : "false", flags);
        return BadVerb(verb, v);
      case Kind::Int:
      case Kind::Uint: return IntegerValue(*v, verb, flags);
      case Kind::Float:
        switch (verb) {
          case 'v': case 'g': case 'G': case 'e': case 'E': case 'f': case 'F':
            return Float(v->Float(), v->IsFloat32(), verb, flags);
          default: return BadVerb(verb, v);
        }
      case Kind::String:
        if (verb == 'v' || verb == 's' || verb == 'q' || verb == 'x' || verb == 'X') {
          return String(v->String(), verb, flags);
        }
        return BadVerb(verb, v);
      default: return Composite(*v, verb, flags, depth);
    }
  }

  void IntegerValue(const Value& v, char32_t verb, const Flags& flags) {
    // A negative Int is printed as a magnitude with a separate sign. 0 minus the unsigned value
    // gives that magnitude even for the smallest int64, whose negation as int64 would overflow.
    const bool negative = v.kind() == Kind::Int && v.Int() < 0;
    const std::uint64_t u = v.kind() == Kind::Uint ? v.Uint()
                            : negative             ? 0 - static_cast<std::uint64_t>(v.Int())
                                                   : static_cast<std::uint64_t>(v.Int());
    switch (verb) {
      case 'v': case 'd': return Integer(u, negative, 10, verb, flags);
      case 'b': return Integer(u, negative, 2, verb, flags);
      case 'o': case 'O': return Integer(u, negative, 8, verb, flags);
      case 'x': case 'X': return Integer(u, negative, 16, verb, flags);
      // A negative Int under c, q or U becomes the replacement character.
      case 'c': case 'q': case 'U': return Rune(negative ? utf8::kReplacement : u, verb, flags);
      default: return BadVerb(verb, &v);
    }
  }

  // Lists, maps and records apply the verb to each element.
  void Composite(const Value& v, char32_t verb, const Flags& flags, int depth) {
    const auto element = [&](std::size_t i, const Value* e) {
      if (i > 0) out_ += ' ';
      Print(e, verb, flags, depth + 1);
    };
    if (v.kind() == Kind::List) {
      out_ += '[';
      for (std::size_t i = 0; i < v.Len(); ++i) element(i, v.Index(i).get());
      out_ += ']';
    } else if (v.kind() == Kind::Map) {
      out_ += "map[";
      std::size_t i = 0;
      for (const std::string& key : v.MapKeys()) {
        element(i++, MakeString(key).get());
        out_ += ':';
        Print(v.MapGet(key).get(), verb, flags, depth + 1);
      }
      out_ += ']';
    } else {
      if (v.IsPointer() && !(depth == 0 && deref_top_)) out_ += '&';
      out_ += '{';
      std::size_t i = 0;
      for (const ValuePtr& field : v.Fields()) element(i++, field.get());
      out_ += '}';
    }
  }

  // Literal text is copied up to each '%'. A format that ends inside a directive gives %!(NOVERB)
  // and stops there. Printf("%d %d", [1]) gives "1 %!d(MISSING)", and arguments left over are
  // listed in %!(EXTRA …) as type=value.
  void Printf(std::string_view format, const std::vector<ValuePtr>& args) {
    Cursor cursor{format, args};
    while (cursor.i < format.size()) {
      const std::size_t percent = format.find('%', cursor.i);
      out_ += format.substr(cursor.i, percent == std::string_view::npos ? percent : percent - cursor.i);
      if (percent == std::string_view::npos) break;
      cursor.i = percent + 1;
      if (!Directive(cursor)) {
        out_ += "%!(NOVERB)";
        break;
      }
    }
    // Once any [n] index has appeared, unused arguments are not reported, since the order no
    // longer tells which were used.
    if (!cursor.reordered && cursor.arg < args.size()) Extra(args, cursor.arg);
  }

 private:
  // Widths and precisions are cut to this, however they are given, so that
  // a template cannot make one directive print without bound.
  static constexpr int kMaxWidth = 1000000;

  // Where printf is in its format and its arguments.
  struct Cursor {
    std::string_view format;
    const std::vector<ValuePtr>& args;
    std::size_t i = 0;
    std::size_t arg = 0;
    // reordered records any [n] in the whole format. good_index covers the current directive only,
    // and Directive resets it.
    bool reordered = false;
    bool good_index = true;

    bool At(char c) const { return i < format.size() && format[i] == c; }
    bool AtDigit() const { return i < format.size() && format[i] >= '0' && format[i] <= '9'; }
    int Number() {
      int n = 0;
      // Clamped at every step, so "99999999999" gives 1000000 without overflowing int.
      for (; AtDigit(); ++i) n = std::min(n * 10 + (format[i] - '0'), kMaxWidth);
      return n;
    }
    // "[n]" picks argument n (from 1) for what follows.
    void ArgIndex() {
      if (!At('[')) return;
      reordered = true;
      // [2] moves arg to index 1, and later directives go on from there: "%[2]d %d" with 1, 2, 3
      // prints "2 3". A '[' with no ']' skips only the '['. [x], [0] or an index past the end skip
      // to after the ']' and mark the directive bad.
      const std::size_t close = format.find(']', i);
      if (close == std::string_view::npos) {
        ++i;
        good_index = false;
        return;
      }
      ++i;
      const int n = AtDigit() ? Number() : 0;
      const bool ok = i == close && n >= 1 && static_cast<std::size_t>(n) <= args.size();
      i = close + 1;
      if (ok) {
        arg = static_cast<std::size_t>(n - 1);
      } else {
        good_index = false;
      }
    }
    // A "*" width or precision taken from an integer argument.
    bool StarArg(int& target) {
      ++i;  // '*'
      // A '*' that finds no Int argument still uses one up, so the next directive does not take it
      // for its value.
      if (!good_index || arg >= args.size() || !args[arg] || args[arg]->kind() != Kind::Int) {
        ++arg;
        return false;
      }
      target = static_cast<int>(std::clamp<std::int64_t>(args[arg++]->Int(), -kMaxWidth, kMaxWidth));
      return true;
    }
  };

  // One "%..." directive; false when the format ends before its verb.
  bool Directive(Cursor& c) {
    Flags flags;
    c.good_index = true;
    // '0' after '-' has no effect and '-' clears zero, so left alignment always pads with spaces.
    for (; c.i < c.format.size(); ++c.i) {
      const char f = c.format[c.i];
      if (f == '#') flags.sharp = true;
      else if (f == '0') flags.zero = !flags.minus;
      else if (f == '+') flags.plus = true;
      else if (f == '-') flags.minus = true, flags.zero = false;
      else if (f == ' ') flags.space = true;
      else break;
    }
    // An index may come before the width, before the precision's '*' and before the verb. In
    // %[2]*[1]d the width comes from argument 2 and the value from argument 1.
    c.ArgIndex();
    if (c.At('*')) {
      flags.has_width = c.StarArg(flags.width);
      if (!flags.has_width) out_ += "%!(BADWIDTH)";
      // A negative '*' width means left alignment: -5 becomes width 5 with minus set.
      if (flags.width < 0) flags.width = -flags.width, flags.minus = true, flags.zero = false;
    } else if (c.AtDigit()) {
      flags.has_width = true;
      flags.width = c.Number();
    }
    if (c.At('.')) {
      ++c.i;
      // Set even when no digits follow, so "%.d" means precision 0.
      flags.has_prec = true;
      c.ArgIndex();
      if (c.At('*')) {
        flags.has_prec = c.StarArg(flags.prec);
        // A negative '*' precision counts as none and is reported as BADPREC.
        if (flags.prec < 0) flags.prec = 0, flags.has_prec = false;
        if (!flags.has_prec) out_ += "%!(BADPREC)";
      } else {
        flags.prec = c.Number();
      }
    }
    c.ArgIndex();
    if (c.i >= c.format.size()) return false;
    // The verb is a whole UTF-8 rune, so a multibyte verb appears in full in its marker.
    const auto [verb, length] = utf8::DecodeRune(c.format, c.i);
    c.i += length;
    // %% uses no argument, and any flags or width given with it are dropped.
    if (verb == '%') {
      out_ += '%';
    } else if (!c.good_index || c.arg >= c.args.size()) {
      out_ += "%!";
      utf8::AppendRune(out_, verb);
      out_ += c.good_index ? "(MISSING)" : "(BADINDEX)";
    } else {
      Print(c.args[c.arg++].get(), verb, flags, 0);
    }
    return true;
  }

  void Extra(const std::vector<ValuePtr>& args, std::size_t from) {
    out_ += "%!(EXTRA ";
    for (std::size_t k = from; k < args.size(); ++k) {
      if (k > from) out_ += ", ";
      TypedValue(args[k].get());
    }
    out_ += ')';
  }

  std::string& out_;
  bool deref_top_;
};

}  // namespace

// Strings, integers, floats and bools are appended directly, skipping the Printer: integers in
// decimal and floats in the shortest form with an e exponent. Nil and composite values go through
// Print with verb v.
void AppendDefault(std::string& out, const Value& value) {
  switch (value.kind()) {
    case Kind::String: out += value.String(); return;
    case Kind::Int: out += std::to_string(value.Int()); return;
    case Kind::Uint: out += std::to_string(value.Uint()); return;
    case Kind::Float: out += FormatFloat(value.Float(), value.IsFloat32()); return;
    case Kind::Bool: out += value.Bool() ? "true" : "false"; return;
    default: Printer(out).Print(&value, 'v', Flags{}, 0);
  }
}

// Differs from AppendDefault only for records: a pointer record at the top prints as {1 2} rather
// than &{1 2}, while nested pointer records keep their &.
void AppendPrinted(std::string& out, const Value& value) {
  if (value.kind() == Kind::Record) {
    Printer(out, /*deref_top=*/true).Print(&value, 'v', Flags{}, 0);
    return;
  }
  AppendDefault(out, value);
}

std::string FormatDefault(const Value& value) {
  std::string out;
  AppendDefault(out, value);
  return out;
}

std::string FormatFloat(double value, bool is_float32) { return ShortestG(value, is_float32, 'e'); }

// A space goes between two operands only when neither is a string: 1, 2 gives "1 2", while "a", 1,
// "b" gives "a1b".
std::string Sprint(const std::vector<ValuePtr>& args) {
  std::string out;
  Printer printer(out);
  bool previous_string = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool is_string = IsString(args[i]);
    if (i > 0 && !is_string && !previous_string) out += ' ';
    printer.Print(args[i].get(), 'v', Flags{}, 0);
    previous_string = is_string;
  }
  return out;
}

// There is always a space between operands and a newline at the end, even with no arguments, where
// the result is just "\n".
std::string Sprintln(const std::vector<ValuePtr>& args) {
  std::string out;
  Printer printer(out);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) out += ' ';
    printer.Print(args[i].get(), 'v', Flags{}, 0);
  }
  out += '\n';
  return out;
}

std::string Sprintf(std::string_view format, const std::vector<ValuePtr>& args) {
  std::string out;
  Printer(out).Printf(format, args);
  return out;
}

}  // namespace tessocli::texttemplate
