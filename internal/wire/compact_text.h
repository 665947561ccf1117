#pragma once
// Internal: the compact text that the decoder keeps of a value it does not
// hold decoded (the elements of a long list, an untyped value). Reading the
// text again gives the same events as the text first read: numbers keep the
// text they were read from, texts are escaped only where JSON requires it
// ("\"", "\\" and the controls below U+0020, as \u00XX), keys may repeat as
// they did. No blanks stand between tokens, so a separator is needed exactly
// when the text so far ends in neither "{", "[" nor ":".

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace tessocli::wire {

// Appends an integer in its shortest form: the JSON token it was read from.
template <class I>
void AppendIntegerText(std::string& out, I value) {
  char buffer[24];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

template <class I>
std::string IntegerText(I value) {
  std::string text;
  AppendIntegerText(text, value);
  return text;
}

// Whether a number token is an integer (also "-0", or one beyond 64 bits):
// no fraction and no exponent.
inline bool IsIntegerToken(std::string_view token) {
  return !token.empty() && token.find_first_not_of("-0123456789") == std::string_view::npos;
}

class CompactText {
 public:
  explicit CompactText(std::string& out) : out_(out), start_(out.size()) {}

  void Literal(std::string_view token) {  // null, true, false or a number
    Separate();
    out_ += token;
  }
  void String(std::string_view text) {
    Separate();
    Quoted(text);
  }
  void Key(std::string_view key) {
    Separate();
    Quoted(key);
    out_ += ':';
  }
  void Open(char bracket) {
    Separate();
    out_ += bracket;
  }
  void Close(char bracket) { out_ += bracket; }

 private:
  void Separate() {
    if (out_.size() == start_) return;
    const char last = out_.back();
    if (last != '{' && last != '[' && last != ':') out_ += ',';
  }

  void Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c >= 0x20 && c != '"' && c != '\\') continue;
      out_.append(text.substr(run, i - run));
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += static_cast<char>(c);
      } else {
        out_ += "\\u00";
        out_ += kHex[c >> 4];
        out_ += kHex[c & 0xF];
      }
      run = i + 1;
    }
    out_.append(text.substr(run));
    out_ += '"';
  }

  std::string& out_;
  std::size_t start_;  // where this value's text begins in out_
};

// ---- reading the text back: no blanks, texts escaped only as \", \\ and \u00XX.

// Where the text that opens at quote ends (after its closing quote).
inline std::size_t QuotedEnd(std::string_view text, std::size_t quote) {
  std::size_t at = quote + 1;
  for (;;) {
    at = text.find_first_of("\"\\", at);
    if (at == std::string_view::npos) return text.size();
    if (text[at] == '"') return at + 1;
    at += 2;
  }
}

// Where the value that starts at at ends.
inline std::size_t ValueEnd(std::string_view text, std::size_t at) {
  if (text[at] == '"') return QuotedEnd(text, at);
  if (text[at] != '{' && text[at] != '[') return std::min(text.find_first_of(",]}", at), text.size());
  int open = 0;
  while (at < text.size()) {
    switch (text[at]) {
      case '"': at = QuotedEnd(text, at); continue;
      case '{':
      case '[': ++open; break;
      case '}':
      case ']':
        if (--open == 0) return at + 1;
        break;
      default: break;
    }
    ++at;
  }
  return at;
}

// A text as it was before escaping; escaped is what stands between its quotes.
inline std::string Unescaped(std::string_view escaped) {
  auto hex = [](char digit) { return digit <= '9' ? digit - '0' : digit - 'a' + 10; };  // as Quoted writes it
  std::string text;
  text.reserve(escaped.size());
  for (std::size_t at = 0;;) {
    const std::size_t slash = escaped.find('\\', at);
    text.append(escaped.substr(at, slash - at));
    if (slash == std::string_view::npos || slash + 1 == escaped.size()) return text;
    if (escaped[slash + 1] == 'u' && slash + 5 < escaped.size()) {  // \u00XX
      text += static_cast<char>(hex(escaped[slash + 4]) * 16 + hex(escaped[slash + 5]));
      at = slash + 6;
    } else {
      text += escaped[slash + 1];
      at = slash + 2;
    }
  }
}

// Keys compare as the texts they stand for. The escaping is one function of
// the text, so two keys are the same text exactly when escaped alike.
inline bool KeyLess(std::string_view left, std::string_view right) {
  if (left.find('\\') == std::string_view::npos && right.find('\\') == std::string_view::npos) return left < right;
  return Unescaped(left) < Unescaped(right);
}

}  // namespace tessocli::wire
