#pragma once
// The parsers of outside input that are fuzzed, one row each: the function
// that feeds one input through the parser and its name, which is also the name
// of its fuzzer binary (fuzz_NAME) and its seed directory (fuzz/corpus/NAME).
//
// A target returns normally for any input, valid or not; it stops the
// process (Require) only when a property every answer must have is broken.

#include <string>
#include <string_view>

#define TESSOCLI_FUZZ_TARGETS(X)           \
  X(FuzzTextTemplate, "texttemplate")      \
  X(FuzzJsonPath, "jsonpath")              \
  X(FuzzIRegexp, "iregexp")                \
  X(FuzzDigestChallenge, "digest")         \
  X(FuzzWireJson, "wirejson")              \
  X(FuzzConfig, "config")                  \
  X(FuzzDescriptionFile, "description")    \
  X(FuzzAddress, "address")

namespace tessocli::fuzz {

#define TESSOCLI_FUZZ_DECLARE(Function, Name) void Function(std::string_view input);
TESSOCLI_FUZZ_TARGETS(TESSOCLI_FUZZ_DECLARE)
#undef TESSOCLI_FUZZ_DECLARE

// Stops the process with the message when the property does not hold; the
// fuzzer then keeps the input that broke it.
void Require(bool holds, std::string_view property);

// Names the input that Require prints when a property breaks (the bounded
// test run; the fuzzer keeps the input itself).
void NoteInput(std::string_view input);

// A private directory named after its user ("config", "description"),
// made once, kept while the process lives and removed when it ends.
std::string ScratchDir(const std::string& user);

// Writes text as the whole file at path.
void WriteScratchFile(const std::string& path, std::string_view text);

// The input up to the first line break, and what follows it.
struct Halves {
  std::string_view first, rest;
};
Halves SplitLine(std::string_view input);

}  // namespace tessocli::fuzz
