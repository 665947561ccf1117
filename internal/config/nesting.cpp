#include "internal/config/nesting.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tessocli::config {
namespace {

// One pass over the text, telling keys (whose dots nest) from values (whose
// dots are decimal points) and following the brackets of inline values.
class NestingScanner {
 public:
  explicit NestingScanner(std::string_view text) : text_(text) { StartLine(); }

  std::size_t Deepest() {
    while (pos_ < text_.size()) Step();
    return deepest_;
  }

 private:
  struct Frame {
    char kind;          // '[' array, '{' inline table
    std::size_t depth;  // the depth of the array or table itself
  };

  void Step() {
    const char c = text_[pos_];
    if (c == '#') {
      SkipTo('\n');
    } else if (c == '"' || c == '\'') {
      SkipString(c);
      lineStart_ = false;
    } else if (c == '\n') {
      ++pos_;
      if (frames_.empty()) StartLine();
    } else if (expectKey_) {
      KeyChar(c);
    } else {
      ValueChar(c);
    }
  }

  void KeyChar(char c) {
    if (c == '[' && lineStart_ && frames_.empty()) return Header();
    ++pos_;
    if (c == ' ' || c == '\t' || c == '\r') return;
    lineStart_ = false;
    if (c == '.') {
      ++keyParts_;
    } else if (c == '=') {
      depth_ = keyBase_ + keyParts_;
      Note(depth_);
      expectKey_ = false;
    } else if (c == '}') {
      Close();  // an empty inline table
    }
  }

  void ValueChar(char c) {
    ++pos_;
    if (c == '[') {
      frames_.push_back({'[', depth_});
      Note(++depth_);
    } else if (c == '{') {
      frames_.push_back({'{', depth_});
      BeginKey(depth_);
    } else if (c == ',' && !frames_.empty()) {
      if (frames_.back().kind == '{') {
        BeginKey(frames_.back().depth);
      } else {
        depth_ = frames_.back().depth + 1;
      }
    } else if (c == ']' || c == '}') {
      Close();
    }
  }

  // "[a.b]" or "[[a.b]]": the table that the following keys go into.
  void Header() {
    ++pos_;
    std::size_t parts = 1;
    if (pos_ < text_.size() && text_[pos_] == '[') {
      ++pos_;
      ++parts;  // an array of tables nests its tables one level further
    }
    while (pos_ < text_.size() && text_[pos_] != ']' && text_[pos_] != '\n') {
      const char c = text_[pos_];
      if (c == '"' || c == '\'') {
        SkipString(c);
        continue;
      }
      if (c == '.') ++parts;
      ++pos_;
    }
    headerDepth_ = parts;
    Note(headerDepth_);
    expectKey_ = false;  // the rest of the line holds no key
  }

  void Close() {
    expectKey_ = false;
    if (frames_.empty()) return;
    depth_ = frames_.back().depth;
    frames_.pop_back();
  }

  void StartLine() {
    BeginKey(headerDepth_);
    lineStart_ = true;
  }

  void BeginKey(std::size_t base) {
    expectKey_ = true;
    keyBase_ = base;
    keyParts_ = 1;
  }

  void Note(std::size_t depth) { deepest_ = std::max(deepest_, depth); }

  // Leaves pos_ on `c` (or at the end).
  void SkipTo(char c) {
    const std::size_t found = text_.find(c, pos_);
    pos_ = found == std::string_view::npos ? text_.size() : found;
  }

  // A basic ("...", """...""") or literal ('...', '''...''') string; a
  // single-line one also ends at the end of the line.
  void SkipString(char quote) {
    const bool basic = quote == '"';
    const bool multiLine = text_.substr(pos_, 3) == std::string_view(quote == '"' ? "\"\"\"" : "'''");
    pos_ += multiLine ? 3 : 1;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (basic && c == '\\') {
        pos_ += 2;
        continue;
      }
      if (c == '\n' && !multiLine) return;
      if (c == quote && (!multiLine || text_.substr(pos_, 3) == std::string(3, quote))) {
        pos_ += multiLine ? 3 : 1;
        return;
      }
      ++pos_;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::vector<Frame> frames_;
  bool expectKey_ = true;
  bool lineStart_ = true;
  std::size_t keyBase_ = 0;
  std::size_t keyParts_ = 1;
  std::size_t headerDepth_ = 0;
  std::size_t depth_ = 0;
  std::size_t deepest_ = 0;
};

}  // namespace

std::size_t TOMLNestingDepth(std::string_view text) { return NestingScanner(text).Deepest(); }

}  // namespace tessocli::config
