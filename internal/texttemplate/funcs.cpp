/*
 * Implements the builtin functions that templates call and the three escapers. FindBuiltin looks a
 * name up in a fixed table whose entries give the minimum argument count, whether more may follow,
 * whether missing values pass through, and the function to call. Every comparison funnels through
 * Equal and Order, which accept only basic kinds and compare signed against unsigned integers by
 * value. index and slice share IndexArg for bounds checks, and html, js and urlquery first turn
 * their arguments into one text through EscaperInput, which reuses print's formatting. Failures
 * travel back as std::unexpected strings.
 */
#include "internal/texttemplate/funcs.h"

#include <fmt/core.h>

#include <array>

#include "internal/texttemplate/format.h"
#include "internal/utf8/utf8.h"

namespace tessocli::texttemplate {
namespace {

std::unexpected<std::string> Err(std::string message) { return std::unexpected(std::move(message)); }

// A null ValuePtr (a missing value) counts as Nil, so callers can switch on the kind without
// testing for null first.
Kind KindOf(const ValuePtr& v) { return v ? v->kind() : Kind::Nil; }

bool IsBasic(Kind k) {
  return k == Kind::Bool || k == Kind::Int || k == Kind::Uint || k == Kind::Float || k == Kind::String;
}

// Orders two values of basic kinds the way lt does: -1, 0 or 1.
std::expected<int, std::string> Order(const ValuePtr& a, const ValuePtr& b) {
  const Kind ka = KindOf(a);
  const Kind kb = KindOf(b);
  // Booleans are basic but have no order, so lt true false fails here instead of comparing as 0
  // and 1.
  if (!IsBasic(ka) || !IsBasic(kb) || ka == Kind::Bool || kb == Kind::Bool) {
    return Err("invalid type for comparison");
  }
  const auto cmp = [](auto x, auto y) { return x < y ? -1 : y < x ? 1 : 0; };
  if (ka != kb) {
    // Signed and unsigned integers compare by value.
    if (ka == Kind::Int && kb == Kind::Uint) {
      // A negative Int is below every Uint, so -1 against 0u gives -1 with no cast; otherwise the
      // Int is non-negative and the cast keeps its value, e.g. 5 against 7u compares 5u with 7u
      // and gives -1.
      return a->Int() < 0 ? -1 : cmp(static_cast<std::uint64_t>(a->Int()), b->Uint());
    }
    if (ka == Kind::Uint && kb == Kind::Int) {
      return b->Int() < 0 ? 1 : cmp(a->Uint(), static_cast<std::uint64_t>(b->Int()));
    }
    // Other mixed kinds, such as Int with Float or Int with String, are never converted; they are
    // an error.
    return Err("incompatible types for comparison");
  }
  switch (ka) {
    case Kind::Int: return cmp(a->Int(), b->Int());
    case Kind::Uint: return cmp(a->Uint(), b->Uint());
    case Kind::Float: return cmp(a->Float(), b->Float());
    // Only String can reach this case because Bool was rejected above; texts compare bytewise.
    default: return cmp(a->String(), b->String());
  }
}

// A nil equals only a nil, booleans compare only with booleans, and the other basic kinds go
// through Order, so 3 eq 3u is true while 3 eq 3.0 is an incompatible-types error; lists, maps and
// records cannot be compared.
std::expected<bool, std::string> Equal(const ValuePtr& a, const ValuePtr& b) {
  const Kind ka = KindOf(a);
  const Kind kb = KindOf(b);
  // A nil against any other value is false rather than an error, and two nils are equal.
  if (ka == Kind::Nil || kb == Kind::Nil) return ka == kb;
  if (ka == Kind::Bool && kb == Kind::Bool) return a->Bool() == b->Bool();
  if (IsBasic(ka) && IsBasic(kb) && ka != Kind::Bool && kb != Kind::Bool) {
    auto order = Order(a, b);
    if (!order) return std::unexpected(order.error());
    return *order == 0;
  }
  if (ka != kb) return Err("incompatible types for comparison");
  return Err(fmt::format("non-comparable type {}: {}", FormatDefault(*a), a->TypeName()));
}

CallResult Bool(std::expected<bool, std::string> result) {
  if (!result) return std::unexpected(result.error());
  return MakeBool(*result);
}

// eq a b c is true when the first operand equals any later one; the loop stops at the first match
// or the first error, so an incompatible operand after a match is never examined.
CallResult Eq(const Args& args) {
  if (args.size() < 2) return Err("missing argument for comparison");
  for (std::size_t i = 1; i < args.size(); ++i) {
    auto equal = Equal(args[0], args[i]);
    // Bool passes on either the error or the true result unchanged.
    if (!equal || *equal) return Bool(equal);
  }
  return MakeBool(false);
}

// The table entry gives ne exactly two arguments with no variadic tail.
CallResult Ne(const Args& args) {
  auto equal = Equal(args[0], args[1]);
  if (!equal) return std::unexpected(equal.error());
  return MakeBool(!*equal);
}

template <class Test>
CallResult Compare(const Args& args, Test test) {
  auto order = Order(args[0], args[1]);
  if (!order) return std::unexpected(order.error());
  return MakeBool(test(*order));
}

CallResult Lt(const Args& a) { return Compare(a, [](int o) { return o < 0; }); }
CallResult Le(const Args& a) { return Compare(a, [](int o) { return o <= 0; }); }
CallResult Gt(const Args& a) { return Compare(a, [](int o) { return o > 0; }); }
CallResult Ge(const Args& a) { return Compare(a, [](int o) { return o >= 0; }); }

// Apart from and/or, not is the only table entry with takes_missing set, so its argument may be
// null; null and values IsTrue rejects both give true.
CallResult Not(const Args& args) { return MakeBool(!(args[0] && IsTrue(*args[0]))); }

CallResult Len(const Args& args) {
  const ValuePtr& item = args[0];
  switch (KindOf(item)) {
    // A text's length is its byte count, so a two-byte UTF-8 character adds 2.
    case Kind::String: return MakeInt(static_cast<std::int64_t>(item->String().size()));
    case Kind::List:
    case Kind::Map: return MakeInt(static_cast<std::int64_t>(item->Len()));
    case Kind::Nil: return Err("len of nil pointer");
    default: return Err(fmt::format("len of type {}", item->TypeName()));
  }
}

// An integer index argument checked against size (inclusive when slicing).
std::expected<std::size_t, std::string> IndexArg(const ValuePtr& index, std::size_t size,
                                                 bool inclusive) {
  std::int64_t x = 0;
  switch (KindOf(index)) {
    case Kind::Int: x = index->Int(); break;
    case Kind::Uint:
      // A Uint above INT64_MAX becomes -1 so it fails the range check below instead of turning
      // into a valid-looking index.
      x = index->Uint() > static_cast<std::uint64_t>(INT64_MAX) ? -1
                                                                : static_cast<std::int64_t>(index->Uint());
      break;
    case Kind::Nil: return Err("cannot index slice/array with nil");
    default: return Err(fmt::format("cannot index slice/array with type {}", index->TypeName()));
  }
  // Indexing allows 0 to size-1 and slicing 0 to size: with size 3 the limit is 2 for index and 3
  // for slice. For an empty sequence the limit is 0, and the extra size == 0 test still rejects
  // every plain index.
  const std::size_t limit = inclusive ? size : (size == 0 ? 0 : size - 1);
  if (x < 0 || static_cast<std::uint64_t>(x) > limit || (!inclusive && size == 0)) {
    return Err(fmt::format("index out of range: {}", x));
  }
  return static_cast<std::size_t>(x);
}

CallResult Index(const Args& args) {
  ValuePtr item = args[0];
  // A Nil that is null or typed interface {} counts as untyped nil; a typed nil passes this test
  // and fails in the loop with "index of nil pointer".
  if (KindOf(item) == Kind::Nil && (!item || item->TypeName() == "interface {}")) {
    return Err("index of untyped nil");
  }
  // Each further argument indexes the result of the previous one, so index .M "a" 1 takes key a
  // and then element 1 of what it finds.
  for (std::size_t k = 1; k < args.size(); ++k) {
    const ValuePtr& index = args[k];
    switch (KindOf(item)) {
      case Kind::List:
      case Kind::String: {
        const bool is_string = item->kind() == Kind::String;
        const std::size_t size = is_string ? item->String().size() : item->Len();
        auto x = IndexArg(index, size, false);
        if (!x) return std::unexpected(x.error());
        // Indexing a text yields a single byte as an unsigned number, not a one-character text.
        item = is_string ? MakeUint(static_cast<unsigned char>(item->String()[*x])) : item->Index(*x);
        break;
      }
      case Kind::Map: {
        if (KindOf(index) != Kind::String) {
          return Err(fmt::format("value has type {}; should be string",
                                 index ? index->TypeName() : std::string("<nil>")));
        }
        ValuePtr found = item->MapGet(index->String());
        // A missing key gives the map's element zero value instead of an error.
        item = found ? found : item->ElemZero();
        break;
      }
      case Kind::Nil: return Err("index of nil pointer");
      default: return Err(fmt::format("can't index item of type {}", item->TypeName()));
    }
  }
  return item;
}

CallResult Slice(const Args& args) {
  const ValuePtr& item = args[0];
  const std::size_t count = args.size() - 1;
  if (KindOf(item) == Kind::Nil) return Err("slice of untyped nil");
  if (count > 3) return Err(fmt::format("too many slice indexes: {}", count));
  const bool is_string = item->kind() == Kind::String;
  if (is_string && count == 3) return Err("cannot 3-index slice a string");
  if (!is_string && item->kind() != Kind::List) {
    return Err(fmt::format("can't slice item of type {}", item->TypeName()));
  }
  const std::size_t size = is_string ? item->String().size() : item->Len();
  // Absent bounds default to the length: slice x 1 on a four-element list gives idx {1, 4, 4} and
  // elements 1 to 3. The third index is only checked for order, never used in the result.
  std::array<std::size_t, 3> idx{0, size, size};
  for (std::size_t k = 0; k < count; ++k) {
    auto x = IndexArg(args[k + 1], size, true);
    if (!x) return std::unexpected(x.error());
    idx[k] = *x;
  }
  if (idx[0] > idx[1]) return Err(fmt::format("invalid slice index: {} > {}", idx[0], idx[1]));
  if (count == 3 && idx[1] > idx[2]) {
    return Err(fmt::format("invalid slice index: {} > {}", idx[1], idx[2]));
  }
  // Texts are cut at byte offsets, which may fall inside a multi-byte UTF-8 character.
  if (is_string) return MakeString(std::string(item->String().substr(idx[0], idx[1] - idx[0])));
  std::vector<ValuePtr> elements;
  for (std::size_t i = idx[0]; i < idx[1]; ++i) elements.push_back(item->Index(i));
  return MakeList(std::move(elements));
}

CallResult Print(const Args& args) { return MakeString(Sprint(args)); }
CallResult Println(const Args& args) { return MakeString(Sprintln(args)); }
CallResult Printf(const Args& args) {
  // The first argument is read as the format text and the rest become its operands.
  return MakeString(Sprintf(args[0]->String(), Args(args.begin() + 1, args.end())));
}

// The text the escapers work on: a single text as it is, otherwise what
// print makes of the arguments, absent values shown as "<no value>".
std::string EscaperInput(const Args& args) {
  // A lone text is escaped verbatim; anything else, a single number included, is formatted by
  // print first, e.g. html 1 2 escapes "1 2".
  if (args.size() == 1 && KindOf(args[0]) == Kind::String) return std::string(args[0]->String());
  Args shown = args;
  for (ValuePtr& v : shown) {
    // Missing and nil arguments show as <no value> instead of print's <nil>; since the replacement
    // is a text, print adds no blank beside it.
    if (KindOf(v) == Kind::Nil) v = MakeString("<no value>");
  }
  return Sprint(shown);
}

CallResult Html(const Args& args) { return MakeString(HTMLEscape(EscaperInput(args))); }
CallResult Js(const Args& args) { return MakeString(JSEscape(EscaperInput(args))); }
CallResult UrlQuery(const Args& args) { return MakeString(QueryEscape(EscaperInput(args))); }

// Fields in order: name, min_args, variadic, takes_missing, call.
constexpr std::array<Builtin, 18> kBuiltins{{
    {"and", 1, true, true, nullptr},
    {"or", 1, true, true, nullptr},
    {"not", 1, false, true, Not},
    {"len", 1, false, false, Len},
    {"index", 1, true, false, Index},
    {"slice", 1, true, false, Slice},
    {"print", 0, true, false, Print},
    {"printf", 1, true, false, Printf},
    {"println", 0, true, false, Println},
    {"eq", 1, true, false, Eq},
    {"ne", 2, false, false, Ne},
    {"lt", 2, false, false, Lt},
    {"le", 2, false, false, Le},
    {"gt", 2, false, false, Gt},
    {"ge", 2, false, false, Ge},
    {"html", 0, true, false, Html},
    {"js", 0, true, false, Js},
    {"urlquery", 0, true, false, UrlQuery},
}};

}  // namespace

// Linear search over the eighteen entries; a name appears only once, so the first match is the
// answer.
const Builtin* FindBuiltin(std::string_view name) {
  for (const Builtin& builtin : kBuiltins) {
    if (builtin.name == name) return &builtin;
  }
  return nullptr;
}

// Works byte by byte, so UTF-8 sequences pass through untouched; only the five markup characters
// and NUL are replaced, quotes by numeric references and NUL by U+FFFD.
std::string HTMLEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '"': out += "&#34;"; break;
      case '\'': out += "&#39;"; break;
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\0': out += "\uFFFD"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

std::string JSEscape(std::string_view text) {
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const auto [rune, length] = utf8::DecodeRune(text, i);
      if ((rune >= 0x80 && rune < 0xA0) || rune == 0x2028 || rune == 0x2029) {
        out += fmt::format("\\u{:04X}", static_cast<std::uint32_t>(rune));
      } else {
        out.append(text.substr(i, length));
      }
      i += length;
      continue;
    }
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\'': out += "\\'"; break;
      case '"': out += "\\\""; break;
      // <, >, & and = are written as Unicode escapes rather than left as they are.
      case '<': out += "\\u003C"; break;
      case '>': out += "\\u003E"; break;
      case '&': out += "\\u0026"; break;
      case '=': out += "\\u003D"; break;
      default:
        if (c < ' ') {
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 0x0F]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
    ++i;
  }
  return out;
}

// Form-style encoding: ASCII letters, digits and -_.~ stay, a space becomes '+', and every other
// byte becomes %XX in uppercase hex, e.g. '/' becomes %2F; each byte of a multi-byte character is
// encoded on its own.
std::string QueryEscape(std::string_view text) {
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out.push_back(ch);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

}  // namespace tessocli::texttemplate
