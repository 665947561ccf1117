/*
 * Splits template source into tokens carrying byte positions and line numbers. Run alternates
 * between LexText, which emits plain text up to the next {{, and the action lexers reached through
 * LexLeftDelim, which handle comments, trim markers and every token inside an action up to }}. The
 * first error stops lexing: Fail records the message, appends an Error token and clears ok_, so no
 * EndOfText follows. Token texts are views into the input, so that input must outlive the returned
 * Lexed.
 */
#include "internal/texttemplate/lex.h"

#include <fmt/core.h>

#include <array>
#include <utility>

namespace tessocli::texttemplate {
namespace {

constexpr std::string_view kLeftDelim = "{{";
constexpr std::string_view kRightDelim = "}}";
constexpr std::string_view kLeftComment = "/*";
constexpr std::string_view kRightComment = "*/";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsAlphaNumeric(char c) {
  const auto u = static_cast<unsigned char>(c);
  return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         u >= 0x80;  // letters beyond ASCII are accepted as part of a name
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "{{- " trims the text before the action: a minus followed by a blank.
bool HasLeftTrimMarker(std::string_view rest) {
  return rest.size() >= 2 && rest[0] == '-' && IsSpace(rest[1]);
}

// " -}}" trims the text after the action: a blank, a minus, the delimiter.
bool AtTrimmedRightDelim(std::string_view rest) {
  return rest.size() >= 2 && IsSpace(rest[0]) && rest[1] == '-' && rest.substr(2).starts_with(kRightDelim);
}

// Bytes are shown by value, with the character added only when it is printable ASCII, e.g. '#'
// becomes U+0023 '#'; bytes of a multi-byte character are described singly.
std::string DescribeChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x20 && u < 0x7F) return fmt::format("U+{:04X} '{}'", u, c);
  return fmt::format("U+{:04X}", u);
}

// "false" is not listed; LexIdentifier maps it to Tok::Bool itself, so both true and false lex as
// Bool.
constexpr std::array<std::pair<std::string_view, Tok>, 12> kKeywords{{
    {"block", Tok::Block},
    {"break", Tok::Break},
    {"continue", Tok::Continue},
    {"define", Tok::Define},
    {"else", Tok::Else},
    {"end", Tok::End},
    {"if", Tok::If},
    {"range", Tok::Range},
    {"nil", Tok::Nil},
    {"template", Tok::Template},
    {"with", Tok::With},
    {"true", Tok::Bool},
}};

class Lexer {
 public:
  explicit Lexer(std::string_view input) : in_(input) {}

  Lexed Run() {
    // Allowing pos_ to equal the size lets LexText run once more at the end; it returns false when
    // no further {{ exists.
    while (ok_ && pos_ <= in_.size()) {
      if (!LexText()) break;
    }
    if (ok_) Emit(Tok::EndOfText, pos_, pos_);
    // Lines are assigned even after an error, so the Error token also carries its line.
    AssignLines();
    return std::move(out_);
  }

 private:
  std::string_view Rest() const { return in_.substr(pos_); }
  char Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < in_.size() ? in_[pos_ + ahead] : '\0';
  }
  bool AtEnd() const { return pos_ >= in_.size(); }

  void Emit(Tok type, std::size_t start, std::size_t end) {
    out_.tokens.push_back({type, in_.substr(start, end - start), start, 0});
  }
  bool Fail(std::string message) {
    out_.error = std::move(message);
    // The Error token has empty text at the current position; the message lives only in
    // out_.error.
    out_.tokens.push_back({Tok::Error, {}, pos_, 0});
    ok_ = false;
    return false;
  }

  void SkipSpaces() {
    while (!AtEnd() && IsSpace(in_[pos_])) ++pos_;
  }

  // Plain text up to the next action; false at the end of the input.
  bool LexText() {
    const std::size_t start = pos_;
    const std::size_t delim = in_.find(kLeftDelim, pos_);
    if (delim == std::string_view::npos) {
      if (start < in_.size()) Emit(Tok::Text, start, in_.size());
      pos_ = in_.size();
      return false;
    }
    // The trim marker is checked before the text is emitted so its trailing blanks can be dropped:
    // "a  {{- x}}" gives the text "a".
    const bool trim = HasLeftTrimMarker(in_.substr(delim + kLeftDelim.size()));
    std::size_t text_end = delim;
    if (trim) {
      while (text_end > start && IsSpace(in_[text_end - 1])) --text_end;
    }
    // Empty text, between adjacent actions or made only of trimmed blanks, produces no token.
    if (text_end > start) Emit(Tok::Text, start, text_end);
    pos_ = delim;
    return LexLeftDelim(trim);
  }

