#pragma once
// Where a download goes: the body is copied in unchanged as it arrives.

#include <string>
#include <string_view>

#include "internal/errors/error.h"

namespace tessocli::tesseracirra {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // A failure (a full disk, say) ends the copy with that error.
  virtual Status Write(std::string_view bytes) = 0;
};

// Collects the body in memory (plain-text answers, tests).
class StringSink : public ByteSink {
 public:
  Status Write(std::string_view bytes) override {
    text.append(bytes);
    return Ok();
  }
  std::string text;
};

}  // namespace tessocli::tesseracirra
