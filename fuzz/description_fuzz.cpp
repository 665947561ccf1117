// A description file of the cluster commands, YAML or JSON as its extension
// says: the first byte picks the extension ("j" json, "y" yaml, else yml), the
// rest is the file.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "fuzz/records.h"
#include "fuzz/targets.h"
#include "internal/file/load.h"

namespace tessocli::fuzz {
namespace {

const std::string& DescriptionScratchDir() {
  static const std::string dir = [] {
    std::string pattern = "/tmp/tessocli-fuzz-description-XXXXXX";
    Require(mkdtemp(pattern.data()) != nullptr, "a scratch directory can be made");
    return pattern;
  }();
  return dir;
}

std::string WriteDescription(std::string_view extension, std::string_view text) {
  std::string path = DescriptionScratchDir() + "/cluster." + std::string(extension);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  Require(file != nullptr, "the scratch description file can be written");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  return path;
}

std::string_view ExtensionFor(char selector) {
  if (selector == 'j') return "json";
  if (selector == 'y') return "yaml";
  return "yml";
}

}  // namespace

void FuzzDescriptionFile(std::string_view input) {
  if (input.empty()) return;
  std::string_view extension = ExtensionFor(input.front());
  std::string_view text = input.substr(1);
  std::string path = WriteDescription(extension, text);
  ForEachRecord([&](auto& record) { (void)file::Load(path, record); });
}

}  // namespace tessocli::fuzz
