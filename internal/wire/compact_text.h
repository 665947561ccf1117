#pragma once
// Internal: the compact text that the decoder keeps of a value it does not
// hold decoded (the elements of a long list, an untyped value). Reading the
// text again gives the same events as the text first read: numbers keep the
// text they were read from, texts are escaped only where JSON requires it
// ("\"", "\\" and the controls below U+0020, as \u00XX), keys may repeat as
// they did. No blanks stand between tokens, so a separator is needed exactly
// when the text so far ends in neither "{", "[" nor ":".

#include <charconv>
#include <string>
#include <string_view>

namespace tessocli::wire {

// An integer in its shortest form: the JSON token it was read from.
template <class I>
std::string IntegerText(I value) {
  char buffer[24];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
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

}  // namespace tessocli::wire