  bool LexLeftDelim(bool trim) {
    const std::size_t delim = pos_;
    pos_ += kLeftDelim.size();
    // A trim marker is two bytes, '-' and a blank; they are skipped but the LeftDelim token covers
    // only {{.
    const std::size_t after_marker = trim ? 2 : 0;
    if (in_.substr(pos_ + after_marker).starts_with(kLeftComment)) {
      pos_ += after_marker;
      return LexComment();
    }
    Emit(Tok::LeftDelim, delim, pos_);
    pos_ += after_marker;
    return LexInsideAction();
  }

  bool LexComment() {
    const std::size_t start = pos_;
    const std::size_t end = in_.find(kRightComment, pos_ + kLeftComment.size());
    if (end == std::string_view::npos) return Fail("unclosed comment");
    pos_ = end + kRightComment.size();
    const auto [delim, trim] = AtRightDelim();
    if (!delim) return Fail("comment ends before closing delimiter");
    Emit(Tok::Comment, start, pos_);
    if (trim) pos_ += 2;
    pos_ += kRightDelim.size();
    // After " -}}" the blanks that follow are skipped, trimming the start of the next text.
    if (trim) SkipSpaces();
    return true;
  }

  std::pair<bool, bool> AtRightDelim() const {
    if (AtTrimmedRightDelim(Rest())) return {true, true};
    if (Rest().starts_with(kRightDelim)) return {true, false};
    return {false, false};
  }

  bool LexRightDelim(bool trim) {
    if (trim) pos_ += 2;
    Emit(Tok::RightDelim, pos_, pos_ + kRightDelim.size());
    pos_ += kRightDelim.size();
    if (trim) SkipSpaces();
    return true;
  }

  bool LexInsideAction() {
    int paren_depth = 0;
    while (true) {
      // The delimiter is checked first each round so }} ends the action right after any token, as
      // in {{.X}}.
      const auto [delim, trim] = AtRightDelim();
      if (delim) {
        // Parentheses must balance inside a single action.
        if (paren_depth != 0) return Fail("unclosed left paren");
        return LexRightDelim(trim);
      }
      if (AtEnd()) return Fail("unclosed action");
      const std::size_t start = pos_;
      const char c = in_[pos_];
      if (IsSpace(c)) {
        SkipSpaces();
        // A blank that belongs to " -}}" is part of the delimiter.
        if (AtTrimmedRightDelim(in_.substr(pos_ - 1))) {
          --pos_;
          if (pos_ == start) return LexRightDelim(true);
        }
        Emit(Tok::Space, start, pos_);
        continue;
      }
      bool ok = true;
      switch (c) {
        case '=': ++pos_; Emit(Tok::Assign, start, pos_); break;
        case ':':
          if (Peek(1) != '=') return Fail("expected :=");
          pos_ += 2;
          Emit(Tok::Declare, start, pos_);
          break;
        case '|': ++pos_; Emit(Tok::Pipe, start, pos_); break;
        case '"': ok = LexQuote(); break;
        case '`': ok = LexRawQuote(); break;
        case '\'': ok = LexChar(); break;
        case '$': ok = LexFieldOrVariable(Tok::Variable); break;
        case '(':
          ++pos_;
          ++paren_depth;
          Emit(Tok::LeftParen, start, pos_);
          break;
        case ')':
          ++pos_;
          if (--paren_depth < 0) return Fail("unexpected right paren");
          Emit(Tok::RightParen, start, pos_);
          break;
        case ',': ++pos_; Emit(Tok::Comma, start, pos_); break;
        case '.':
          // ".5" starts a number, ".X" a field.
          if (IsDigit(Peek(1))) {
            ok = LexNumber();
          } else {
            ok = LexFieldOrVariable(Tok::Field);
          }
          break;
        default:
          // A sign starts a number, so a lone "-" lexes as a Number token whose text is "-".
          if (c == '+' || c == '-' || IsDigit(c)) {
            ok = LexNumber();
          } else if (IsAlphaNumeric(c)) {
            ok = LexIdentifier();
          } else {
            return Fail(fmt::format("unrecognized character in action: {}", DescribeChar(c)));
          }
      }
      if (!ok) return false;
    }
  }

  // What may follow a name or field: end of input, a blank, the listed punctuation, or }};
  // anything else, such as '$' or a quote, makes the name fail with a bad character error.
  bool AtTerminator() const {
    if (AtEnd()) return true;
    const char c = in_[pos_];
    if (IsSpace(c)) return true;
    switch (c) {
      case '.': case ',': case '|': case ':': case ')': case '(':
        return true;
      default:
        return Rest().starts_with(kRightDelim);
    }
  }

