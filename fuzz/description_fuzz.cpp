// A description file of the cluster commands, YAML or JSON as its extension
// says: the first byte picks the extension ("j" json, "y" yaml, else yml), the
// rest is the file.

#include <string>

#include "fuzz/records.h"
#include "fuzz/targets.h"
#include "internal/file/load.h"

namespace tessocli::fuzz {
namespace {

std::string WriteDescription(std::string_view extension, std::string_view text) {
  std::string path = ScratchDir("description") + "/cluster." + std::string(extension);
  WriteScratchFile(path, text);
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
