/*
 * Helpers the fuzz targets share: a broken property prints its name, and the noted input's bytes
 * in hex if one was noted, then aborts. Inputs are split at their first newline, and scratch files
 * go in per-user temporary directories.
 */
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "fuzz/targets.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::fuzz {
namespace {
// Only a view, so the noted text must outlive the Require calls that print it; an empty view
// prints no input.
std::string_view noted_input;
}

void NoteInput(std::string_view input) { noted_input = input; }

void Require(bool holds, std::string_view property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: property broken: %.*s\n", static_cast<int>(property.size()), property.data());
  if (!noted_input.empty()) {
    std::fprintf(stderr, "fuzz: input:");
    for (unsigned char c : noted_input) std::fprintf(stderr, " %02x", c);
    std::fprintf(stderr, "\n");
  }
  std::abort();
}

Halves SplitLine(std::string_view input) {
  auto end = input.find('\n');
  // Without a newline the whole input is the first half: "abc" gives {"abc", ""}.
  if (end == std::string_view::npos) return {input, {}};
  return {input.substr(0, end), input.substr(end + 1)};
}

std::string ScratchDir(const std::string& user) {
  // Static, so each user's directory is made once and lives until this map is destroyed at exit.
  static std::map<std::string, testsupport::TempDir> made;
  return made.try_emplace(user, "tessocli-fuzz-" + user).first->second.path().string();
}

void WriteScratchFile(const std::string& path, std::string_view text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  Require(file != nullptr, "the scratch file can be written");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

}  // namespace tessocli::fuzz