  void AcceptRun(std::string_view valid) {
    while (!AtEnd() && valid.find(in_[pos_]) != std::string_view::npos) ++pos_;
  }
  bool Accept(std::string_view valid) {
    if (!AtEnd() && valid.find(in_[pos_]) != std::string_view::npos) {
      ++pos_;
      return true;
    }
    return false;
  }

  bool LexIdentifier() {
    const std::size_t start = pos_;
    while (!AtEnd() && IsAlphaNumeric(in_[pos_])) ++pos_;
    if (!AtTerminator()) return Fail(fmt::format("bad character {}", DescribeChar(in_[pos_])));
    const std::string_view word = in_.substr(start, pos_ - start);
    Tok type = Tok::Identifier;
    if (word == "false") type = Tok::Bool;
    for (const auto& [name, keyword] : kKeywords) {
      if (word == name) type = keyword;
    }
    Emit(type, start, pos_);
    return true;
  }

  bool LexFieldOrVariable(Tok type) {
    const std::size_t start = pos_;
    ++pos_;  // '.' or '$'
    if (AtTerminator()) {
      // A lone '.' becomes the Dot token; a lone '$' stays a Variable.
      Emit(type == Tok::Variable ? Tok::Variable : Tok::Dot, start, pos_);
      return true;
    }
    while (!AtEnd() && IsAlphaNumeric(in_[pos_])) ++pos_;
    if (!AtTerminator()) return Fail(fmt::format("bad character {}", DescribeChar(in_[pos_])));
    Emit(type, start, pos_);
    return true;
  }

  bool LexNumber() {
    const std::size_t start = pos_;
    Accept("+-");
    std::string_view digits = "0123456789_";
    bool decimal = true;
    // A leading 0 followed by x, o or b switches the digit set and turns off the decimal exponent;
    // a plain leading 0 stays decimal, as in 017.
    if (Accept("0")) {
      if (Accept("xX")) {
        digits = "0123456789abcdefABCDEF_", decimal = false;
      } else if (Accept("oO")) {
        digits = "01234567_", decimal = false;
      } else if (Accept("bB")) {
        digits = "01_", decimal = false;
      }
    }
    AcceptRun(digits);
    if (Accept(".")) AcceptRun(digits);
    if (decimal && Accept("eE")) {
      Accept("+-");
      AcceptRun("0123456789_");
    }
    // Only the hex digit set is longer than 20 characters, so only hex numbers take a p exponent,
    // e.g. 0x1p-2.
    if (!decimal && digits.size() > 20 && Accept("pP")) {
      Accept("+-");
      AcceptRun("0123456789_");
    }
    // A letter straight after the number becomes part of the error text: "12a" is reported whole.
    if (!AtEnd() && IsAlphaNumeric(in_[pos_])) {
      ++pos_;
      return Fail(fmt::format("bad number syntax: \"{}\"", in_.substr(start, pos_ - start)));
    }
    Emit(Tok::Number, start, pos_);
    return true;
  }

  bool LexQuoted(char close, Tok type, std::string_view unterminated, bool escapes,
                 bool newline_ends) {
    // The token keeps both quotes and leaves escapes unprocessed. With escapes on, the byte after
    // a backslash is skipped so \" does not close the string; a backslash before a newline or the
    // end is unterminated. Raw strings ignore backslashes and may span lines.
    const std::size_t start = pos_++;
    while (true) {
      if (AtEnd()) return Fail(std::string(unterminated));
      const char c = in_[pos_++];
      if (c == close) break;
      if (newline_ends && c == '\n') return Fail(std::string(unterminated));
      if (escapes && c == '\\') {
        if (AtEnd() || in_[pos_] == '\n') return Fail(std::string(unterminated));
        ++pos_;
      }
    }
    Emit(type, start, pos_);
    return true;
  }
  bool LexQuote() { return LexQuoted('"', Tok::String, "unterminated quoted string", true, true); }
  bool LexRawQuote() {
    return LexQuoted('`', Tok::RawString, "unterminated raw quoted string", false, false);
  }
  bool LexChar() {
    return LexQuoted('\'', Tok::Char, "unterminated character constant", true, true);
  }

  void AssignLines() {
    int line = 1;
    std::size_t counted = 0;
    for (Token& token : out_.tokens) {
      const std::size_t upto = std::min(token.pos, in_.size());
      for (; counted < upto; ++counted) {
        if (in_[counted] == '\n') ++line;
      }
      token.line = line;
    }
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  // Turns false at the first error and stays so; Run reads it to skip EndOfText.
  bool ok_ = true;
  Lexed out_;
};

}  // namespace

// Each call uses a fresh Lexer, so no state carries over between templates.
Lexed Lex(std::string_view text) { return Lexer(text).Run(); }

}  // namespace tessocli::texttemplate
